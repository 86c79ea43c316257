// The Canvas widget and its commands.
#include "graphics/canvas.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "core/applicat.h"
#include "core/brennic.h"
#include "core/debug.h"
#include "core/message.h"
#include "core/widget.h"
#include "events/event.h"
#include "graphics/canvastypes.h"

namespace brennic {

using canvas::Bounds;
using canvas::Item;

// ---- FLTK side ------------------------------------------------------------------

Fl_Canvas::Fl_Canvas(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : BoxBase(owner, x, y, w, h, label) {
    // items_ and keys_ run in parallel: keys_[i] is the stack key of items_[i]. Add hands out
    // rising keys, so keys_ stays sorted and an item's place can be found by binary search. A full
    // pass paints in this order, bottom first.
    items_.reserve(100);
    keys_.reserve(100);
}

Fl_Canvas::~Fl_Canvas() {
    for (Item* item : items_) delete item;
    for (Item* item : removed_) delete item;
}

void Fl_Canvas::resize(int x, int y, int w, int h) {
    int oldW = this->w(), oldH = this->h();
    BoxBase::resize(x, y, w, h);
    // The indexes are kept in canvas coordinates, so moving the canvas leaves them right and only
    // a new size makes them stale.
    if (this->w() != oldW || this->h() != oldH) gridStale_ = true;
}

// Item bounds are in canvas coordinates and the rectangle is in window coordinates, hence the
// added client origin. One pixel of slack is allowed: with the origin at 5, an item ending at 10
// still touches a rectangle that starts at 16.
bool Fl_Canvas::Touches(const Bounds& b, int x, int y, int w, int h) const {
    if (b.everywhere) return true;
    if (b.Empty()) return false;
    const double ox = ClientX(), oy = ClientY();
    return b.right + ox >= x - 1 && b.left + ox <= x + w + 1 && b.bottom + oy >= y - 1 && b.top + oy <= y + h + 1;
}

void Fl_Canvas::draw() {
    WidgetTreeGuard lock;
    // A pass is partial only when nothing but a partial request is pending:
    // FLTK's own redraws (a parent, a resize, an expose) always get it all.
    const bool partial = damage() == FL_DAMAGE_USER1;
    partial_ = false;
    fl_push_clip(x(), y(), w(), h());
    int cx = x(), cy = y(), cw = w(), ch = h();
    fl_clip_box(x(), y(), w(), h(), cx, cy, cw, ch);
    if (!partial) BoxBase::draw();
    auto paint = [](Item* item) {
        item->DrawItem();
        item->ClearRedraw();
    };
    if (partial) {
        for (Item* item : items_)
            if (item && item->NeedsRedraw()) paint(item);
    } else if (static_cast<long long>(cw) * ch * 4 < static_cast<long long>(w()) * h()) {
        // A small part of the widget: only the items that paint there.
        EnsureIndex();
        // Taken when the clip is under a quarter of the widget: on 200 by 200 a clip of 90 by 100
        // qualifies (36000 < 40000), one of 100 by 100 does not. What the grid collects are only
        // candidates, so each is still tested against the clip.
        std::vector<canvas::HitGrid::Entry> near;
        paintGrid_.Collect(cx - ClientX() - 1, cy - ClientY() - 1, cx - ClientX() + cw + 1, cy - ClientY() + ch + 1, near);
        for (const auto& e : near) {
            Item* item = static_cast<Item*>(e.data);
            if (Touches(item->PaintBounds(), cx, cy, cw, ch)) paint(item);
        }
    } else {
        for (Item* item : items_)
            if (item && Touches(item->PaintBounds(), cx, cy, cw, ch)) paint(item);
    }
    fl_pop_clip();
}

// The bit is joined with damage already pending, so if a full redraw is due as well, draw() sees
// more than FL_DAMAGE_USER1 and paints everything.
void Fl_Canvas::RequestPartial() {
    partial_ = true;
    damage(FL_DAMAGE_USER1);
}

void Fl_Canvas::Repaint(const Bounds& area) {
    if (area.everywhere) {
        redraw();
        return;
    }
    if (area.Empty()) return;
    // Rounded outwards with a margin: bounds 10.4 to 20.2 with the client origin at 5 give 14 to
    // 28 in window coordinates.
    double l = std::floor(area.left) + ClientX() - 1, t = std::floor(area.top) + ClientY() - 1;
    double r = std::ceil(area.right) + ClientX() + 2, b = std::ceil(area.bottom) + ClientY() + 2;
    // Clipped while still double, so the bounds of an item far outside the widget cannot overflow
    // the conversion to int.
    l = std::max(l, static_cast<double>(x()));
    t = std::max(t, static_cast<double>(y()));
    r = std::min(r, static_cast<double>(x()) + w());
    b = std::min(b, static_cast<double>(y()) + h());
    if (r <= l || b <= t) return;
    damage(FL_DAMAGE_ALL, static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t));
}

void Fl_Canvas::EnsureIndex() {
    if (!gridStale_) return;
    // The index covers the widget's area, in canvas coordinates.
    grid_.Reset(-border_, -border_, w(), h());
    paintGrid_.Reset(-border_, -border_, w(), h(), 32);
    gridStale_ = true;
    // The stale flag is still set here, and Index would skip every item without its second
    // argument.
    for (Item* item : items_)
        if (item) Index(item, true);
    gridStale_ = false;
}

// Each item goes in twice under its stack key: by its hit shape for the pointer, and by the box of
// its painted area for draw(). While the index is stale nothing is entered, since the next
// EnsureIndex enters every item anyway.
void Fl_Canvas::Index(Item* item, bool rebuilding) {
    if (gridStale_ && !rebuilding) return;
    grid_.Insert(item->StackKey(), item, item->GetHitShape());
    canvas::HitShape paints;
    paints.kind = canvas::HitShape::BOX;
    paints.box = item->PaintBounds();
    paintGrid_.Insert(item->StackKey(), item, paints);
}

// The canvas owns the item from here on. The key must be set before the item is stored or indexed,
// because both use it; an item added later lies on top.
void Fl_Canvas::Add(Item* item) {
    if (!item) return;
    item->SetStackKey(nextKey_++);
    items_.push_back(item);
    keys_.push_back(item->StackKey());
    names_[item->GetName()] = item;
    Index(item);
    Repaint(item->PaintBounds());
}

Item* Fl_Canvas::Find(const char* name) const {
    if (!name) return nullptr;
    auto found = names_.find(name);
    return found == names_.end() ? nullptr : found->second;
}

// The bounds in before must date from ahead of the change. Joined with the new ones they cover
// both places: an item moved from 10..20 to 50..60 repaints 10..60, so no trace of it stays
// behind.
void Fl_Canvas::Changed(Item* item, const Bounds& before) {
    if (!item) return;
    Index(item);
    Bounds area = before;
    Repaint(area.Join(item->PaintBounds()));
}

void Fl_Canvas::Unlink(Item* item) {
    names_.erase(item->GetName());
    grid_.Remove(item->StackKey());
    paintGrid_.Remove(item->StackKey());
    auto at = std::lower_bound(keys_.begin(), keys_.end(), item->StackKey());
    if (at != keys_.end() && *at == item->StackKey()) {
        // Emptying the slot spares shifting everything above it, as an erase would. Loops over
        // items_ must therefore skip null entries.
        items_[static_cast<size_t>(at - keys_.begin())] = nullptr;
        ++holes_;
    }
    // The active item never names a removed one.
    if (active_ == item) active_ = nullptr;
    if (holes_ > 32 && holes_ * 2 > items_.size()) {
        // Compacts both lists together and keeps their order, so keys_ stays sorted. 33 holes in
        // 65 entries are enough (66 > 65), 33 in 66 are not.
        size_t j = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            items_[j] = items_[i];
            keys_[j] = keys_[i];
            ++j;
        }
        items_.resize(j);
        keys_.resize(j);
        holes_ = 0;
    }
}

