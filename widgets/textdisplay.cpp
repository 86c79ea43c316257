// The Output, Text, Label and Value commands and the value formatter.
#include "widgets/textdisplay.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/keywords.h"
#include "events/values.h"
#include "widgets/input.h"

namespace brennic {

namespace {

// The order must match ValueConversion, since GetValueConversion hands out the row index as the
// enum value. Each row lists a name and its aliases.
const char* const value_conversions[] = {"string,s,none", "integer,i", "long,l", "float,f", "unsigned,u", ""};

// A converted value, read as each kind of directive needs it.
struct Converted {
    // Selects which of the fields below holds the value; Convert leaves the other numeric fields
    // at zero. For a string conversion neither number is filled, and the readers parse the text
    // when a directive asks for a number.
    int kind;
    // Borrowed from the caller, so a Converted must not outlive the value text it was made from.
    const char* text;
    long long integer;  // integer, long, unsigned
    double real;        // float

    // A string gives its leading number, so "12abc" reads as 12 and "abc" as 0. A float loses its
    // fraction: 3.7 gives 3 and -3.7 gives -3.
    long long Signed() const {
        switch (kind) {
        case CONVERT_STRING:
            return strtoll(text, nullptr, 10);
        case CONVERT_FLOAT:
            return Clamped(real);
        default:
            return integer;
        }
    }
    // Narrowing to the source type first keeps a negative number at that type's width: an integer
    // -1 under %u prints 4294967295, not the 64-bit 18446744073709551615. Strings and floats have
    // no such width and wrap at 64 bits.
    unsigned long long Unsigned() const {
        switch (kind) {
        case CONVERT_INTEGER:
        case CONVERT_UNSIGNED:
            return static_cast<unsigned int>(integer);
        case CONVERT_LONG:
            return static_cast<unsigned long>(integer);
        default:
            return static_cast<unsigned long long>(Signed());
        }
    }
    // The unsigned case goes through unsigned int, so a stored -1 reads as 4294967295.0, in
    // agreement with Text and Unsigned.
    double Real() const {
        switch (kind) {
        case CONVERT_STRING:
            return strtod(text, nullptr);
        case CONVERT_FLOAT:
            return real;
        case CONVERT_UNSIGNED:
            return static_cast<unsigned int>(integer);
        default:
            return static_cast<double>(integer);
        }
    }
    // The text a %s directive shows. A float gets the six significant digits of %g, so 3.14159265
    // becomes "3.14159"; a string is passed on unchanged.
    std::string Text() const {
        char buffer[64];
        switch (kind) {
        case CONVERT_STRING:
            return text;
        case CONVERT_FLOAT:
            snprintf(buffer, sizeof buffer, "%g", real);
            break;
        case CONVERT_UNSIGNED:
            snprintf(buffer, sizeof buffer, "%u", static_cast<unsigned int>(integer));
            break;
        default:
            snprintf(buffer, sizeof buffer, "%lld", integer);
            break;
        }
        return buffer;
    }
    // Casting a double outside the range of long long is undefined in C++, so such values are
    // caught before the cast. The limits sit slightly inside the true range of about 9.223e18,
    // because LLONG_MAX itself has no exact double.
    static long long Clamped(double v) {
        if (std::isnan(v)) return 0;
        if (v >= 9.2e18) return LLONG_MAX;
        if (v <= -9.2e18) return LLONG_MIN;
        return static_cast<long long>(v);
    }
};

// Parses once, up front, for the numeric kinds. The caller must pass a non-null text, which
// FormatValue sees to by replacing null with an empty one.
Converted Convert(const char* value, int kind) {
    Converted c{kind, value, 0, 0.0};
    switch (kind) {
    case CONVERT_INTEGER:
    case CONVERT_UNSIGNED:
        c.integer = IntegerValue(value);
        break;
    case CONVERT_LONG:
        c.integer = strtol(value, nullptr, 10);
        break;
    case CONVERT_FLOAT:
        c.real = strtod(value, nullptr);
        break;
    default:
        break;
    }
    return c;
}

// Width and precision are held to this, so that one specification cannot
// ask for more than a label can show.
constexpr int kLargestField = 255;

// Reads a run of digits and moves the caller's pointer past it. No digits give 0, which is also
// what C takes for a bare "." precision.
int ReadField(const char*& p) {
    int n = 0;
    while (*p >= '0' && *p <= '9') {
        // Growth stops once the limit is passed, so n stays below 2560 and cannot overflow, while
        // the remaining digits are still consumed. "99999" goes 9, 99, 999, then stands still and
        // is answered as 255.
        if (n <= kLargestField) n = n * 10 + (*p - '0');
        ++p;
    }
    return n > kLargestField ? kLargestField : n;
}

// One format directive of the package's own making, formatted.
// The directive is built here from checked parts, never a script's text.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <class V> void AppendFormatted(std::string& out, const std::string& spec, V value) {
    // The type V must suit the conversion that ends the spec, as the compiler's check is switched
    // off here; FormatValue pairs them.
    char buffer[1024];
    int n = snprintf(buffer, sizeof buffer, spec.c_str(), value);
    // snprintf returns the length the full text would have had, not what it wrote. A result of
    // 1024 bytes or more is therefore appended as the 1023 bytes that are in the buffer, and a
    // negative answer appends nothing.
    if (n > 0) out.append(buffer, static_cast<size_t>(n) < sizeof buffer ? static_cast<size_t>(n) : sizeof buffer - 1);
}
#pragma GCC diagnostic pop

}  // namespace

