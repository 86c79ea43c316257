// The value vocabulary: colour, font, font style, alignment, relief, cursor,
// line style, menu flag, pack and button type names and their values, the
// listings of the Help command, and FLTK's extra label and box types.
#include "events/values.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <string>
#include <unordered_map>

#include "core/brennic.h"
#include "core/command.h"
#include "core/debug.h"
#include "core/dstrings.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "core/message.h"
#include "core/stores.h"
#include "events/colornames.h"
#include "events/scheme.h"
#include "events/syscolors.h"

namespace brennic {

namespace {

// ---- Values of the keyword tables, by row ---------------------------------

const unsigned alignment_values[] = {0, 1, 2, 4, 8, 16, 64, 128};
const int button_type_values[] = {0, 1, FL_RADIO_BUTTON};
const int cursor_values[] = {0, 35, 66, 76, 77, 31, 47, 27, 78, 79, 80, 81, 255};
const int line_style_values[] = {0, 1, 2, 3, 4, 0x100, 0x200, 0x300, 0x1000, 0x2000, 0x3000};
const int menu_flag_values[] = {1, 2, 4, 8, 16, 32, 64, 128, 256};
const int pack_type_values[] = {1, 0};
const Fl_Color standard_color_values[] = {FL_BLACK, FL_BLUE,    FL_GREEN,  FL_CYAN, FL_RED,
                                          FL_MAGENTA, FL_YELLOW, FL_GRAY, FL_WHITE};
// The Win32 role number of every system colour name.
const int windows_color_values[] = {15, 20, 16, 12, 1, 18, 17, 13, 9, 4, 7, 5, 14, 8};

// The box types of the relief rows; the extra types get their numbers when
// they are installed (the same numbers in this FLTK), the user types are
// FLTK's free box types.
int relief_values[] = {
    FL_NO_BOX,          FL_FLAT_BOX,         FL_UP_BOX,          FL_DOWN_BOX,        FL_UP_FRAME,
    FL_DOWN_FRAME,      FL_THIN_UP_BOX,      FL_THIN_DOWN_BOX,   FL_THIN_UP_FRAME,   FL_THIN_DOWN_FRAME,
    FL_ENGRAVED_BOX,    FL_ENGRAVED_FRAME,   FL_EMBOSSED_BOX,    FL_EMBOSSED_FRAME,  FL_BORDER_BOX,
    FL_BORDER_FRAME,    _FL_SHADOW_BOX,      _FL_SHADOW_FRAME,   _FL_ROUNDED_BOX,    _FL_ROUNDED_FRAME,
    _FL_RSHADOW_BOX,    _FL_RFLAT_BOX,       _FL_ROUND_UP_BOX,   _FL_ROUND_DOWN_BOX, _FL_DIAMOND_UP_BOX,
    _FL_DIAMOND_DOWN_BOX, _FL_OVAL_BOX,      _FL_OVAL_FRAME,     _FL_OSHADOW_BOX,    _FL_OFLAT_BOX,
    FL_FREE_BOXTYPE + 0, FL_FREE_BOXTYPE + 1, FL_FREE_BOXTYPE + 2, FL_FREE_BOXTYPE + 3,
    FL_FREE_BOXTYPE + 4, FL_FREE_BOXTYPE + 5, FL_FREE_BOXTYPE + 6, FL_FREE_BOXTYPE + 7,
};

// The label types of the font style rows; shadow, engraved and embossed get
// their numbers when they are installed.
int font_style_values[] = {FL_NORMAL_LABEL,   FL_NO_LABEL, FL_NORMAL_LABEL, _FL_SHADOW_LABEL,
                           _FL_ENGRAVED_LABEL, _FL_EMBOSSED_LABEL, FL_NO_LABEL, FL_NO_LABEL,
                           FL_NO_LABEL,       _FL_MULTI_LABEL, FL_FREE_LABELTYPE};


// Tables of this vocabulary alone.
struct FontFamily {
    const char* names;
    int font;
};
const FontFamily font_families[] = {
    {"helvetica,helv,arial", FL_HELVETICA}, {"courier", FL_COURIER}, {"times", FL_TIMES},
    {"symbol", FL_SYMBOL},                  {"system", FL_SCREEN},   {"dingbats", FL_ZAPF_DINGBATS},
};
const char* const font_names[] = {
    "helvetica", "helvetica,bold", "helvetica,italic", "helvetica,bold,italic",
    "courier",   "courier,bold",   "courier,italic",   "courier,bold,italic",
    "times",     "times,bold",     "times,italic",     "times,bold,italic",
    "symbol",    "system",         "system,bold",      "dingbats",
};
const char* const button_state_names[] = {"disabled", "enabled", ""};

// Frame twins of the filled box types.
struct BoxFrame {
    int box, frame;
};
const BoxFrame box_frames[] = {{2, 4}, {3, 5}, {6, 8}, {7, 9}, {10, 12}, {11, 13}, {14, 16}, {15, 17}, {18, 20}, {26, 28}};

// Colour-cube factors: red and blue in 5 steps, green in 8, of 256.
constexpr float cube_scale = 1.0f / 256.0f;
constexpr float red_factor = FL_NUM_RED * cube_scale;
constexpr float green_factor = FL_NUM_GREEN * cube_scale;
constexpr float blue_factor = FL_NUM_BLUE * cube_scale;

// ---- Result storage -------------------------------------------------------

enum NameBuffer {
    FONT_STYLE_BUFFER,
    RELIEF_BUFFER,
    ALIGNMENT_BUFFER,
    CURSOR_BUFFER,
    MENU_FLAG_BUFFER,
    MENU_TYPE_BUFFER,
    LINE_STYLE_BUFFER,
    // Display names given back by the functions without a buffer of their own.
    FIRST_NAME_BUFFER,
    BUFFER_COUNT
};
std::string name_buffers[BUFFER_COUNT];

const char* Keep(NameBuffer buffer, const std::string& text) {
    name_buffers[buffer] = text;
    return name_buffers[buffer].c_str();
}

// The display name of a row of a table, kept in a buffer.
const char* KeepFirstName(NameBuffer buffer, const char* entry) { return Keep(buffer, FirstName(entry)); }

// ---- Helpers --------------------------------------------------------------

int Clamp(long value, long low, long high) { return static_cast<int>(value < low ? low : value > high ? high : value); }

// A component: a decimal integer after optional blanks (reading stops at the
// first character that is no digit; no number reads as 0), clamped to 0..255.
int ReadComponent(const char* text) {
    long value = strtol(text, nullptr, 10);
    return Clamp(value, 0, 255);
}

// The words of a text separated by "," (runs of commas count as one,
// quotes group), as a list to be freed.
struct Words {
    explicit Words(const char* text) : list(text ? Split(text, ",") : nullptr) {}
    ~Words() { free(list); }
    Words(const Words&) = delete;
    Words& operator=(const Words&) = delete;
    int Count() const { return list ? ListLength(list) : 0; }
    const char* operator[](int i) const { return ListIndex(list, i); }
    char* list;
};

// Whether the word equals message `id` of either language, ignoring case.
bool IsMessageWord(const char* word, int id) {
    for (const char* language : {"english", "french"})
        if (TextEqualsNoCase(GetMessageForLanguage(language, id), word)) return true;
    return false;
}

// The colour-map entry's components (FLTK colour indices and RGB values alike).
void MapComponents(Fl_Color color, int& red, int& green, int& blue) {
    unsigned char r, g, b;
    Fl::get_color(color, r, g, b);
    red = r;
    green = g;
    blue = b;
}

// The colour words that name FLTK's own colour indices, which GetColorName
// gives back: the standard colour names of either language, "inactive" and
// "selection" ("choix"). English "gray" is a named colour and is matched
// before this step.
bool LookupIndexName(const char* text, Fl_Color& color) {
    int row = FindOption(text, TABLE_STANDARD_COLORS);
    if (row >= 0) {
        color = standard_color_values[row];
        return true;
    }
    if (IsMessageWord(text, MSG_WORD_INACTIVE)) {
        color = FL_INACTIVE_COLOR;
        return true;
    }
    if (IsMessageWord(text, MSG_WORD_SELECTION)) {
        color = FL_SELECTION_COLOR;
        return true;
    }
    return false;
}

int WindowsColorRow(const char* name) { return name ? FindOption(name, TABLE_WINDOWS_COLOR_NAMES) : -1; }

void UnpackSysColor(unsigned long packed, int& red, int& green, int& blue) {
    red = static_cast<int>(packed & 0xff);
    green = static_cast<int>(packed >> 8 & 0xff);
    blue = static_cast<int>(packed >> 16 & 0xff);
}

// The scheme's box types, with the start-up values when there is no scheme.
int SchemeWindowBox() {
    ColorScheme* scheme = GetCurrentScheme();
    return scheme ? scheme->GetWindowBoxType() : FL_FLAT_BOX;
}
int SchemeInvisibleBox() {
    ColorScheme* scheme = GetCurrentScheme();
    return scheme ? scheme->GetInvisibleBoxType() : FL_NO_BOX;
}

// Appends the display names of a table's rows to the result, one blank apart.
void ListTable(Tcl_Interp* interp, KeywordTable table) {
    DynamicString text;
    for (int i = 0; table[i][0]; ++i) text.AddString(FirstName(table[i]).c_str());
    text.AppendResult(interp);
}

bool extraTypesInstalled = false;

}  // namespace

// ---- Colours --------------------------------------------------------------

Fl_Color CubeValue(int red, int green, int blue) {
    int r = static_cast<int>(static_cast<float>(Clamp(red, 0, 255)) * red_factor);
    int g = static_cast<int>(static_cast<float>(Clamp(green, 0, 255)) * green_factor);
    int b = static_cast<int>(static_cast<float>(Clamp(blue, 0, 255)) * blue_factor);
    return fl_color_cube(r, g, b);
}

namespace {

// Index of the first named colour of each lower-cased name: colours are
// named on every widget creation and configure, so they are found by hash.
int FindNamedColor(const char* name) {
    static const std::unordered_map<std::string, int> index = [] {
        std::unordered_map<std::string, int> rows;
        rows.reserve(NAMED_COLOR_COUNT);
        for (int i = 0; i < NAMED_COLOR_COUNT; ++i) {
            std::string key(named_colors[i].name);
            for (char& c : key) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
            rows.emplace(std::move(key), i);
        }
        return rows;
    }();
    std::string key(name);
    for (char& c : key) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Names with other letters are compared the long way.
            for (int i = 0; i < NAMED_COLOR_COUNT; ++i)
                if (TextEqualsNoCase(named_colors[i].name, name)) return i;
            return -1;
        }
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    }
    auto it = index.find(key);
    return it != index.end() ? it->second : -1;
}

}  // namespace

