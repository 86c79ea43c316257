// The LabeledCombobox command: a combo box with a caption, a labelled
// compound (widgets/compound.h) whose value part is the package's editable
// combo box; its items are numbered from 0.
#pragma once
#include "core/commands.h"
#include "lists/combobox.h"
#include "widgets/compound.h"

namespace brennic {

// The value part, drawn by the compound.
class MyCombo : public ComboList<ComboBox> {
public:
    MyCombo(int x, int y, int w, int h, const char* label = nullptr) : ComboList(x, y, w, h, label) {}
    void draw() override { ComboBox::draw(); }

    // Before the item at the index (below 0 counts as 0, past the end as
    // the end), with the value 0.
    void insert(int index, const char* text);
    // Nothing outside the list.
    void remove(int index);
    void replace(int index, const char* text);
    void sort();
    int size() const { return items().count(); }
    // The item's text; the empty text outside the list.
    const char* text(int index) const;
};

class Fl_LabeledCombobox : public Fl_LabeledTextPart<MyCombo> {
public:
    Fl_LabeledCombobox(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);
    void Create() override { CreatePart(); }

    // The current item's text; setting it makes the first item equal to
    // the text (ignoring case) current.
    void value(const char* text) override;
    const char* value() override;

    // The text field's background and box.
    int TextBackground(Fl_Color color) override;
    Fl_Color TextBackground() override;
    int TextRelief(Fl_Boxtype box) override;
    Fl_Boxtype TextRelief() override;

    // None before Create.
    MyCombo* Combo() const { return part_; }
};

class LabeledComboboxWidget : public VariableEcho<LabeledKind<Fl_LabeledCombobox>> {
public:
    LabeledComboboxWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);

protected:
    void Attach(Fl_LabeledCombobox& w) override;
};

}  // namespace brennic
