// The LabeledListbox command: a list box with a caption, a labelled compound
// (widgets/compound.h) whose value part is a multi-selection list with the
// list box's items, options and subcommands.
#pragma once
#include "core/commands.h"
#include "lists/listbox.h"
#include "widgets/compound.h"

namespace brennic {

// The value part: the list box's item list, drawn by the compound.
using Listbox = BrowserList;

class LabeledListboxPart : public MyClass<Listbox> {
public:
    using MyClass::MyClass;
    // After remove: once there are more items than the autoscroll flag and
    // the list is scrolled away from its top, the last item is the bottom line.
    void ScrollAfterRemove() override;
};

class Fl_LabeledListbox : public Fl_LabeledTextPart<LabeledListboxPart> {
public:
    // Vertical, the caption in the top tenth.
    Fl_LabeledListbox(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);
    void Create() override { CreatePart(); }

    // Selects every item whose text contains the text (none for the empty
    // text); the value read is the first selected item's text.
    void value(const char* text) override;
    const char* value() override;

    // None before Create.
    Listbox* List() const { return part_; }
};

class LabeledListboxWidget : public VariableEcho<LabeledKind<Fl_LabeledListbox>>, public BrowserListOwner {
public:
    LabeledListboxWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    BrowserList* Items() override;
    const char* Separator() const override;
    bool LoadsMarkedUp() const override { return false; }

protected:
    void Attach(Fl_LabeledListbox& w) override;
};

}  // namespace brennic
