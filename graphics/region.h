// The Region widget: an invisible widget holding a list of hit regions
// (boxes and circles in the coordinates FLTK reports for the mouse). It
// draws nothing; for pointer events it remembers the first region that
// holds the pointer as the current one and lets the event through (0)
// inside a region, keeping it (1) everywhere else. Keyboard, focus and
// shortcut events always pass it by (0). It runs no bindings.
#pragma once
#include <FL/Fl_Widget.H>
#include <tcl.h>

#include <memory>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/widget.h"
#include "core/wrapper.h"

namespace brennic {

// One hit region. Fields: type (0 box, 1 circle), serial number, x and y
// (the box's top-left corner or the circle's centre), width (the box's width
// or the circle's radius), height, name ("box0", "circle1").
class TheRegion {
public:
    explicit TheRegion(int type);
    virtual ~TheRegion() = default;
    virtual int IsInside(int x, int y) const = 0;
    const char* GetName() const { return name_.c_str(); }

    // The process-wide counter behind the serial numbers.
    static int Counter();

    int type;
    int serial;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 1;

private:
    std::string name_;
};

// Edges included; computed in 64 bits.
class BoxRegion : public TheRegion {
public:
    BoxRegion() : TheRegion(0) {}
    int IsInside(int px, int py) const override;
};

// The rim included; computed in 64 bits.
class CircleRegion : public TheRegion {
public:
    CircleRegion() : TheRegion(1) {}
    int IsInside(int px, int py) const override;
};

// "box", "circle", "mask"; "unknown" for any other type.
const char* GetTypeName(int type);
// Whether the FLTK event is one that carries a pointer position.
bool IsPointerEvent(int event);

class RegionBox : public WidgetWrapper<Fl_Widget> {
public:
    RegionBox(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);
    void draw() override {}
    int handle(int event) override;

    void Add(TheRegion* region) { regions_.emplace_back(region); }
    TheRegion* Find(const char* name) const;
    // The current region is forgotten with the region it names.
    void Delete(const char* name);
    void Clear();
    TheRegion* IsInside(int x, int y) const;
    const std::vector<std::unique_ptr<TheRegion>>& GetRegionList() const { return regions_; }
    TheRegion* Current() const { return current_; }

private:
    std::vector<std::unique_ptr<TheRegion>> regions_;
    TheRegion* current_ = nullptr;
};

class RegionWidget : public WidgetBase {
public:
    RegionWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    RegionBox* Box() const { return static_cast<RegionBox*>(GetWidget()); }
};

int RegionWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
