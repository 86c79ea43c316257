// The Combobox command: an editable combo box whose value is the text of
// the current item of its drop-down list.
#pragma once
#include "core/commands.h"
#include "core/listutil.h"
#include "core/wrapper.h"
#include "lists/combokit.h"
#include "lists/listkit.h"

namespace brennic {

// The FLTK side.
class ACombo : public WidgetWrapper<ComboBox>, public ListOption {
public:
    ACombo(WidgetBase* owner, int x, int y, int w, int h, const char* label);

    // ListOption: an item at the end with the value 0; the data is ignored.
    int add(const char* text, void* data) override;
    void clear();
    // The current item's text, the empty text when none is current.
    const char* value() const;
    // Makes the first item equal to the text (ignoring case) current;
    // nothing when there is none.
    void value(const char* text);
    // Appends every line of a text file as an item, line ends kept; false
    // when it cannot be read.
    bool load_file(const char* file);

    Fl_Color textcolor() const { return input().textcolor(); }
    void textcolor(Fl_Color c) { input().textcolor(c); }
    Fl_Font textfont() const { return input().textfont(); }
    void textfont(Fl_Font f) { input().textfont(f); }
    int textsize() const { return input().textsize(); }
    void textsize(int s) { input().textsize(s); }
};

class ComboboxWidget : public ListKind<ACombo> {
public:
    ComboboxWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

}  // namespace brennic