int LookupColor(const char* name, int& red, int& green, int& blue) {
    if (!name) return -1;
    int i = FindNamedColor(name);
    if (i < 0) return -1;
    red = named_colors[i].red;
    green = named_colors[i].green;
    blue = named_colors[i].blue;
    return i;
}

void ParseTheColor(const char* text, int& red, int& green, int& blue) {
    red = green = blue = 0;
    Words words(text);
    switch (words.Count()) {
    case 1:
        red = green = blue = ReadComponent(words[0]);
        break;
    case 3:
        red = ReadComponent(words[0]);
        green = ReadComponent(words[1]);
        blue = ReadComponent(words[2]);
        break;
    default:
        break;
    }
}

Fl_Color ParseColor(const char* text, int& red, int& green, int& blue) {
    ParseTheColor(text, red, green, blue);
    return CubeValue(red, green, blue);
}

Fl_Color ParseColorName(const char* text, int& red, int& green, int& blue) {
    if (LookupColor(text, red, green, blue) >= 0) return CubeValue(red, green, blue);
    Fl_Color color;
    if (text && LookupIndexName(text, color)) {
        MapComponents(color, red, green, blue);
        return color;
    }
    return ParseColor(text, red, green, blue);
}

bool IsWindowsColorName(const char* name) { return WindowsColorRow(name) >= 0; }

