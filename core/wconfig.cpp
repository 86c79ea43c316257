// The configuration record of a widget.
#include "core/wconfig.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/listutil.h"
#include "events/values.h"

namespace brennic {

namespace {

// The defaults that go through the value vocabulary, resolved once: the
// names are fixed, so their values are too.
struct ResolvedDefaults {
    int relief, foreground, background, selection, highlight, highlightBackground, font, fontStyle, alignment;
};

// Resolved on the first call rather than at program start, so the lookups run only once a widget
// record is built; later calls return the same values.
const ResolvedDefaults& Resolved() {
    // The initializers are matched to the fields by position. Since every field is an int, two
    // swapped entries would still compile and give, say, a font where a colour belongs.
    static const ResolvedDefaults d = {
        static_cast<int>(GetRelief("sunken")),       static_cast<int>(GetColor("black")),
        static_cast<int>(GetColor("gray")),          static_cast<int>(GetColor("orangered3")),
        static_cast<int>(GetColor("white")),         static_cast<int>(GetColor("gray")),
        static_cast<int>(GetFont("Arial")),          static_cast<int>(GetFontStyle("normal")),
        static_cast<int>(GetAlignment("centered")),
    };
    return d;
}

}  // namespace

WidgetConfiguration::WidgetConfiguration()
    : path(""), label(""), command(""), image(""), classList(""), data(""), variable(""), variableCommand(""),
      stateVariable(""), stateVariableCommand(""), toolTip(""), expandedToolTip(""), state(""), cursorShape(""),
      cursorForeground(""), cursorBackground(""), resizable("") {
    // Inside a constructor a derived override of Init is not reached, and the qualified call makes
    // that plain. A derived class applies its own defaults afterwards.
    WidgetConfiguration::Init();
}

WidgetConfiguration::~WidgetConfiguration() = default;

// Besides the identifying texts, wrapLength, noComplain, updateFlags and pendingVisible also keep
// their values when this is called again on a record in use.
void WidgetConfiguration::Init() {
    const ResolvedDefaults& d = Resolved();
    // The WidgetBase constructor replaces this with "normal" once the record is built.
    state = "active";
    cursorShape = "default";
    cursorForeground = "black";
    cursorBackground = "white";
    x = y = width = height = 0;
    borderWidth = 2;
    relief = d.relief;
    foreground = d.foreground;
    background = d.background;
    selectionColor = d.selection;
    highlightColor = d.highlight;
    highlightBackground = d.highlightBackground;
    font = d.font;
    fontSize = 10;
    fontStyle = d.fontStyle;
    alignment = d.alignment;
    underline = 0;
    highlightThickness = 1;
    padX = padY = 0;
    resizable = 1;
    minWidth = 30;
    minHeight = 20;
    maxWidth = maxHeight = 0;
    shrinkWrap = 0;
    keepAspect = scaleImage = transpose = imageOrder = 0;
}

void WidgetConfiguration::SetLabel(const char* format, ...) {
    if (!format) {
        label = "";
        return;
    }
    char buffer[256];
    va_list args;
    va_start(args, format);
    // The result is the full length without the terminator, whatever the buffer size: 255
    // characters still fit here, 256 take the longer branch. The label is assigned only after
    // formatting, so an argument may point into the old label.
    int n = vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) {
        label = "";
    } else if (static_cast<size_t>(n) < sizeof buffer) {
        label = buffer;
    } else {
        // A longer label is kept whole rather than cut.
        std::string big(static_cast<size_t>(n) + 1, '\0');
        // The first pass used up the argument list, so it has to be started again before the
        // second.
        va_start(args, format);
        vsnprintf(&big[0], big.size(), format, args);
        va_end(args);
        label = big.c_str();
    }
}

// The geometry setters leave updateFlags alone; UpdateWidgetDisplay moves or resizes only by those
// flags, so a caller sets them itself.
void WidgetConfiguration::SetPosition(int nx, int ny) {
    x = nx;
    y = ny;
}

void WidgetConfiguration::SetExtent(int w, int h) {
    width = w;
    height = h;
}

void WidgetConfiguration::SetGeometry(int nx, int ny, int w, int h) {
    SetPosition(nx, ny);
    SetExtent(w, h);
}

void WidgetConfiguration::SetToolTip(const char* text) { toolTip = text; }

const char* WidgetConfiguration::GetToolTip() {
    const char* raw = toolTip;
    if (!*raw) return raw;
    // Without a "%" there is nothing to substitute, and the raw text (with
    // its quotes and apostrophes) is what is shown.
    if (!strchr(raw, '%')) return raw;
    // Expanded anew on each call, so a label or variable changed since then shows up.
    expandedToolTip = ExpandToolTip(raw, path, data, label, stateVariable, variable).c_str();
    return expandedToolTip;
}

bool WidgetConfiguration::operator==(const char* text) const { return text && strcmp(path, text) == 0; }

// Only raw may be null; the other texts are appended unchecked.
std::string ExpandToolTip(const char* raw, const char* path, const char* data, const char* label,
                          const char* stateVariable, const char* variable) {
    std::string out;
    if (!raw || !*raw) return out;
    char* words = Split(raw, " ");
    if (!words) return raw;
    for (int i = 0; const char* word = ListIndex(words, i); ++i) {
        if (i) out += ' ';
        if (word[0] != '%') {
            out += word;
            continue;
        }
        // With path .a, "At %w, %5" gives "At .a 5": the comma goes with the rest of its word. A
        // lone "%" adds nothing, and "%%" gives "%".
        switch (word[1]) {
        case 'w':
        case 'W':
            out += path;
            break;
        case 'd':
        case 'D':
            out += data;
            break;
        case 'l':
        case 'L':
            out += label;
            break;
        case 's':
        case 'S':
            out += stateVariable;
            break;
        case 'v':
        case 'V':
            out += variable;
            break;
        default:
            out += word + 1;
            break;
        }
    }
    free(words);
    return out;
}

}  // namespace brennic
