// The Region command, its widgets and their regions.
#include "graphics/region.h"

#include <FL/Fl.H>

#include <cstdint>
#include <cstring>

#include "core/applicat.h"
#include "core/dstrings.h"
#include "core/message.h"
#include "graphics/overlay.h"

namespace brennic {

namespace {

int counter = 0;

const char* const type_names[] = {"box", "circle", "mask", ""};
const char* const region_options[] = {"x", "y", "width,w:largeur", "height,h:longeur", "radius,r", ""};

}  // namespace

int TheRegion::Counter() { return counter; }

TheRegion::TheRegion(int t) : type(t), serial(counter++) {
    name_ = std::string(GetTypeName(t)) + std::to_string(serial);
}

int BoxRegion::IsInside(int px, int py) const {
    int64_t dx = int64_t(px) - x, dy = int64_t(py) - y;
    return dx >= 0 && dx <= width && dy >= 0 && dy <= height;
}

int CircleRegion::IsInside(int px, int py) const {
    // The squares of differences of two ints need up to 64 bits each.
    __extension__ typedef __int128 Wide;
    Wide dx = Wide(px) - x, dy = Wide(py) - y;
    return dx * dx + dy * dy <= Wide(width) * width;
}

const char* GetTypeName(int type) { return type >= 0 && type <= 2 ? type_names[type] : "unknown"; }

bool IsPointerEvent(int event) {
    switch (event) {
    case FL_PUSH:       // 1
    case FL_RELEASE:    // 2
    case FL_ENTER:      // 3
    case FL_LEAVE:      // 4
    case FL_DRAG:       // 5
    case FL_MOVE:       // 11
    case FL_MOUSEWHEEL: // 19
    case FL_DND_ENTER:  // 20
    case FL_DND_DRAG:   // 21
    case FL_DND_LEAVE:  // 22
    case FL_DND_RELEASE: // 23
        return true;
    default:
        return false;
    }
}

// ---- FLTK side ----------------------------------------------------------------

RegionBox::RegionBox(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : WidgetWrapper<Fl_Widget>(owner, x, y, w, h, label) {}

int RegionBox::handle(int event) {
    Fl_Widget::handle(event);
    if (!IsPointerEvent(event)) return 0;
    current_ = IsInside(Fl::event_x(), Fl::event_y());
    return current_ ? 0 : 1;
}

TheRegion* RegionBox::Find(const char* name) const {
    for (auto& r : regions_)
        if (name && strcmp(r->GetName(), name) == 0) return r.get();
    return nullptr;
}

void RegionBox::Delete(const char* name) {
    for (auto it = regions_.begin(); it != regions_.end(); ++it) {
        if (strcmp((*it)->GetName(), name) != 0) continue;
        if (current_ == it->get()) current_ = nullptr;
        regions_.erase(it);
        return;
    }
}

void RegionBox::Clear() {
    current_ = nullptr;
    regions_.clear();
}

TheRegion* RegionBox::IsInside(int x, int y) const {
    for (auto& r : regions_)
        if (r->IsInside(x, y)) return r.get();
    return nullptr;
}

// ---- Widget object --------------------------------------------------------------

RegionWidget::RegionWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetBase(interp, registry, path, RegionWidgetCommand) {
    GetDefaultWidgetValues(x, y, width, height);
    width = 320;
    height = 240;
    minWidth = 1;
    minHeight = 1;
    resizable = "1";
    SetLabel("%s", "");
    SetClass("Region");
}

int RegionWidget::Create(int argc, const char* argv[]) {
    if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
    new RegionBox(this, x, y, width, height, GetLabel());
    RegionBox* box = Box();
    if (!box || IsDestroyed()) return 0;
    if (box->visible()) box->redraw();
    return GetWidget() != nullptr;
}

// ---- Subcommands -----------------------------------------------------------------

namespace {

RegionBox* BoxOf(ClientData cd) {
    auto* widget = static_cast<RegionWidget*>(static_cast<WidgetBase*>(cd));
    return widget ? widget->Box() : nullptr;
}

int* Field(TheRegion& r, int row) {
    switch (row) {
    case 0: return &r.x;
    case 1: return &r.y;
    case 2: return &r.width;
    case 3: return &r.height;
    case 4: return &r.width;
    default: return nullptr;
    }
}

// Pairs from argv[first]; none lists the options.
int ConfigureRegion(Tcl_Interp* interp, TheRegion& region, int first, int argc, const char* argv[]) {
    if (first >= argc) return ListOptions(interp, argv[0], region_options);
    for (int i = first; i < argc; i += 2) {
        const char* word = argv[i];
        if (i + 1 >= argc) return Error(interp, "%s: Option %s requires a value!", argv[0], word);
        if (word[0] != '-') return Error(interp, "%s: Invalid command format at %s", argv[0], word);
        int* field = Field(region, FindOption(word + 1, region_options));
        if (!field) return Error(interp, "%s: Option %s is not supported!", argv[0], word);
        *field = IntegerValue(argv[i + 1]);
    }
    return TCL_OK;
}

int QueryRegion(Tcl_Interp* interp, TheRegion& region, int first, int argc, const char* argv[]) {
    if (first >= argc) return ListOptions(interp, argv[0], region_options);
    DynamicString values;
    for (int i = first; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-') return Error(interp, "%s: Invalid command format at %s", argv[0], word);
        int* field = Field(region, FindOption(word + 1, region_options));
        if (!field) return Error(interp, "%s: Option %s is not supported!", argv[0], word);
        values.Add("%d", *field);
    }
    return values.AppendResult(interp);
}

int Add(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    RegionBox* box = BoxOf(cd);
    if (!box) return TCL_OK;
    if (argc < 3) return ListOptions(interp, argv[0], type_names);
    std::unique_ptr<TheRegion> region;
    switch (FindOption(argv[2], type_names)) {
    case 0: region = std::make_unique<BoxRegion>(); break;
    case 1: region = std::make_unique<CircleRegion>(); break;
    default: return Error(interp, "%s: TheRegion type %s is not supported!", argv[0], argv[2]);
    }
    if (argc > 3 && ConfigureRegion(interp, *region, 3, argc, argv) != TCL_OK) return TCL_ERROR;
    std::string name(region->GetName());
    box->Add(region.release());
    return Return(interp, "%s", name.c_str());
}

int Delete(ClientData cd, Tcl_Interp*, int argc, const char* argv[]) {
    RegionBox* box = BoxOf(cd);
    if (!box) return TCL_OK;
    if (argc <= 2)
        box->Clear();
    else
        for (int i = 2; i < argc; ++i) box->Delete(argv[i]);
    return TCL_OK;
}

TheRegion* Named(Tcl_Interp* interp, RegionBox* box, int argc, const char* argv[]) {
    if (argc < 3) {
        Error(interp, "%s: A region identifier is required!", argv[0]);
        return nullptr;
    }
    TheRegion* region = box->Find(argv[2]);
    if (!region) Error(interp, "%s: TheRegion %s does not exist!", argv[0], argv[2]);
    return region;
}

int ItemCGet(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    RegionBox* box = BoxOf(cd);
    if (!box) return TCL_OK;
    TheRegion* region = Named(interp, box, argc, argv);
    return region ? QueryRegion(interp, *region, 3, argc, argv) : TCL_ERROR;
}

int ItemConfigure(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    RegionBox* box = BoxOf(cd);
    if (!box) return TCL_OK;
    TheRegion* region = Named(interp, box, argc, argv);
    return region ? ConfigureRegion(interp, *region, 3, argc, argv) : TCL_ERROR;
}

int Listing(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    RegionBox* box = BoxOf(cd);
    if (!box) return TCL_OK;
    DynamicString names;
    for (auto& r : box->GetRegionList()) names.AddString(r->GetName());
    return names.SetResult(interp);
}

const CommandEntry region_commands[] = {
    {"configure,set,write:inscrire", WidgetBase::ConfigureCommand, 1},
    {"cget,get,read:lire", WidgetBase::CGetCommand, 1},
    {"add:ajouter", Add, 1},
    {"delete:enlever", Delete, 1},
    {"itemcget", ItemCGet, 1},
    {"itemconfigure", ItemConfigure, 1},
    {"list:liste", Listing, 1},
};

}  // namespace

int RegionWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, region_commands, TableSize(region_commands));
}

int RegionCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateWidget(static_cast<HashList<WidgetBase>*>(clientData), interp, argc, argv,
                        [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* path) -> WidgetBase* {
                            return new RegionWidget(i, r, path);
                        });
}

}  // namespace brennic
