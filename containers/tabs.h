// The tab widgets' shared parts and the Tabs command.
//
// WidgetLayout fits a container's children into an area by its fill flags
// (centre, stretch, align, fit); TabWidgetLayout adds the side of the tab
// strip and the tab-width rules (equal, fill, center). The pure rectangle
// and width arithmetic lives in free functions so that it can be checked on
// its own.
//
// TabsKind<F> is the widget object of every page container (Tabs, GelTabs,
// Wizard): it keeps the nine options of the tab widgets over its FLTK side F,
// a group with value() (the shown page) and value(page). The helpers
// ShownChild, SetShownChild, ChildAt and ListTabs work on any such F, with
// the child count read from the group every time: a container holds any
// number of pages, and a page that went is never looked at.
#pragma once
#include <tcl.h>

#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include <cstdlib>
#include <string>

#include "core/applicat.h"
#include "core/commands.h"
#include "core/debug.h"
#include "core/keywords.h"
#include "core/widgetpath.h"
#include "core/wrapper.h"
#include "fltk-additions/tabs.h"
#include "widgets/widgetkind.h"

namespace brennic {

// ---- Layout arithmetic ---------------------------------------------------------

struct LayoutRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const LayoutRect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// Fill flags.
enum FillFlag : unsigned {
    FILL_NONE = 0,
    FILL_CENTER = 1,
    FILL_HORIZONTAL = 2,
    FILL_VERTICAL = 4,
    FILL_LEFT = 8,
    FILL_RIGHT = 16,
    FILL_TOP = 32,
    FILL_BOTTOM = 64,
    FILL_FIT = 128,
};
// Tab layout flags.
enum TabsLayoutFlag : int { TABS_NONE = 0, TABS_EQUAL = 1, TABS_FILL = 2, TABS_CENTER = 4 };

// The fill flags of a comma-separated list of fill-method names ("none",
// "center,centered", "horizontal,x", "vertical,y", "left", "right", "top",
// "bottom", "fill,both,fit"); unknown words add nothing.
unsigned FillMethod(const char* names);
// The first name of every set flag, in table order, joined by ","; "none".
std::string FillMethodName(unsigned flags);
// "equal", "fill" and "center" add their flags, "none" clears what came
// before; other words are ignored.
int GetTabsLayout(const char* names);
// "none", or the names of the set flags joined by ",".
std::string TabsLayoutName(int flags);
// 0 for "new" (any case), 1 for anything else; and back.
int GetTabStyle(const char* text);
const char* GetTabStyleName(int type);

// A child's rectangle after the fill flags, step by step in table order.
LayoutRect AdjustRect(unsigned flags, LayoutRect child, LayoutRect area);
// The same, then the page moved off the tab strip: with tabs below a page
// not at the area's top goes there; with tabs on top a page at the top goes
// `strip` pixels down.
LayoutRect AdjustTabRect(unsigned flags, bool tabsBelow, int strip, LayoutRect child, LayoutRect area);
// The tab-width rules over the n tabs of a strip W wide. p[0..n] and
// wp[0..n-1] hold the plain layout on entry; `widest` is the widest label.
void ApplyTabsLayout(int flags, int W, int n, int widest, int* p, int* wp);

// ---- Layout mix-ins ----------------------------------------------------------

class WidgetLayout {
public:
    virtual ~WidgetLayout() = default;
    // Adjusts each of the children into the area; answers the count.
    virtual int ComputeLayout(Fl_Widget* const* children, int count, int x, int y, int w, int h);
    unsigned AutoLayout() const { return fill_; }
    void AutoLayout(const char* names) { fill_ = FillMethod(names); }
    void AutoLayout(unsigned flags) { fill_ = flags; }

protected:
    // Moves and sizes one child (through its virtual resize) by the flags.
    void AdjustChild(Fl_Widget* child, int x, int y, int w, int h);

private:
    unsigned fill_ = 0;
};

class TabWidgetLayout : public WidgetLayout {
public:
    // The height of the tab strip the layout keeps free.
    static constexpr int kStrip = 20;
    int ComputeLayout(Fl_Widget* const* children, int count, int x, int y, int w, int h) override;
    int TabsBelowChildren() const { return below_; }
    void TabsBelowChildren(int flag) { below_ = flag; }
    std::string TabsLayout() const { return TabsLayoutName(layout_); }
    void TabsLayout(const char* names) { layout_ = GetTabsLayout(names); }
    int TabsLayoutFlags() const { return layout_; }
    bool TabsEqual() const { return layout_ & TABS_EQUAL; }
    bool TabsFill() const { return layout_ & TABS_FILL; }
    bool TabsCenter() const { return layout_ & TABS_CENTER; }

protected:
    int below_ = 1;
    int layout_ = 0;
};

// ---- The Tabs FLTK side --------------------------------------------------------

// The package's tab group with the layout mix-in: widened, centred or equal
// tabs, and the tab under the mouse drawn highlighted.
class Tabs : public fltkx::TabGroup, public TabWidgetLayout {
public:
    Tabs(int x, int y, int w, int h, const char* label = nullptr);
    int tab_positions(int* p, int* wp) override;
    void draw_tab(int x1, int x2, int W, int H, Fl_Widget* o, int place) override;
    int handle(int event) override;
    int HoveredTab() const { return hovered_; }

protected:
    void draw() override;

private:
    // The index of the tab under the point, or -1.
    int TabAt(int ex, int ey);
    int tabWidth_ = 0;
    int hovered_ = -1;
};

using TabsSide = WidgetWrapper<Tabs>;

// ---- Pages of any tab container ------------------------------------------------

// The 1-based position of the shown page, -1 when there is none.
template <class G> int ShownChild(G& g) {
    Fl_Widget* v = g.value();
    if (!v) return -1;
    int i = g.find(v);
    return i < g.children() ? i + 1 : -1;
}

// Shows page `index` (from 1). Nothing happens without pages; an index out
// of range is reported through the debug output. True when a page was shown.
template <class G> bool SetShownChild(G& g, const char* path, int index) {
    int n = g.children();
    if (n == 0) return false;
    if (index < 1 || index > n) {
        Debug("%s : Invalid index %d ignored!", path, index);
        return false;
    }
    g.value(g.child(index - 1));
    return true;
}

// The page of an index: 0 the shown page, else 1..children; none (with the
// debug message) outside that range.
template <class G> Fl_Widget* ChildAt(G& g, int index, const char* path, bool forName) {
    if (index == 0) return g.value();
    if (index < 1 || index > g.children()) {
        if (forName)
            Debug("%s:%d %s Child index %d is invalid!", "ChildName", 103, path, index);
        else
            Debug("%s Child index %d is invalid!", path, index);
        return nullptr;
    }
    return g.child(index - 1);
}

inline const char* LabelOf(const Fl_Widget* w) { return (w && w->label()) ? w->label() : ""; }
// A text put into a cget answer buffer, answered from there.
inline const char* Answer(DynamicString& out, const std::string& text) {
    out.Clear();
    out.AppendString(text.c_str());
    return out.GetText();
}

// The labels of every page, joined by single blanks, as literal text.
std::string ListTabs(Fl_Group& g);
// The path of the widget whose FLTK widget is the page, "" when none.
std::string PagePath(WidgetBase* owner, Fl_Widget* page);

// ---- The widget object ---------------------------------------------------------

// The rows of the nine options, in order.
enum TabOptionEntry { TAB_ACTIVE, TAB_COUNT, TAB_AUTO, TAB_LIST, TAB_ACTIVELABEL, TAB_BELOW, TAB_STYLE, TAB_LAYOUT, TAB_ACTIVENAME };

// The option rows every tab container reads the same way.
template <class F> struct TabRows {
    static void Active(F& g, const char* t) { SetShownChild(g, PathOf(g), atoi(t)); }
    static const char* ReadActive(F& g, DynamicString& r) { return r.Set("%d", ShownChild(g)); }
    static const char* ReadCount(F& g, DynamicString& r) { return r.Set("%d", g.children()); }
    static void Auto(F& g, const char* t) { g.AutoLayout(BoolValue(t) ? unsigned(FILL_FIT) : unsigned(FILL_NONE)); }
    static const char* ReadAuto(F& g, DynamicString& r) {
        return Answer(r, FillMethodName(g.AutoLayout()));
    }
    static const char* ReadList(F& g, DynamicString& r) {
        return Answer(r, ListTabs(g));
    }
    static const char* ReadActiveLabel(F& g, DynamicString& r) {
        return Answer(r, LabelOf(ChildAt(g, 0, PathOf(g), false)));
    }
    static void SetBelow(F& g, const char* t) { g.TabsBelowChildren(BoolValue(t)); }
    static const char* ReadTabsBelow(F& g, DynamicString&) { return BooleanName(g.TabsBelowChildren()); }
    static const char* ReadActiveName(F& g, DynamicString& r) {
        return Answer(r, PagePath(g.GetOwner(), ChildAt(g, 0, PathOf(g), true)));
    }
    static const char* Empty(F&, DynamicString&) { return ""; }
    static const char* PathOf(F& g) { return g.GetOwner() ? g.GetOwner()->GetName() : ""; }
};

// The option names, shared by the rows tables of every tab container.
inline constexpr const char* kTabActiveNames = "active,activetab,value,child,activechild";
inline constexpr const char* kTabCountNames = "count,children,tabs";
inline constexpr const char* kTabAutoNames = "auto,autolayout";
inline constexpr const char* kTabListNames = "list,listtabs,tablist";
inline constexpr const char* kTabActiveLabelNames = "activelabel,activechildlabel";
inline constexpr const char* kTabBelowNames = "tabsbelow,below";
inline constexpr const char* kTabStyleNames = "tabstyle";
inline constexpr const char* kTabLayoutNames = "tabslayout,tl";
inline constexpr const char* kTabActiveNameNames = "activename,activechildname";

template <class F> class TabsKind : public WidgetKind<F> {
public:
    // A container with an empty label, 300 x 220 by default, at least 1 x 1.
    TabsKind(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, CommandProc proc,
             const KindOption<F>* rows)
        : WidgetKind<F>(interp, registry, path, proc, rows) {
        this->SetContainer(1);
        GetDefaultWidgetValues(this->x, this->y, this->width, this->height);
        this->width = 300;
        this->height = 220;
        this->minWidth = 1;
        this->minHeight = 1;
        this->SetLabel("%s", "");
    }
};

// The subcommands "which" and "tablabel" of the tab notebooks over F.
template <class F> int WhichTabCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);
template <class F> int TabLabelCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

