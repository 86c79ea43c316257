// The CheckList command: text items with check boxes on FLTK's check
// browser. Its value is the list of the checked items' texts.
#pragma once
#include <FL/Fl_Check_Browser.H>

#include "core/commands.h"
#include "core/listutil.h"
#include "core/wrapper.h"
#include "lists/listkit.h"

namespace brennic {

// The FLTK side: the check browser with the package's own item drawing.
class CheckList : public WidgetWrapper<Fl_Check_Browser>, public ListOption {
public:
    CheckList(WidgetBase* owner, int x, int y, int w, int h, const char* label);

    // ListOption: an unchecked item at the end; the data is not kept.
    int add(const char* text, void* data) override;

    // One item: a sunken box (the selection colour when checked), a
    // three-stroke check mark when checked, the text after it.
    void item_draw(void* item, int x, int y, int w, int h) const override;
};

class CheckListWidget : public ListKind<CheckList> {
public:
    CheckListWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

}  // namespace brennic