bool GetWindowsColorComponents(const char* name, int& red, int& green, int& blue) {
    int row = WindowsColorRow(name);
    if (row < 0) return false;
    UnpackSysColor(GetSysColor(windows_color_values[row]), red, green, blue);
    return true;
}

Fl_Color GetWindowsColor(const char* name) {
    int red, green, blue;
    if (!GetWindowsColorComponents(name, red, green, blue)) return FL_BLACK;
    return CubeValue(red, green, blue);
}

Fl_Color GetColor(const char* text) {
    int red, green, blue;
    if (GetWindowsColorComponents(text, red, green, blue)) return CubeValue(red, green, blue);
    return ParseColorName(text, red, green, blue);
}

const char* GetColorName(Fl_Color color) {
    for (int i = 0; i < TableSize(standard_color_values); ++i)
        if (color == standard_color_values[i]) return KeepFirstName(FIRST_NAME_BUFFER, standard_colors[i]);
    if (color == FL_INACTIVE_COLOR) return GetAppMessage(MSG_WORD_INACTIVE);
    if (color == FL_SELECTION_COLOR) return GetAppMessage(MSG_WORD_SELECTION);
    int red, green, blue;
    MapComponents(color, red, green, blue);
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < NAMED_COLOR_COUNT; ++i) {
        const NamedColor& row = named_colors[i];
        int distance = abs(row.red - red) + abs(row.green - green) + abs(row.blue - blue);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return named_colors[best].name;
}

