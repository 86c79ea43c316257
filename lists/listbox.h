// The Listbox command: a scrolling list of text lines on FLTK's
// multi-selection browser. Each item may carry a data text; items come from
// the list option, the add and insert subcommands, or a text file.
#pragma once
#include <FL/Fl_Multi_Browser.H>

#include <string>
#include <vector>

#include "core/commands.h"
#include "core/listutil.h"
#include "core/wrapper.h"
#include "lists/listkit.h"

namespace brennic {

// The item store of the browser lists (the list box, and the list inside
// the labelled list box). The browser keeps only pointers to the column
// widths and to each item's data: the list owns both. Every item change goes
// through these operations so that data texts are released with their items.
class BrowserList : public Fl_Multi_Browser, public ListOption {
public:
    BrowserList(int x, int y, int w, int h, const char* label = nullptr);
    ~BrowserList() override;
    // Lines and the widget itself.
    using Fl_Browser::visible;
    using Fl_Widget::visible;

    // ListOption: an item at the end, without data.
    int add(const char* text, void* data) override;

    // An item at the end / before `position`, with a private copy of the
    // data text (none: no data).
    void AddItem(const char* text, const char* data);
    void InsertItem(int position, const char* text, const char* data);
    // Removes one item and its data; nothing outside the list.
    void RemoveItem(int position);
    // Removes every item and its data.
    void ClearItems();
    // The item's data text (none without data or outside the list); a copy
    // of the text replaces it.
    const char* ItemData(int position);
    void SetItemData(int position, const char* data);

    // Column widths: the browser gets the new array before the old one goes.
    void SetColumnWidths(const char* text);
    const std::vector<int>& ColumnWidths() const { return widths_; }

    // Replaces the items with the file's lines (marked up by the syntax
    // name when there is one); false when the file cannot be read.
    bool load_file(const char* file, const char* syntax);

    // Scrolling after add: once there are more items than the autoscroll
    // value, the last item becomes the bottom line.
    void ScrollAfterAdd();
    // Scrolling after remove: the list box's rule (a non-zero value and a
    // list scrolled away from its top).
    virtual void ScrollAfterRemove();

    int autoscroll = 0;
    int unique = 0;

private:
    std::vector<int> widths_{0, 0};
};

// The widget objects whose subcommands are those of the list box: they
// hand over their item list and their separator characters.
class BrowserListOwner {
public:
    virtual ~BrowserListOwner() = default;
    // None before the FLTK widget exists.
    virtual BrowserList* Items() = 0;
    virtual const char* Separator() const = 0;
    // Whether load takes a syntax word for marked-up lines.
    virtual bool LoadsMarkedUp() const { return true; }
};

// The item list of such an owner, for the shared item subcommands.
template <> struct ListAccess<BrowserListOwner> {
    static BrowserList* Items(ClientData clientData);
};

// The list box's 23 subcommands, in table order; the client data of every
// row is a WidgetBase that is a BrowserListOwner.
std::vector<CommandEntry> BrowserListCommands();

// The list box's FLTK side.
class Browser : public WidgetWrapper<BrowserList> {
public:
    Browser(WidgetBase* owner, int x, int y, int w, int h, const char* label);
};

class ListboxWidget : public ListKind<Browser>, public BrowserListOwner {
public:
    ListboxWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    BrowserList* Items() override { return Fltk(); }
    // The separator characters of add and data.
    const char* Separator() const override;

protected:
    bool UniqueMode() override { return Fltk() && Fltk()->unique; }
};

}  // namespace brennic