int GetValueConversion(const char* name) { return FindOption(name ? name : "", value_conversions); }

// Scans the format once, copying plain text and rebuilding the first usable directive from its
// parsed parts. With value "3.14159", conversion "float" and format "%5.1f%%", the spec becomes
// "%5.1f" and the result is "  3.1%". The result is built apart from `out`, so `value` or `format`
// may point into `out`.
bool FormatValue(const char* value, const char* conversion, const char* format, std::string& out) {
    int kind = GetValueConversion(conversion);
    if (kind < 0) return false;
    if (!value) value = "";
    if (!format) format = "";
    const Converted converted = Convert(value, kind);
    std::string result;
    bool used = false;
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            result += *p++;
            continue;
        }
        if (p[1] == '%') {
            result += '%';
            p += 2;
            continue;
        }
        // Remembered so that a directive which is not filled can be copied back exactly, with its
        // length modifiers and unclamped width.
        const char* start = p++;
        std::string spec = "%";
        while (*p && strchr("-+ #0", *p)) spec += *p++;
        // The flag loop has already taken any leading zeros, so "%05d" arrives here with the flag
        // "0" in the spec and 5 as the width.
        if (*p >= '0' && *p <= '9') spec += std::to_string(ReadField(p));
        if (*p == '.') {
            ++p;
            spec += "." + std::to_string(ReadField(p));
        }
        while (*p && strchr("hlLqjzt", *p)) ++p;
        const char c = *p;
        // The test for the end of the text must come first, because strchr also finds the
        // terminating zero. In "%*d" the character here is '*', so "%*" is copied and the "d"
        // follows as plain text.
        if (!c || used || !strchr("diouxXeEfFgGaAs", c)) {
            // Not one this formatter fills: the text stays as written.
            if (c) ++p;
            result.append(start, static_cast<size_t>(p - start));
            continue;
        }
        ++p;
        // Set only when a directive is filled, so an unsupported one before it does not use up the
        // value: "%p %d" still formats the %d.
        used = true;
        if (strchr("di", c)) {
            // The script's length modifiers were dropped, and "ll" is added to match the long long
            // argument. "%hd" and "%ld" thus print the same number.
            AppendFormatted(result, spec + "lld", converted.Signed());
        } else if (strchr("ouxX", c)) {
            AppendFormatted(result, spec + "ll" + c, converted.Unsigned());
        } else if (c == 's') {
            // The temporary string lives until the end of this statement, so its pointer holds
            // throughout the call.
            AppendFormatted(result, spec + "s", converted.Text().c_str());
        } else {
            AppendFormatted(result, spec + c, converted.Real());
        }
    }
    out = result;
    return true;
}