const char* LookupAColorName(int& red, int& green, int& blue) {
    long r = Clamp(red, 0, 255), g = Clamp(green, 0, 255), b = Clamp(blue, 0, 255);
    // Squared distances compare as the distances do; ties keep the earlier row.
    int best = 0;
    long bestDistance = LONG_MAX;
    for (int i = 0; i < NAMED_COLOR_COUNT; ++i) {
        const NamedColor& row = named_colors[i];
        long dr = row.red - r, dg = row.green - g, db = row.blue - b;
        long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    red = named_colors[best].red;
    green = named_colors[best].green;
    blue = named_colors[best].blue;
    return named_colors[best].name;
}

// ---- Fonts ----------------------------------------------------------------

Fl_Font GetFont(const char* text) {
    Words words(text);
    if (words.Count() == 0) return FL_HELVETICA;
    int family = -1;
    for (const FontFamily& f : font_families)
        if (AliasMatches(f.names, words[0], false)) {
            family = f.font;
            break;
        }
    if (family < 0) return FL_HELVETICA;
    long font = family;
    for (int i = 1; i < words.Count(); ++i) {
        int row = FindOption(words[i], TABLE_FONT_OPTIONS);
        if (row > 0) font += row;
        // FLTK has 16 built-in faces; a sum past them names no font.
        if (font > FL_ZAPF_DINGBATS) return family;
    }
    return static_cast<Fl_Font>(font);
}

const char* GetFontName(Fl_Font font) {
    if (font >= 0 && font < TableSize(font_names)) return font_names[font];
    return GetAppMessage(MSG_UNKNOWN_FONT);
}

Fl_Labeltype GetFontStyle(const char* name) {
    int row = FindOption(name, TABLE_FONT_STYLES);
    return static_cast<Fl_Labeltype>(row >= 0 ? font_style_values[row] : FL_NO_LABEL);
}

const char* GetFontStyleName(Fl_Labeltype type) {
    for (int i = 0; i < TableSize(font_style_values); ++i)
        if (font_style_values[i] == static_cast<int>(type)) return KeepFirstName(FONT_STYLE_BUFFER, font_styles[i]);
    return GetAppMessage(MSG_UNKNOWN_FONT_STYLE);
}

// ---- Alignments -----------------------------------------------------------

Fl_Align GetAlignment(const char* text) {
    Words words(text);
    Fl_Align align = 0;
    for (int i = 0; i < words.Count(); ++i) {
        int row = FindOption(words[i], TABLE_ALIGNMENT_NAMES);
        if (row >= 0) align |= alignment_values[row];
    }
    return align;
}

const char* GetAlignmentName(Fl_Align align) {
    for (int i = 0; i < TableSize(alignment_values); ++i)
        if (alignment_values[i] == align) return KeepFirstName(ALIGNMENT_BUFFER, alignment_names[i]);
    return GetAppMessage(MSG_UNKNOWN_JUSTIFICATION);
}

// ---- Reliefs --------------------------------------------------------------

Fl_Boxtype GetRelief(const char* name) {
    int row = FindOption(name, TABLE_RELIEF_NAMES);
    if (row >= 0) return static_cast<Fl_Boxtype>(relief_values[row]);
    if (name && IsMessageWord(name, MSG_WORD_DEFAULT)) return static_cast<Fl_Boxtype>(SchemeWindowBox());
    if (name && IsMessageWord(name, MSG_WORD_INVISIBLE)) return static_cast<Fl_Boxtype>(SchemeInvisibleBox());
    // The word comes from a script: it fills the message's "%s" and is never
    // read as a format. The line is bounded to 255 bytes, cut on a character
    // boundary.
    std::string text = FormatMessage(MSG_RELIEF_UNKNOWN, name ? name : "Null");
    if (text.size() > 255) {
        size_t n = 255;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        text.resize(n);
    }
    // Written without running idle work: the caller is usually in the middle
    // of configuring a widget that an idle script could destroy.
    WidgetTreeGuard quiet;
    DebugString(text.c_str());
    return FL_NO_BOX;
}

const char* GetReliefName(Fl_Boxtype box) {
    for (int i = 0; i < TableSize(relief_values); ++i)
        if (relief_values[i] == static_cast<int>(box)) return KeepFirstName(RELIEF_BUFFER, relief_names[i]);
    if (static_cast<int>(box) == SchemeWindowBox()) return GetAppMessage(MSG_WORD_DEFAULT);
    if (static_cast<int>(box) == SchemeInvisibleBox()) return GetAppMessage(MSG_WORD_INVISIBLE);
    return GetAppMessage(MSG_UNKNOWN_RELIEF);
}

Fl_Boxtype FrameFromBox(Fl_Boxtype box) {
    for (const BoxFrame& pair : box_frames)
        if (pair.box == static_cast<int>(box)) return static_cast<Fl_Boxtype>(pair.frame);
    return box;
}

Fl_Boxtype BoxFromFrame(Fl_Boxtype box) {
    for (const BoxFrame& pair : box_frames)
        if (pair.frame == static_cast<int>(box)) return static_cast<Fl_Boxtype>(pair.box);
    return box;
}

// ---- Cursors --------------------------------------------------------------

Fl_Cursor GetCursor(const char* name) {
    int row = FindOption(name, TABLE_CURSOR_NAMES);
    return static_cast<Fl_Cursor>(row >= 0 ? cursor_values[row] : FL_CURSOR_DEFAULT);
}

const char* GetCursorName(Fl_Cursor cursor) {
    for (int i = 0; i < TableSize(cursor_values); ++i)
        if (cursor_values[i] == static_cast<int>(cursor)) return KeepFirstName(CURSOR_BUFFER, cursor_names[i]);
    return GetAppMessage(MSG_UNKNOWN_CURSOR);
}

// ---- Line styles ----------------------------------------------------------

int GetLineStyle(const char* text) {
    Words words(text);
    int style = 0;
    for (int i = 0; i < words.Count(); ++i) {
        int row = FindOption(words[i], TABLE_LINE_STYLE_NAMES);
        if (row >= 0) style |= line_style_values[row];
    }
    return style;
}

const char* GetLineStyleName(int style) {
    // The dash rows, the cap rows and the join rows, each matched on its field.
    struct Field {
        int first, last, mask;
    };
    const Field fields[] = {{0, 4, 0xff}, {5, 7, 0x0f00}, {8, 10, 0xf000}};
    std::string names;
    for (const Field& field : fields) {
        int value = style & field.mask;
        if (field.mask != 0xff && value == 0) continue;
        for (int row = field.first; row <= field.last; ++row) {
            if (line_style_values[row] != value) continue;
            if (!names.empty()) names += ",";
            names += FirstName(line_style_names[row]);
            break;
        }
    }
    return Keep(LINE_STYLE_BUFFER, names);
}

// ---- Menu flags -----------------------------------------------------------

int GetMenuEntryFlag(const char* name) {
    int row = FindOption(name, TABLE_MENU_ITEM_FLAG_NAMES);
    return row >= 0 ? menu_flag_values[row] : 0;
}

const char* GetMenuItemFlagNames(int flags) {
    DynamicString text;
    text.BeginSubList();
    for (int i = 0; i < TableSize(menu_flag_values); ++i)
        if (flags & menu_flag_values[i]) text.AppendString(FirstName(menu_item_flag_names[i]).c_str());
    text.EndSubList();
    return Keep(MENU_FLAG_BUFFER, static_cast<const char*>(text));
}

const char* GetMenuEntryTypeName(int flags) {
    std::string text = (flags & (FL_SUBMENU_POINTER | FL_SUBMENU)) ? "cascade"
                       : (flags & FL_MENU_TOGGLE)                 ? "toggle"
                       : (flags & FL_MENU_RADIO)                  ? "radio"
                                                                  : "command";
    struct Attribute {
        int bit;
        const char* word;
    };
    const Attribute attributes[] = {
        {FL_MENU_DIVIDER, "separator"}, {FL_MENU_VALUE, "value"}, {FL_MENU_INACTIVE, "inactive"},
        {FL_MENU_INVISIBLE, "invisible"}};
    for (const Attribute& a : attributes)
        if (flags & a.bit) {
            text += " ";
            text += a.word;
        }
    return Keep(MENU_TYPE_BUFFER, text);
}

// ---- Pack and button types ------------------------------------------------

int GetPackType(const char* name) {
    int row = FindOption(name, TABLE_PACK_ORIENTATION_NAMES);
    return row >= 0 ? pack_type_values[row] : 1;
}

const char* GetPackTypeName(int type) {
    return KeepFirstName(FIRST_NAME_BUFFER, pack_orientation_names[type == 1 ? 0 : 1]);
}

int GetButtonType(const char* name) {
    int row = FindOption(name, TABLE_BUTTON_TYPES);
    return row >= 0 ? button_type_values[row] : 0;
}

const char* GetButtonTypeName(int type) {
    for (int i = 0; i < TableSize(button_type_values); ++i)
        if (button_type_values[i] == type) return KeepFirstName(FIRST_NAME_BUFFER, button_types[i]);
    return "unknown";
}

int GetButtonState(const char* name) {
    int row = FindOption(name, button_state_names);
    return row > 0 ? 1 : 0;
}

const char* GetButtonStateName(int state) { return button_state_names[state ? 1 : 0]; }

void MeasureText(const char* text, int& width, int& height) {
    width = 0;
    height = 0;
    if (!text) return;
    // Measuring needs a font; a draw has always chosen one, other callers
    // may not have.
    if (!fl_graphics_driver->font_descriptor()) {
        fl_open_display();
        fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    }
    fl_measure(text, width, height, 1);
}

// ---- Listings -------------------------------------------------------------

void ListColors(Tcl_Interp* interp) {
    DynamicString text;
    for (const NamedColor& row : named_colors) text.AddString(row.name);
    text.AddString(GetAppMessage(MSG_WORD_INACTIVE));
    text.AddString(GetAppMessage(MSG_WORD_SELECTION));
    text.AppendResult(interp);
}

void ListFontNames(Tcl_Interp* interp) {
    DynamicString text;
    for (const FontFamily& f : font_families) text.AddString(FirstName(f.names).c_str());
    text.AppendResult(interp);
}

void ListFontOptions(Tcl_Interp* interp) { ListTable(interp, font_options); }
void ListFontStyles(Tcl_Interp* interp) { ListTable(interp, font_styles); }
void ListAlignments(Tcl_Interp* interp) { ListTable(interp, alignment_names); }
void ListCursors(Tcl_Interp* interp) { ListTable(interp, cursor_names); }
void ListMenuEntryFlags(Tcl_Interp* interp) { ListTable(interp, menu_item_flag_names); }
void ListLineStyles(Tcl_Interp* interp) { ListTable(interp, line_style_names); }

void ListReliefs(Tcl_Interp* interp) {
    DynamicString text;
    text.AddString(GetAppMessage(MSG_WORD_DEFAULT));
    text.AddString(GetAppMessage(MSG_WORD_INVISIBLE));
    for (int i = 0; relief_names[i][0]; ++i) text.AddString(FirstName(relief_names[i]).c_str());
    text.AppendResult(interp);
}

void ListWindowsColors(Tcl_Interp* interp) {
    DynamicString text;
    for (int i = 0; windows_color_names[i][0]; ++i) {
        std::string name = FirstName(windows_color_names[i]);
        text.BeginSubList();
        text.AppendString(name.c_str());
        text.AppendString(GetColorName(GetWindowsColor(windows_color_names[i])));
        text.EndSubList();
    }
    text.AppendResult(interp);
}

// ---- Set-up ---------------------------------------------------------------

void InstallExtraTypes() {
    if (extraTypesInstalled) return;
    extraTypesInstalled = true;
    font_style_values[3] = fl_define_FL_SHADOW_LABEL();
    font_style_values[4] = fl_define_FL_ENGRAVED_LABEL();
    font_style_values[5] = fl_define_FL_EMBOSSED_LABEL();
    int shadow = fl_define_FL_SHADOW_BOX();
    relief_values[16] = shadow;
    relief_values[17] = shadow + 2;
    int rounded = fl_define_FL_ROUNDED_BOX();
    relief_values[18] = rounded;
    relief_values[19] = rounded + 2;
    relief_values[20] = fl_define_FL_RSHADOW_BOX();
    relief_values[21] = fl_define_FL_RFLAT_BOX();
    int round = fl_define_FL_ROUND_UP_BOX();
    relief_values[22] = round;
    relief_values[23] = round + 1;
    int diamond = fl_define_FL_DIAMOND_BOX();
    relief_values[24] = diamond;
    relief_values[25] = diamond + 1;
    int oval = fl_define_FL_OVAL_BOX();
    relief_values[26] = oval;
    relief_values[27] = oval + 2;
    relief_values[28] = oval + 1;
    relief_values[29] = oval + 3;
}

void InitializeStaticBuffers() {
    for (std::string& buffer : name_buffers) buffer.clear();
    InstallExtraTypes();
}

void DeleteStaticBuffers() {
    for (std::string& buffer : name_buffers) {
        buffer.clear();
        buffer.shrink_to_fit();
    }
}

void InitNameBuffers() { InitializeStaticBuffers(); }
void DeleteNameBuffers() { DeleteStaticBuffers(); }

}  // namespace brennic
