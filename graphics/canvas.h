// The Canvas widget: a box holding an ordered list of graphic items (the
// first drawn first, the last on top), handing pointer and key events to
// the topmost item under the pointer, and offering subcommands that create,
// configure, query, list, bind and delete items.
//
// Items scale to thousands per canvas: a hit index (HitGrid) finds the item
// under the pointer among the items near it, and a change repaints only the
// part of the widget the changed item covered, before and after (FLTK clips
// the draw to it, and the draw skips the items outside). The activation of
// an item on pointer motion repaints only the items flagged for it, over the
// picture already shown (the top-level window is double-buffered).
//
// Scripts may delete items (the one whose binding runs included) and even
// the canvas from an item binding: removed items leave the list, the names
// and the index at once, and are freed once no event is being dispatched.
#pragma once
#include <tcl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/bases.h"
#include "core/commands.h"
#include "graphics/canvasgrid.h"
#include "graphics/canvasitem.h"

namespace brennic {

class Fl_Canvas : public BoxBase {
public:
    Fl_Canvas(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);
    ~Fl_Canvas() override;

    // Full: the box (with label and image), then the items the clip
    // reaches. Partial (only a partial request is pending): the flagged
    // items, over the old picture. Both clipped to the widget.
    void draw() override;
    // Pointer and key events go to the item under the pointer first, then
    // to the canvas's bindings.
    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;

    // ---- Items --------------------------------------------------------------
    // Appends the item on top and repaints where it lies; the canvas owns it.
    void Add(canvas::Item* item);
    // The item of that exact name, or none.
    canvas::Item* Find(const char* name) const;
    // Removes and frees the named item (nothing for an unknown name).
    void Delete(const char* name, int redraw);
    // Removes and frees every item.
    void Flush(int redraw);
    // After an item's options changed: the index follows it, and the area it
    // covered (`before`) and covers now is repainted.
    void Changed(canvas::Item* item, const canvas::Bounds& before);
    int Count() const { return static_cast<int>(names_.size()); }
    // Calls `visit` for every item in stacking order (no script may run in it).
    template <class F> void ForEach(F visit) const {
        for (canvas::Item* item : items_)
            if (item) visit(item);
    }

    // ---- Activity ---------------------------------------------------------------
    canvas::Item* GetActiveItem() const { return active_; }
    void SetActiveItem(canvas::Item* item);
    void ClearActiveItem();
    // Flags the items above `item` that overlap it.
    void UpdateLowerItems(canvas::Item* item);
    // The topmost visible, enabled item whose hit test holds at the window
    // point, or none.
    canvas::Item* ItemUnder(int x, int y);
    // A partial repaint of one item (and what lies above it).
    void DrawItem(const char* name);
    // Flags every item.
    void Invalidate();
    int ClientX() const { return x() + border_; }
    int ClientY() const { return y() + border_; }

private:
    void Unlink(canvas::Item* item);
    void Free(canvas::Item* item);
    void FreeRemoved();
    void RequestPartial();
    void Repaint(const canvas::Bounds& area);
    void EnsureIndex();
    void Index(canvas::Item* item, bool rebuilding = false);
    bool Touches(const canvas::Bounds& b, int x, int y, int w, int h) const;

    int border_ = 2;
    // Stacking order, with holes where items were removed (compacted later).
    std::vector<canvas::Item*> items_;
    std::vector<uint64_t> keys_;
    size_t holes_ = 0;
    uint64_t nextKey_ = 1;
    std::unordered_map<std::string, canvas::Item*> names_;
    canvas::Item* active_ = nullptr;
    bool partial_ = false;
    canvas::HitGrid grid_;
    // The same over where the items paint, for draws of part of the widget.
    canvas::HitGrid paintGrid_;
    bool gridStale_ = true;
    // Events being dispatched to items, and the items removed meanwhile.
    int dispatching_ = 0;
    std::vector<canvas::Item*> removed_;
};

// The widget object: class "Canvas", 200 x 200, a container of no widget
// (children are refused), the standard options only.
class CanvasWidget : public WidgetBase {
public:
    CanvasWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    // The FLTK side, none before Create.
    Fl_Canvas* FltkCanvas() const { return static_cast<Fl_Canvas*>(GetWidget()); }
};

// The widget command of a canvas, and its item-binding subcommand.
int CanvasWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);
int CanvasItemBindCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