void Fl_Canvas::Free(Item* item) {
    // A binding of the item may be running: it goes when the dispatch ends.
    if (dispatching_ > 0)
        removed_.push_back(item);
    else
        delete item;
}

void Fl_Canvas::FreeRemoved() {
    if (dispatching_ > 0) return;
    std::vector<Item*> gone;
    gone.swap(removed_);
    for (Item* item : gone) delete item;
}

void Fl_Canvas::Delete(const char* name, int redraw) {
    Item* item = Find(name);
    if (!item) return;
    // Read while the item exists, since Free may delete it. With redraw 0 its picture stays until
    // something else repaints that area.
    Bounds area = item->PaintBounds();
    Unlink(item);
    Free(item);
    if (redraw) Repaint(area);
}

void Fl_Canvas::Flush(int redraw) {
    std::vector<Item*> all;
    // The list is swapped out before the items go, so items_ never holds a freed one. During a
    // dispatch Free moves them to removed_ instead, and the item whose binding called this lives
    // on until the event ends.
    all.swap(items_);
    keys_.clear();
    holes_ = 0;
    names_.clear();
    grid_.Clear();
    paintGrid_.Clear();
    active_ = nullptr;
    for (Item* item : all)
        if (item) Free(item);
    if (redraw) this->redraw();
}

