// The text display commands: Output (one line) and Text (several lines) show
// a text the user cannot edit; Label shows its value as its label; Value
// shows a value formatted printf-style after a conversion. None of them
// installs an FLTK callback of its own.
#pragma once
#include <FL/Fl_Multiline_Output.H>
#include <FL/Fl_Output.H>

#include <string>

#include "core/bases.h"
#include "core/commands.h"
#include "core/wrapper.h"
#include "widgets/widgetkind.h"

namespace brennic {

// ---- Value formatting --------------------------------------------------------

// The conversions of a value text, in the order of their names ("string",
// "integer", "long", "float", "unsigned" and their aliases).
enum ValueConversion { CONVERT_STRING, CONVERT_INTEGER, CONVERT_LONG, CONVERT_FLOAT, CONVERT_UNSIGNED };
// The conversion of a name (whole, any case); -1 for other names.
int GetValueConversion(const char* name);

// Formats a value text with a printf-style format after the conversion.
// The format is never handed to printf: its first directive (flags, width,
// precision; length modifiers are ignored) formats the converted value, in
// the directive's own terms (a %d of a float conversion shows the integer
// part, a %s of a number shows its usual text); any further directive, and
// one that would read an argument of its own
// (%*d, %n, %p), is copied as written. "%%" is one percent sign. False for
// a conversion name outside the table, and `out` is left as it was.
bool FormatValue(const char* value, const char* conversion, const char* format, std::string& out);

// FormatValue into a buffer of `size` bytes with its terminating zero (a
// longer text is cut at a character boundary); returns the buffer, which a
// conversion outside the table leaves as it was.
char* format_result(const char* value, const char* conversion, const char* format, char* buffer, int size);

// The callback of the widgets that install none.
void NoCallback(Fl_Widget*, void*);

// ---- The widgets --------------------------------------------------------------

using OutputSide = WidgetWrapper<Fl_Output>;
using TextSide = WidgetWrapper<Fl_Multiline_Output>;

// Class "Output": value, text colour, font and size, length (the text's).
class OutputWidget : public WidgetKind<OutputSide> {
public:
    OutputWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
};

// Class "Text", 100 high: the same options, answered as stored.
class TextWidget : public WidgetKind<TextSide> {
public:
    TextWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
};

// A box whose label is the shown text. Each of the kind's own options, once
// given (database, create command, configure), computes the text anew.
class ShownTextWidget : public WidgetKind<BoxBase> {
public:
    ShownTextWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path,
                    const KindOption<BoxBase>* rows);
    int Create(int argc, const char* argv[]) override;
    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
    int InitializeValue(const char* name, const char* value) override;

protected:
    // The label text from the stored options; false to keep the label.
    virtual bool ShownText(std::string& text) = 0;

private:
    void ShowText();
};

// Class "Label": the value is the label.
class LabelWidget : public ShownTextWidget {
public:
    LabelWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);

protected:
    bool ShownText(std::string& text) override;
};

// Class list "Value,Label,Output", sunken and centred: the label is the
// value formatted (at most 253 bytes).
class ValueWidget : public ShownTextWidget {
public:
    ValueWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);

protected:
    bool ShownText(std::string& text) override;
};

}  // namespace brennic