// The Tabs widget: class "Tabs".
class TabsWidget : public TabsKind<TabsSide> {
public:
    TabsWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

int TabsWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

// ---- Subcommands shared by Tabs and GelTabs -------------------------------------

template <class F> int WhichTabCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    auto* widget = static_cast<WidgetKind<F>*>(static_cast<WidgetBase*>(clientData));
    F* g = widget->Fltk();
    if (!g) return TCL_OK;
    std::string answer;
    for (int a = 2; a < argc; ++a) {
        for (int i = 0; i < g->children(); ++i) {
            if (std::string(LabelOf(g->child(i))) != argv[a]) continue;
            if (!answer.empty()) answer += ' ';
            answer += std::to_string(i + 1);
        }
    }
    Tcl_AppendResult(interp, answer.c_str(), static_cast<char*>(nullptr));
    return TCL_OK;
}

template <class F> int TabLabelCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    auto* widget = static_cast<WidgetKind<F>*>(static_cast<WidgetBase*>(clientData));
    F* g = widget->Fltk();
    if (!g) return TCL_OK;
    std::string answer;
    for (int a = 2; a < argc; ++a) {
        if (a > 2) answer += ' ';
        answer += LabelOf(ChildAt(*g, atoi(argv[a]), widget->GetName(), false));
    }
    Tcl_AppendResult(interp, answer.c_str(), static_cast<char*>(nullptr));
    return TCL_OK;
}

}  // namespace brennic