// Repainting an item in a partial pass also paints over what lies above it, so those items are
// marked as well. This only marks; the callers ask for the pass with RequestPartial.
void Fl_Canvas::UpdateLowerItems(Item* item) {
    if (!item) return;
    // Only the items above it (later in the list) are repainted with it.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), item->StackKey());
    for (size_t i = static_cast<size_t>(at - keys_.begin()) + 1; i < items_.size(); ++i) {
        Item* above = items_[i];
        if (above && above->Intersects(item)) above->InvalidateItem();
    }
}

void Fl_Canvas::SetActiveItem(Item* item) {
    if (!item || item == active_) return;
    if (active_) {
        active_->DeactivateItem();
        UpdateLowerItems(active_);
    }
    item->ActivateItem();
    active_ = item;
    UpdateLowerItems(item);
    RequestPartial();
}

void Fl_Canvas::ClearActiveItem() {
    if (!active_) return;
    active_->DeactivateItem();
    UpdateLowerItems(active_);
    active_ = nullptr;
    RequestPartial();
}

void Fl_Canvas::DrawItem(const char* name) {
    Item* item = Find(name);
    if (!item || !visible()) return;
    item->InvalidateItem();
    UpdateLowerItems(item);
    RequestPartial();
}

void Fl_Canvas::Invalidate() {
    ForEach([](Item* item) { item->InvalidateItem(); });
}

// Two coordinate systems meet here: IsInside gets the point in window coordinates, the grid in
// canvas coordinates, hence the subtraction below. Hidden and disabled items are passed over, so a
// usable item beneath them can be hit.
Item* Fl_Canvas::ItemUnder(int x, int y) {
    EnsureIndex();
    const canvas::Point p(static_cast<float>(x), static_cast<float>(y));
    auto usable = [&p](Item* item) { return item->IsVisible() && !item->IsDisabled() && item->IsInside(p); };
    // The topmost hit wins: look from the top down.
    if (const auto* cell = grid_.At(static_cast<double>(x) - ClientX(), static_cast<double>(y) - ClientY())) {
        for (auto it = cell->rbegin(); it != cell->rend(); ++it) {
            Item* item = static_cast<Item*>(it->data);
            if (usable(item)) return item;
        }
        return nullptr;
    }
    // A point outside the widget (a drag that left it): every item.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (*it && usable(*it)) return *it;
    return nullptr;
}

