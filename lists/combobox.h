// The Combobox command: an editable combo box whose value is the text of
// the current item of its drop-down list.
#pragma once
#include <string>
#include <utility>

#include "core/commands.h"
#include "core/listutil.h"
#include "core/wrapper.h"
#include "lists/combokit.h"
#include "lists/listkit.h"

namespace brennic {

// The item list operations of the package's combo boxes over B, a
// ComboBox (the value part of the labelled combo box) or its wrapper.
template <class B> class ComboList : public B, public ListOption {
public:
    template <class... Args>
    explicit ComboList(Args&&... args) : B(std::forward<Args>(args)...) {}

    // ListOption: an item at the end with the value 0; the data is ignored.
    int add(const char* text, void*) override {
        this->items().add(text, 0);
        return 1;
    }
    void clear() {
        this->items().clear();
        this->ShowCurrent();
    }
    // The current item's text, the empty text when none is current.
    const char* value() const {
        const ComboItem* item = this->items().current();
        return item ? item->item() : "";
    }
    // Makes the first item equal to the text (ignoring case) current;
    // nothing when there is none.
    void value(const char* text) {
        int found = this->items().find(text);
        if (found < 0) return;
        this->items().index(found);
        this->ShowCurrent();
    }
    // Appends every line of a text file as an item, line ends kept (a line
    // longer than 1023 bytes continues as further items); false when it
    // cannot be read.
    bool load_file(const char* file) {
        return ReadFileLines(file, 1023, true, [this](const std::string& line) { this->items().add(line.c_str(), 0); });
    }

    Fl_Color textcolor() const { return this->input().textcolor(); }
    void textcolor(Fl_Color c) { this->input().textcolor(c); }
    Fl_Font textfont() const { return this->input().textfont(); }
    void textfont(Fl_Font f) { this->input().textfont(f); }
    int textsize() const { return this->input().textsize(); }
    void textsize(int s) { this->input().textsize(s); }
};

// The Combobox command's FLTK side.
class ACombo : public ComboList<WidgetWrapper<ComboBox>> {
public:
    ACombo(WidgetBase* owner, int x, int y, int w, int h, const char* label);
};

class ComboboxWidget : public ListKind<ACombo> {
public:
    ComboboxWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

}  // namespace brennic