char* format_result(const char* value, const char* conversion, const char* format, char* buffer, int size) {
    // At least one byte is needed for the terminating zero; without it nothing is written.
    if (!buffer || size <= 0) return buffer;
    std::string text;
    if (!FormatValue(value, conversion, format, text)) return buffer;
    size_t length = text.size();
    // The byte at the cut decides: while it continues a UTF-8 character, the cut moves back. With
    // size 4 and "abé" (four bytes), length starts at 3, that byte continues the "é", and the cut
    // at 2 leaves "ab".
    if (length > static_cast<size_t>(size - 1)) {
        length = static_cast<size_t>(size - 1);
        // No character is cut in two.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

// FLTK's default callback puts the widget into the queue read by Fl::readqueue; this empty one
// keeps it out of there.
void NoCallback(Fl_Widget*, void*) {}

// ---- Output and Text -----------------------------------------------------------

namespace {

// Copies the text from the FLTK widget into the caller's string, so the answer does not point into
// the widget's own buffer.
template <class F> const char* DisplayedText(F& f, DynamicString& out) {
    out = f.value();
    return out;
}

// The Output reads its text, style and length back.
const KindOption<OutputSide> output_options[] = {
    {"value", "", [](OutputSide& o, const char* t) { o.value(t); }, DisplayedText<OutputSide>},
    {"color", "black", [](OutputSide& o, const char* t) { o.textcolor(GetColor(t)); },
     [](OutputSide& o, DynamicString&) { return GetColorName(o.textcolor()); }},
    {"textfont", "helv", [](OutputSide& o, const char* t) { o.textfont(GetFont(t)); },
     [](OutputSide& o, DynamicString&) { return GetFontName(o.textfont()); }},
    {"textsize", "12", [](OutputSide& o, const char* t) { o.textsize(IntegerValue(t)); },
     [](OutputSide& o, DynamicString& r) { return r.Set("%d", o.textsize()); }},
    {"length", "0", nullptr, [](OutputSide& o, DynamicString& r) { return r.Set("%d", o.size()); }},
    {""},
};

// The Text answers every option as stored.
const KindOption<TextSide> text_options[] = {
    {"value", "", [](TextSide& o, const char* t) { o.value(t); }},
    {"color", "black", [](TextSide& o, const char* t) { o.textcolor(GetColor(t)); }},
    {"textfont", "helv", [](TextSide& o, const char* t) { o.textfont(GetFont(t)); }},
    {"textsize", "12", [](TextSide& o, const char* t) { o.textsize(IntegerValue(t)); }},
    {"length", "0"},
    {""},
};

// Every own option is stored only; the shown text follows them.
const KindOption<BoxBase> label_options[] = {
    {"value"},
    {""},
};
// ShownText reads these rows by number: 0 value, 1 format, 2 conversion. Reordering them means
// changing it too. The defaults "%s" and "string" show the value as it stands, up to the length
// limit.
const KindOption<BoxBase> value_options[] = {
    {"value,v"},
    {"format,f", "%s"},
    {"conversion,c", "string"},
    {""},
};

}  // namespace

OutputWidget::OutputWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, output_options) {
    SetClass("Output");
}

int OutputWidget::Create(int argc, const char* argv[]) {
    if (!WidgetKind::Create(argc, argv)) return 0;
    // Fltk() is used only after the base Create has succeeded.
    Fltk()->callback(NoCallback);
    return 1;
}

TextWidget::TextWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, text_options) {
    height = 100;
    SetClass("Text");
}

int TextWidget::Create(int argc, const char* argv[]) {
    if (!WidgetKind::Create(argc, argv)) return 0;
    Fltk()->callback(NoCallback);
    return 1;
}

// ---- Label and Value -------------------------------------------------------------

ShownTextWidget::ShownTextWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path,
                                 const KindOption<BoxBase>* rows)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, rows) {
    // The value's default is the path.
    SetKindOption(0, path);
}

int ShownTextWidget::Create(int argc, const char* argv[]) {
    if (!WidgetKind::Create(argc, argv)) return 0;
    Fltk()->callback(NoCallback);
    return 1;
}

// The base runs first, so ShowText comes after its handling of the new option. The table check
// keeps the options of other tables from recomputing the text.
int ShownTextWidget::SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) {
    int answer = WidgetKind::SetTableOption(table, entry, name, value);
    if (answer == 3 && table.names == OptionNames()) ShowText();
    return answer;
}

int ShownTextWidget::InitializeValue(const char* name, const char* value) {
    int answer = WidgetKind::InitializeValue(name, value);
    if (answer == 3) ShowText();
    return answer;
}

void ShownTextWidget::ShowText() {
    std::string text;
    if (!ShownText(text)) return;
    // The text goes in as an argument, so a percent sign in it is not taken for a directive.
    SetLabel("%s", text.c_str());
    // Without an FLTK side only the stored label changes. With one, it is given the widget's
    // stored label, not the local string, which ends with this function.
    if (WrapperOps* ops = GetOps()) {
        ops->SetLabelText(GetLabel());
        ops->Widget()->redraw();
    }
}

LabelWidget::LabelWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : ShownTextWidget(interp, registry, path, label_options) {
    SetClass("Label");
}

bool LabelWidget::ShownText(std::string& text) {
    text = StoredText(0);
    return true;
}

ValueWidget::ValueWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : ShownTextWidget(interp, registry, path, value_options) {
    relief = GetRelief("sunken");
    alignment = GetAlignment("centered");
    SetClass("Value,Label,Output");
}

bool ValueWidget::ShownText(std::string& text) {
    char buffer[254];
    buffer[0] = '\0';
    // A conversion outside the table keeps the label as it is.
    if (GetValueConversion(StoredText(2)) < 0) return false;
    // The 254 bytes hold 253 of text and the zero. Value "3.7" with conversion "float" and format
    // "%03d" shows "003".
    text = format_result(StoredText(0), StoredText(2), StoredText(1), buffer, sizeof buffer);
    return true;
}

// ---- Create commands ---------------------------------------------------------------

int OutputCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<OutputWidget>(cd, interp, argc, argv);
}
int TextCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<TextWidget>(cd, interp, argc, argv);
}
int LabelCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<LabelWidget>(cd, interp, argc, argv);
}
int ValueCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ValueWidget>(cd, interp, argc, argv);
}

}  // namespace brennic