// Pointer and key events go first to the topmost usable item under the pointer, which also becomes
// the active one, and then to BoxBase. Keys too follow the pointer, not the item that was active
// before.
int Fl_Canvas::handle(int event) {
    WidgetBase* owner = GetOwner();
    if (!owner) return BoxBase::handle(event);
    // A binding may destroy the canvas: its objects stay until this returns.
    WidgetBase::Dispatch guard(owner);
    Fl_Widget_Tracker self(this);
    bool itemRan = false;
    switch (event) {
    case FL_PUSH:
    case FL_RELEASE:
    case FL_DRAG:
    case FL_KEYBOARD:
    case FL_MOVE: {
        Item* item = ItemUnder(Fl::event_x(), Fl::event_y());
        if (!item) {
            ClearActiveItem();
            break;
        }
        SetActiveItem(item);
        // While the count is above 0, Free only parks items, so a binding that deletes its own
        // item leaves HandleEvent with a living object. A script can lead to nested events, hence
        // a count and not a flag.
        ++dispatching_;
        Event* record = MakeEvent(owner, event, nullptr);
        itemRan = item->HandleEvent(record);
        delete record;
        // FLTK may have deleted the canvas (and its items) during the script.
        if (self.deleted()) return 1;
        // The count is a member, so it may be touched only after the test that the canvas still
        // exists. FreeRemoved does nothing until the outermost dispatch brings the count to 0.
        --dispatching_;
        FreeRemoved();
        if (!guard.Alive()) return 1;
        break;
    }
    default:
        break;
    }
    int r = BoxBase::handle(event);
    if (self.deleted() || !guard.Alive()) return 1;
    switch (event) {
    // Claimed even when no binding ran: FLTK sends drags and the release to the widget that took
    // the press, and moves to one that took FL_ENTER.
    case FL_PUSH:
    case FL_RELEASE:
    case FL_DRAG:
    case FL_MOVE:
    case FL_ENTER:
    case FL_LEAVE:
    case FL_FOCUS:
    case FL_UNFOCUS:
        return 1;
    case FL_KEYBOARD:
    case FL_KEYUP:
    case FL_SHORTCUT:
        // Keys nobody here used go on to FLTK (navigation, shortcuts).
        return itemRan ? 1 : r;
    default:
        return r;
    }
}

// ---- Widget object ------------------------------------------------------------------

CanvasWidget::CanvasWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetBase(interp, registry, path, CanvasWidgetCommand) {
    // Gets all four values to fill, so the canvas's own 200 by 200 has to come after it.
    GetDefaultWidgetValues(x, y, width, height);
    width = 200;
    height = 200;
    SetContainer(1);
    SetClass("Canvas");
}

int CanvasWidget::Create(int argc, const char* argv[]) {
    if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
    WidgetBase* parent = GetParent();
    if (parent && !parent->GetWidget()) {
        Debug("No parent for %s", GetName());
        return 0;
    }
    new Fl_Canvas(this, x, y, width, height, GetLabel());
    Fl_Canvas* c = FltkCanvas();
    if (!c || IsDestroyed()) return 0;
    c->callback(WidgetCallback, this);
    if (c->visible()) c->redraw();
    return GetWidget() != nullptr;
}

// ---- Subcommands ----------------------------------------------------------------------

namespace {

CanvasWidget* Widget(ClientData cd) { return static_cast<CanvasWidget*>(static_cast<WidgetBase*>(cd)); }

// Answers null once the widget is destroyed, so a command asks again after anything that may run a
// script instead of keeping the old pointer.
Fl_Canvas* CanvasOf(ClientData cd) {
    CanvasWidget* w = Widget(cd);
    return w && !w->IsDestroyed() ? w->FltkCanvas() : nullptr;
}

int InsertCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ErrorMessage(interp, MSG_INSUFFICIENT_ARGUMENTS, argv[0], argv[1]);
    return TCL_OK;
}

int NothingCommand(ClientData, Tcl_Interp*, int, const char*[]) { return TCL_OK; }

int RefusedCommand(ClientData, Tcl_Interp*, int, const char*[]) { return TCL_ERROR; }

int ReplaceCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 5) return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], argv[1]);
    return TCL_OK;
}

// load and save reach files: never from a safe interpreter.
int FileCheck(Tcl_Interp* interp, int argc, const char* argv[]) {
    if (IsSafeMode() || Tcl_IsSafe(interp)) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[1]);
    if (argc < 3) return ErrorMessage(interp, MSG_NO_FILE_NAME, argv[0], argv[1]);
    return TCL_OK;
}

int LoadCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (FileCheck(interp, argc, argv) != TCL_OK) return TCL_ERROR;
    FILE* file = std::fopen(argv[2], "r");
    if (!file) return ErrorMessage(interp, MSG_FILE_NOT_FOUND, argv[0], argv[2]);
    std::fclose(file);
    return TCL_OK;
}

// Whether the file could be written, without opening (and so truncating or
// creating) it: the file itself when it exists, else its folder.
bool CanWrite(const char* path) {
    struct stat info;
    if (stat(path, &info) == 0) return !S_ISDIR(info.st_mode) && access(path, W_OK) == 0;
    std::string folder = path;
    size_t slash = folder.find_last_of('/');
    // out.txt gives the current folder, /out.txt gives / and /tmp/out.txt gives /tmp. A slash at
    // position 0 has its own case because the text before it is empty.
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    return *path && access(folder.c_str(), W_OK) == 0;
}

int SaveCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (FileCheck(interp, argc, argv) != TCL_OK) return TCL_ERROR;
    if (!CanWrite(argv[2])) return ErrorMessage(interp, MSG_CANT_OPEN_OUTPUT, argv[0], argv[2]);
    return TCL_OK;
}

template <int Row> int CreateTypeCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Fl_Canvas* c = CanvasOf(cd);
    if (!c) return TCL_ERROR;
    // The new item belongs to this function until Add takes it, so the error returns after the
    // null test delete it. Options start at word 3, after the path, create and the type.
    Item* item = canvas::MakeItem(Row, Widget(cd));
    if (!item) return TCL_ERROR;
    // Configured first: an item never enters the list half made.
    if (argc > 3 && item->Configure(cd, interp, argc - 3, argv + 3) != TCL_OK) {
        delete item;
        return TCL_ERROR;
    }
    // A script run by the options (an option-database key) may have
    // destroyed the canvas.
    c = CanvasOf(cd);
    if (!c) {
        delete item;
        return TCL_ERROR;
    }
    std::string name = item->GetName();
    c->Add(item);
    return Return(interp, "%s", name.c_str());
}

// The number in a row is the one MakeItem gets, so this table and MakeItem must agree: line passes
// 5, text passes 7.
const CommandEntry create_types[] = {
    {"circle", CreateTypeCommand<0>, 1}, {"rectangle", CreateTypeCommand<1>, 1}, {"triangle", CreateTypeCommand<2>, 1},
    {"quadrangle", CreateTypeCommand<3>, 1}, {"arc", CreateTypeCommand<4>, 1},    {"line", CreateTypeCommand<5>, 1},
    {"image", CreateTypeCommand<6>, 1},  {"text", CreateTypeCommand<7>, 1},       {"point", CreateTypeCommand<8>, 1},
    {"curve", CreateTypeCommand<9>, 1},
};

int CreateCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ListCommands(interp, argv[1], create_types, TableSize(create_types));
    return ExecuteCommand(argv[2], create_types, TableSize(create_types), cd, interp, argc, argv);
}

// The item named by word 2 of an item subcommand, or none with the message.
Item* NamedItem(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) {
        ErrorMessage(interp, MSG_ITEM_NAME_REQUIRED, argv[0], argv[1]);
        return nullptr;
    }
    Fl_Canvas* c = CanvasOf(cd);
    Item* item = c ? c->Find(argv[2]) : nullptr;
    // A canvas already destroyed ends in the same message as an unknown name. A caller that gets
    // an item knows that there are at least three words, so its argc - 3 is not negative.
    if (!item) ErrorMessage(interp, MSG_ITEM_NOT_FOUND, argv[1], argv[2]);
    return item;
}

int ItemConfigureCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Item* item = NamedItem(cd, interp, argc, argv);
    if (!item) return TCL_ERROR;
    // Changed needs this to repaint the old place. After Configure the item is looked up again by
    // name and only its address is compared, since a script may have deleted it meanwhile.
    Bounds before = item->PaintBounds();
    int code = item->Configure(cd, interp, argc - 3, argv + 3);
    // Options before a rejected one stay applied: show them either way.
    if (Fl_Canvas* c = CanvasOf(cd))
        if (c->Find(argv[2]) == item) c->Changed(item, before);
    return code;
}

int ItemCGetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Item* item = NamedItem(cd, interp, argc, argv);
    if (!item) return TCL_ERROR;
    return item->CGet(cd, interp, argc - 3, argv + 3);
}

// A word's position is its case number in ItemListCommand: hidden is 3, and type, at 6, falls to
// the default case. Reordering the words means changing the switch too.
const char* const item_filters[] = {"all", "withtag", "disabled", "hidden", "visible", "withouttag", "type", ""};

int ItemListCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ListOptions(interp, argv[0], item_filters);
    if (argv[2][0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], argv[2]);
    int filter = FindOption(argv[2] + 1, item_filters);
    if (filter < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], argv[2]);
    const char* word = argc > 3 ? argv[3] : nullptr;
    Fl_Canvas* c = CanvasOf(cd);
    if (!c) return TCL_OK;
    // Without a type word no type matches.
    const int type = word ? canvas::GetItemType(word) : -2;
    Tcl_DString list;
    Tcl_DStringInit(&list);
    c->ForEach([&](Item* item) {
        bool take = false;
        switch (filter) {
        case 0:
            take = true;
            break;
        case 1:
            take = item->HasTag(word);
            break;
        case 2:
            take = item->IsDisabled();
            break;
        case 3:
            take = item->IsHidden();
            break;
        case 4:
            take = item->IsVisible();
            break;
        case 5:
            take = !item->HasTag(word);
            break;
        default:
            take = item->GetType() == type;
            break;
        }
        if (take) Tcl_DStringAppendElement(&list, item->GetName());
    });
    Tcl_AppendResult(interp, Tcl_DStringValue(&list), static_cast<char*>(nullptr));
    Tcl_DStringFree(&list);
    return TCL_OK;
}

int DeleteCommand(ClientData cd, Tcl_Interp*, int argc, const char* argv[]) {
    Fl_Canvas* c = CanvasOf(cd);
    if (!c) return TCL_OK;
    // A bare delete empties the whole canvas. With names given, an unknown one is passed over and
    // the answer is still TCL_OK.
    if (argc <= 2) {
        c->Flush(1);
        return TCL_OK;
    }
    // Each removed item repaints its own area; FLTK joins them into one draw.
    for (int i = 2; i < argc; ++i) c->Delete(argv[i], 1);
    return TCL_OK;
}

const CommandEntry canvas_commands[] = {
    {"configure,set,write:inscrire", WidgetBase::ConfigureCommand, 1},
    {"cget,get,read:lire", WidgetBase::CGetCommand, 1},
    {"insert", InsertCommand, 1},
    {"cut", NothingCommand, 1},
    {"copy", NothingCommand, 1},
    {"mark", RefusedCommand, 1},
    {"load", LoadCommand, 1},
    {"position", RefusedCommand, 1},
    {"replace", ReplaceCommand, 1},
    {"undo", RefusedCommand, 1},
    {"copycuts", RefusedCommand, 1},
    {"create", CreateCommand, 1},
    {"itemconfigure", ItemConfigureCommand, 1},
    {"itemcget", ItemCGetCommand, 1},
    {"itemlist", ItemListCommand, 1},
    {"itembind", CanvasItemBindCommand, 1},
    {"delete", DeleteCommand, 1},
    {"save", SaveCommand, 1},
};

}  // namespace

int CanvasWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, canvas_commands, TableSize(canvas_commands));
}

int CanvasCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // clientData must be the widget registry, as the cast does not check it. The lambda captures
    // nothing; interpreter, registry and path all reach it as arguments.
    return CreateWidget(static_cast<HashList<WidgetBase>*>(clientData), interp, argc, argv,
                        [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* path) -> WidgetBase* {
                            return new CanvasWidget(i, r, path);
                        });
}

}  // namespace brennic
