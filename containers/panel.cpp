// The Panel command.
#include "containers/panel.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "containers/tabs.h"
#include "containers/tile.h"
#include "core/brennic.h"
#include "core/callback.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "core/widgetpath.h"
#include "events/values.h"
#include "lists/listkit.h"

namespace brennic {

// ---- Tabs --------------------------------------------------------------------------

TabButton::TabButton(Panel* panel, Fl_Widget* page, int x, int y, int w, int h, const char* label)
    : Fl_User_Button(x, y, w, h), page_(page), panel_(panel) {
    SetLabel(label);
    labelsize(panel->labelsize());
    labelfont(panel->labelfont());
    labeltype(panel->labeltype());
    labelcolor(panel->labelcolor());
    color(panel->tabColor);
    selection_color(panel->tabSelectionColor);
    // The panel travels as the callback's data, so this link has to be cut, along with the tab's
    // own pointer, when a tab outlives its place in the strip; HandleDeletions() does both.
    callback(Panel::button_callback, panel);
}

void TabButton::SetLabel(const char* text) {
    // The text is kept apart from FLTK's label because SetImage() may clear that one;
    // UpdateTabConfiguration() puts the label back from the kept text.
    label_ = text ? text : "";
    copy_label(label_.c_str());
}

void TabButton::Tooltip(const char* text) {
    tooltip_ = text ? text : "";
    // FLTK keeps the pointer: it is set again with every new text.
    tooltip(tooltip_.empty() ? nullptr : tooltip_.c_str());
}

void TabButton::SetImage(const char* name) {
    imageName_ = name ? name : "";
    image_.SetFileName(imageName_.c_str());
    // An empty name drops the picture: draw() tests the name before it looks at the image.
    if (imageName_.empty()) return;
    image_.LoadAnImage(nullptr, 1);
    // An alignment of 0 is FL_ALIGN_CENTER, which also puts the text inside the button, over the
    // picture. A later SetLabel() brings the text back, so callers that want both set the image
    // first.
    if (align() == 0 || (align() & FL_ALIGN_INSIDE)) label(nullptr);
}

int TabButton::handle(int event) {
    if (panel_ && event == FL_ENTER)
        panel_->Hovered(this, true);
    else if (panel_ && event == FL_LEAVE)
        panel_->Hovered(this, false);
    redraw();
    // The callback may destroy the panel (FLTK deletes it after the event).
    return Fl_User_Button::handle(event);
}

void TabButton::draw() {
    if (!imageName_.empty() && image_.HasImage()) {
        int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), ch = ClientHeight();
        int iw = image_.GetWidth(), ih = image_.GetHeight();
        int ix = cx, iy = cy;
        // The offset may be negative: a picture 90 wide in a client area of 70 starts 10 pixels to
        // the left of it, and the clip below cuts both ends.
        if (centered_) {
            ix += (cw - iw) / 2;
            iy += (ch - ih) / 2;
        }
        // The background is painted only where the picture leaves some of the client area bare.
        // After the first drawing box() is what FrameFromBox() answered, hence the way back
        // through BoxFromFrame().
        if (ix > cx || iy > cy || ix + iw < cx + cw || iy + ih < cy + ch) draw_box(BoxFromFrame(box()), color());
        if (cw > 0 && ch > 0) {
            fl_push_clip(cx, cy, cw, ch);
            image_.Draw(ix, iy, 0);
            fl_pop_clip();
        }
        box(FrameFromBox(box()));
        align(GetAlignment("bottom,center,inside"));
    }
    Fl_User_Button::draw();
}

// ---- The panel -------------------------------------------------------------------------

Panel::Panel(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : GroupBase(owner, x, y, w, h, label) {
    Fl_Group* saved = Fl_Group::current();
    // With no current group the new parts do not attach themselves to whatever group is open. They
    // are then inserted by hand, the strip as child 0 and the holder as child 1; HandleAdditions()
    // takes every child from index 2 on for a new page, so this order must hold.
    Fl_Group::current(nullptr);
    strip_ = new TabList(x, y, 0, h);
    holder_ = new PageHolder(x, y, w, h, label);
    Fl_Group::current(saved);
    insert(*strip_, 0);
    insert(*holder_, 1);
    end();
    // The padding given while the panel was attached belongs to the pages.
    holder_->padx(WidgetExtensions::padx());
    holder_->pady(WidgetExtensions::pady());
    AutoLayout(1);
}

void Panel::padx(int v) {
    // Before the holder exists the value waits in WidgetExtensions, from where the constructor
    // hands it on.
    if (holder_)
        holder_->padx(v);
    else
        WidgetExtensions::padx(v);
}
int Panel::padx() const { return holder_ ? holder_->padx() : WidgetExtensions::padx(); }
void Panel::pady(int v) {
    if (holder_)
        holder_->pady(v);
    else
        WidgetExtensions::pady(v);
}
int Panel::pady() const { return holder_ ? holder_->pady() : WidgetExtensions::pady(); }

void Panel::SetImage(const char* name, int kind) {
    // Only the name is stored. Tabs made later load it in HandleAdditions(), those already there
    // when UpdateTabConfiguration() runs; other kinds of image are ignored.
    if (kind == IMAGE_UP) tabImage_ = name ? name : "";
}

TabButton* Panel::Tab(int i) const {
    // The cast relies on the strip holding nothing but TabButtons. Any index out of range, -1 from
    // TabOf() included, gives null, so the two calls can be chained.
    return (i >= 0 && i < strip_->children()) ? static_cast<TabButton*>(strip_->child(i)) : nullptr;
}

// Pages are compared by address and not looked into. A page gets its tab at the first draw after
// it was added; until then the answer is -1.
int Panel::TabOf(const Fl_Widget* page) const {
    if (!page) return -1;
    for (int i = 0; i < strip_->children(); ++i)
        if (Tab(i)->Page() == page) return i;
    return -1;
}

int Panel::TabWidth() {
    // A width of 0 asks for an automatic one: 70 for a column of tabs, or for a row a share of the
    // client width that depends on the number of tabs. A negative setting counts as 0 pixels.
    if (tabWidth_) return std::max(0, tabWidth_);
    if (vertical_) return 70;
    return std::max(0, rounded(ClientWidth(), TabCount()));
}

int Panel::TabHeight() {
    // The mirror of TabWidth(): here a row has the plain value, 20, and a column shares the
    // height. With the default options the tabs are thus 70 wide and fill the height of the panel.
    if (tabHeight_) return std::max(0, tabHeight_);
    if (!vertical_) return 20;
    return std::max(0, rounded(ClientHeight(), TabCount()));
}

int Panel::ShownPage() { return ShownChild(*holder_); }

bool Panel::ShowPage(int index) {
    // Pages count from 1 here and selected_ counts from 0. An index out of range changes nothing,
    // and the false answer keeps SetTableOption() from firing the callback.
    if (index < 1 || index > PageCount()) return false;
    holder_->value(holder_->child(index - 1));
    // The strip shows the tab of the page shown.
    if (index - 1 < TabCount()) selected_ = index - 1;
    redraw();
    return true;
}

std::string Panel::ListLabels() const {
    std::string out;
    for (int i = 0; i < strip_->children(); ++i) {
        if (i) out += ' ';
        out += Tab(i)->Label();
    }
    return out;
}

void Panel::AutoLayout(int on) {
    autoLayout_ = on ? 1 : 0;
    // This writes the same setting of the holder as ChildLayout() does, so the later call wins;
    // ChildLayout() leaves autoLayout_ as it was.
    holder_->AutoLayout(on ? unsigned(FILL_FIT) : unsigned(FILL_NONE));
}

void Panel::ChildLayout(const char* names) { holder_->AutoLayout(names ? names : ""); }
std::string Panel::ChildLayout() const { return FillMethodName(holder_->AutoLayout()); }

void Panel::RadioButtons(int on) {
    radio_ = on ? 1 : 0;
    // This changes the tabs that exist now; HandleAdditions() gives later ones their type from
    // radio_.
    for (int i = 0; i < TabCount(); ++i) {
        Tab(i)->type(radio_ ? FL_RADIO_BUTTON : FL_NORMAL_BUTTON);
        Tab(i)->value(radio_ && i == selected_ ? 1 : 0);
    }
}

void Panel::Hovered(TabButton* tab, bool inside) {
    int i = strip_->find(tab);
    // Fl_Group::find() answers the number of children for a widget it does not hold, so this drops
    // events from a tab already taken out of the strip.
    if (i >= TabCount()) return;
    hovered_ = inside ? i : -1;
    // The colour changes at once, and hovered_ makes UpdateRendition() choose the same one at the
    // next draw. Leaving the tab gives back the selection colour or the plain one.
    tab->color(inside ? tabHighlightColor : (i == selected_ ? tabSelectionColor : tabColor));
}

bool Panel::HandleDeletions() {
    if (TabCount() == PageCount()) {
        // Same numbers: only a page deleted and another added in one go
        // leaves a tab whose page went.
        bool gone = false;
        // Tab i belongs to page i: HandleAdditions() appends both in the same order, so a mismatch
        // at any place shows that the pages changed.
        for (int i = 0; i < TabCount() && !gone; ++i) gone = Tab(i)->Page() != holder_->child(i);
        if (!gone) return false;
    }
    const bool empty = PageCount() == 0;
    std::vector<TabButton*> stale;
    for (int i = 0; i < TabCount(); ++i) {
        Fl_Widget* page = Tab(i)->Page();
        // The page may already be destroyed. find() compares addresses only, so the stale pointer
        // is not followed.
        if (empty || !page || holder_->find(page) >= holder_->children()) {
            // The tabs are collected first and removed afterwards, as removing one here would
            // shift the indexes of those still to be checked.
            stale.push_back(Tab(i));
            if (i == selected_) selected_ = -1;
        }
    }
    for (TabButton* tab : stale) {
        strip_->remove(tab);
        hovered_ = -1;
        // Fl::delete_widget() deletes later, from the event loop. Until then the tab still exists,
        // so it must no longer reach the panel through its pointer or its callback.
        tab->ForgetPanel();
        tab->callback(NoCallback);
        Fl::delete_widget(tab);
    }
    // -1 marks that the selected tab itself went. In that case, or when the index lies past the
    // remaining tabs, the first tab is taken.
    if (selected_ < 0 || empty) selected_ = 0;
    if (selected_ >= TabCount()) selected_ = 0;
    return !stale.empty();
}

bool Panel::HandleAdditions() {
    if (children() <= 2) return false;
    // A copy, because holder_->add() below takes each page out of the panel and so changes the
    // array being walked.
    std::vector<Fl_Widget*> pages(array() + 2, array() + children());
    Fl_Group* saved = Fl_Group::current();
    Fl_Group::current(nullptr);
    for (Fl_Widget* page : pages) {
        page->position(holder_->x(), holder_->y());
        int n = TabCount();
        // The place is provisional: it fits a column, and UpdateRendition() moves the tabs later
        // in the same draw, once Layout() has placed the strip.
        auto* tab = new TabButton(this, page, strip_->x(), strip_->y() + n * TabHeight(), TabWidth(), TabHeight(),
                                  page->label());
        strip_->add(tab);
        if (TabCount() == 1) selected_ = 0;
        tab->SetDrawing(drawing_.c_str());
        tab->type(radio_ ? FL_RADIO_BUTTON : FL_NORMAL_BUTTON);
        // The tip moves from the page to its tab. The tab keeps its own copy of the text, so the
        // page's pointer can be cleared right after.
        tab->Tooltip(page->tooltip());
        page->tooltip(nullptr);
        if (!tabImage_.empty()) tab->SetImage(tabImage_.c_str());
        tab->SetLabel(page->label());
    }
    Fl_Group::current(saved);
    // Adding a page to the holder removes it from the panel, which leaves just the strip and the
    // holder for the next call to find.
    for (Fl_Widget* page : pages) holder_->add(page);
    if (radio_ && Tab(selected_)) Tab(selected_)->value(1);
    return true;
}

bool Panel::Layout() {
    int cx = ClientX(), cy = ClientY(), cw = std::max(0, ClientWidth()), ch = std::max(0, ClientHeight());
    // Holding the tabs to the client area keeps the holder's size from going below 0 when the
    // panel is smaller than a tab.
    int tw = std::min(TabWidth(), cw), th = std::min(TabHeight(), ch);
    int sx = cx, sy = cy, sw, sh, px = cx, py = cy, pw, ph;
    if (vertical_) {
        // A client area of 320 by 240 with tabs 70 wide gives a strip of 70 and a holder of 250.
        // With the tabs on the left the holder starts at 70, otherwise the strip starts at 250.
        sw = tw;
        sh = ch;
        pw = cw - tw;
        ph = ch;
        if (leftOrTop_)
            px = cx + tw;
        else
            sx = cx + cw - tw;
    } else {
        sw = cw;
        sh = th;
        pw = cw;
        ph = ch - th;
        if (leftOrTop_)
            py = cy + th;
        else
            sy = cy + ch - th;
    }
    // Both parts are placed whenever any of their geometry changed.
    bool changed = false;
    // The comparison matters beyond saving work: draw() asks for another draw whenever this
    // answers true, so answering true without a change would redraw the panel without end.
    if (strip_->x() != sx || strip_->y() != sy || strip_->w() != sw || strip_->h() != sh) {
        strip_->resize(sx, sy, sw, sh);
        changed = true;
    }
    if (holder_->x() != px || holder_->y() != py || holder_->w() != pw || holder_->h() != ph) {
        holder_->resize(px, py, pw, ph);
        changed = true;
    }
    return changed;
}

bool Panel::UpdateRendition() {
    bool changed = false;
    int tw = TabWidth(), th = TabHeight();
    for (int i = 0; i < TabCount(); ++i) {
        TabButton* tab = Tab(i);
        int x = vertical_ ? strip_->x() : strip_->x() + i * tw;
        int y = vertical_ ? strip_->y() + i * th : strip_->y();
        // The tab under the pointer comes before the selected one, and that before the rest, as in
        // Hovered().
        Fl_Color c = i == hovered_ ? tabHighlightColor : (i == selected_ ? tabSelectionColor : tabColor);
        // As in Layout(), the answer is true only for a real difference, so that drawing comes to
        // rest.
        if (tab->x() != x || tab->y() != y || tab->w() != tw || tab->h() != th || tab->color() != c ||
            tab->selection_color() != tabHighlightColor) {
            tab->resize(x, y, tw, th);
            tab->color(c);
            tab->selection_color(tabHighlightColor);
            changed = true;
        }
    }
    return changed;
}

void Panel::UpdateTabConfiguration() {
    for (int i = 0; i < TabCount(); ++i) {
        TabButton* tab = Tab(i);
        // Settings of the panel replace those given to single tabs with itemconfigure, such as a
        // font or a text colour.
        tab->labelfont(labelfont());
        tab->labelsize(labelsize());
        tab->labeltype(labeltype());
        tab->labelcolor(labelcolor());
        tab->selection_color(selection_color());
        tab->color(tabColor);
        if (!tabImage_.empty()) tab->SetImage(tabImage_.c_str());
        // SetImage() may just have cleared the visible label, so the kept text is set again after
        // it.
        tab->SetLabel(tab->Label());
        tab->SetDrawing(drawing_.c_str());
    }
}

// The pending timeout holds a bare pointer to the panel and would call redraw() on a destroyed
// one.
Panel::~Panel() { Fl::remove_timeout(RedrawLater, this); }

void Panel::RedrawLater(void* panel) { static_cast<Panel*>(panel)->redraw(); }

void Panel::draw() {
    // Each step runs; any change is drawn whole.
    bool changed = HandleDeletions();
    changed = HandleAdditions() || changed;
    changed = Layout() || changed;
    changed = UpdateRendition() || changed;
    if (changed) {
        // This pass may show only the part that asked for it: the whole
        // panel follows right after.
        damage(FL_DAMAGE_ALL);
        // Removing first leaves at most one timeout pending. A plain redraw() would be lost here,
        // since FLTK clears a widget's damage once its draw is over; the timeout runs after that.
        Fl::remove_timeout(RedrawLater, this);
        Fl::add_timeout(0.0, RedrawLater, this);
    }
    WidgetTreeGuard lock;
    Fl_Group::draw();
}

void Panel::button_callback(Fl_Widget* w, void* data) {
    auto* panel = static_cast<Panel*>(data);
    auto* tab = static_cast<TabButton*>(w);
    if (!panel || !panel->GetOwner()) return;
    int i = panel->strip_->find(tab);
    if (i >= panel->TabCount()) return;
    // The old tab is reset before the new one is coloured, so a click on the tab already selected
    // still leaves it in the selection colour.
    if (TabButton* previous = panel->Tab(panel->selected_)) previous->color(panel->tabColor);
    panel->selected_ = i;
    tab->color(panel->tabSelectionColor);
    // The page is switched before the callback runs, so a script that asks for the value there
    // gets the new page.
    if (i < panel->PageCount()) panel->holder_->value(panel->holder_->child(i));
    Fl_Widget_Tracker self(panel);
    panel->do_callback();
    // The script may have destroyed the panel.
    if (self.deleted() || !panel->GetOwner()) return;
    panel->redraw();
}

// ---- Options ---------------------------------------------------------------------------

namespace {

using Side = Panel;

// The order must match the rows of panel_options: SetTableOption() compares the index of a row
// with VALUE.
enum Entry {
    VALUE, COUNT, AUTOLAYOUT, TABSONLEFT, TABWIDTH, TABHEIGHT, TABCOLOR, TABHIGHLIGHT, TABSELECTION, ORIENTATION,
    DRAWING, RADIO, LIST, ACTIVELABEL, ACTIVENAME, CHILDLAYOUT
};

const char* TabLabel(Side& p, Fl_Widget* page) {
    // With no page shown TabOf() gives -1 and Tab() null, which ends as an empty text.
    TabButton* tab = p.Tab(p.TabOf(page));
    return tab ? tab->Label() : "";
}

// The value is shown by SetTableOption, which fires the callback once the
// text is stored.
const KindOption<Side> panel_options[] = {
    {"value,active,activechild,child,activetab", "", nullptr,
     [](Side& p, DynamicString& r) { return r.Set("%d", p.ShownPage()); }},
    {"count,children,steps", "", nullptr, [](Side& p, DynamicString& r) { return r.Set("%d", p.PageCount()); }},
    {"autolayout,auto", "true", [](Side& p, const char* t) { p.AutoLayout(BoolValue(t)); },
     [](Side& p, DynamicString&) { return BooleanName(p.AutoLayout()); }},
    {"tabsonleft,tl,tabsontop,tt", "true", [](Side& p, const char* t) { p.TabsOnLeftOrTop(BoolValue(t)); },
     [](Side& p, DynamicString&) { return BooleanName(p.TabsOnLeftOrTop()); }},
    {"tabwidth,tw", "70", [](Side& p, const char* t) { p.SetTabWidth(atoi(t)); },
     [](Side& p, DynamicString& r) { return r.Set("%d", p.TabWidth()); }},
    {"tabheight,th", "0", [](Side& p, const char* t) { p.SetTabHeight(atoi(t)); },
     [](Side& p, DynamicString& r) { return r.Set("%d", p.TabHeight()); }},
    {"tabcolor,tc", "tan", [](Side& p, const char* t) { p.tabColor = GetColor(t); },
     [](Side& p, DynamicString&) { return GetColorName(p.tabColor); }},
    {"tabhighlightcolor,thc", "grey", [](Side& p, const char* t) { p.tabHighlightColor = GetColor(t); },
     [](Side& p, DynamicString&) { return GetColorName(p.tabHighlightColor); }},
    {"tabselectioncolor,tsc", "yellow", [](Side& p, const char* t) { p.tabSelectionColor = GetColor(t); },
     [](Side& p, DynamicString&) { return GetColorName(p.tabSelectionColor); }},
    {"orientation,o", "vertical", [](Side& p, const char* t) { p.TabsVertical(GetOrientation(t)); },
     [](Side& p, DynamicString&) { return GetOrientationName(!p.TabsVertical()); }},
    {"drawing", "cs ht", [](Side& p, const char* t) { p.Drawing(t); },
     [](Side& p, DynamicString& r) { return Answer(r, p.Drawing()); }},
    {"radiobuttons,rb", "false", [](Side& p, const char* t) { p.RadioButtons(BoolValue(t)); },
     [](Side& p, DynamicString&) { return BooleanName(p.RadioButtons()); }},
    {"list,listtabs,tablist", "", nullptr, [](Side& p, DynamicString& r) { return Answer(r, p.ListLabels()); }},
    {"activelabel", "", nullptr, [](Side& p, DynamicString& r) { return Answer(r, TabLabel(p, p.Shown())); }},
    {"activename,activechildname", "", nullptr,
     [](Side& p, DynamicString& r) { return Answer(r, PagePath(p.GetOwner(), p.Shown())); }},
    {"childlayout,cl", "fill", [](Side& p, const char* t) { p.ChildLayout(t); },
     [](Side& p, DynamicString& r) { return Answer(r, p.ChildLayout()); }},
    {""},
};

// ---- Tab options ---------------------------------------------------------------------------

const char* const _tab_options[] = {
    "label,text", "textcolor", "textfont", "textsize", "color,bg", "selectioncolor", "state",
    "fontstyle,textstyle", "drawing", "tooltip", "image,file,f", "centered,center,centre", "shrinkwrap,wrap",
    "textalign,justify,align,alignment", "",
};
// These are positions in _tab_options: FindOption() answers the index that both switches below
// take, so a new option needs its place in the table and here.
enum TabEntry {
    T_LABEL, T_TEXTCOLOR, T_TEXTFONT, T_TEXTSIZE, T_COLOR, T_SELECTIONCOLOR, T_STATE, T_FONTSTYLE, T_DRAWING,
    T_TOOLTIP, T_IMAGE, T_CENTERED, T_SHRINKWRAP, T_ALIGN
};

void SetTabOption(TabButton& tab, int entry, const char* v) {
    switch (entry) {
    case T_LABEL:
        tab.SetLabel(v);
        break;
    case T_TEXTCOLOR:
        tab.labelcolor(GetColor(v));
        break;
    case T_TEXTFONT:
        tab.labelfont(GetFont(v));
        break;
    case T_TEXTSIZE:
        // The size is held to 1..255: "0" or a text that is no number gives 1, and "300" gives
        // 255. The reading side masks with 0xff, which leaves any size in that range as it is.
        tab.labelsize(std::clamp(atoi(v), 1, 255));
        break;
    case T_COLOR:
        tab.color(GetColor(v));
        break;
    case T_SELECTIONCOLOR:
        tab.selection_color(GetColor(v));
        break;
    case T_STATE:
        if (BoolValue(v))
            tab.activate();
        else
            tab.deactivate();
        break;
    case T_FONTSTYLE:
        tab.labeltype(GetFontStyle(v));
        break;
    case T_DRAWING:
        tab.SetDrawing(v);
        break;
    case T_TOOLTIP:
        tab.Tooltip(v);
        break;
    case T_IMAGE:
        tab.SetImage(v);
        break;
    case T_CENTERED:
        tab.Centered(BoolValue(v));
        break;
    case T_SHRINKWRAP:
        tab.ShrinkWrap(BoolValue(v));
        break;
    case T_ALIGN:
        tab.align(GetAlignment(v));
        break;
    default:
        break;
    }
}

std::string GetTabOption(TabButton& tab, int entry) {
    switch (entry) {
    case T_LABEL:
        return tab.Label();
    case T_TEXTCOLOR:
        return GetColorName(tab.labelcolor());
    case T_TEXTFONT:
        return GetFontName(tab.labelfont());
    case T_TEXTSIZE:
        return std::to_string(tab.labelsize() & 0xff);
    case T_COLOR:
        return GetColorName(tab.color());
    case T_SELECTIONCOLOR:
        return GetColorName(tab.selection_color());
    case T_STATE:
        return BooleanName(tab.active());
    case T_FONTSTYLE:
        return GetFontStyleName(tab.labeltype());
    case T_DRAWING:
        return tab.GetDrawing();
    case T_TOOLTIP:
        return tab.Tooltip();
    case T_IMAGE:
        return tab.ImageName();
    case T_CENTERED:
        return BooleanName(tab.Centered());
    case T_SHRINKWRAP:
        return BooleanName(tab.ShrinkWrap());
    case T_ALIGN:
        return GetAlignmentName(tab.align());
    default:
        return "";
    }
}

// ---- Subcommands ---------------------------------------------------------------------------

PanelWidget* Self(ClientData cd) { return static_cast<PanelWidget*>(static_cast<WidgetBase*>(cd)); }

// next and previous: the holder steps; the answer is the page shown.
template <bool Forward> int StepCommand(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    Panel* p = Self(cd)->Fltk();
    if (!p) return TCL_OK;
    int shown = p->ShownPage();
    // Stepping stops at the ends and does not wrap: next on page 3 of 3 stays on 3. When no page
    // is shown nothing moves.
    if (shown > 0) p->ShowPage(Forward ? std::min(shown + 1, p->PageCount()) : std::max(shown - 1, 1));
    return Return(interp, "%d", p->ShownPage());
}

// The tab named by argv[2] (1..tabs), or the message; argv[1] is the
// subcommand word every message starts with.
TabButton* TabArgument(Panel* p, Tcl_Interp* interp, int argc, const char* argv[]) {
    // Tabs are made while the panel draws, so a script that asks before the first draw gets this
    // message even if pages were added.
    if (!p || p->TabCount() == 0) {
        Error(interp, "%s : No tabs are currently defined!", argv[1]);
        return nullptr;
    }
    if (argc < 3) {
        Error(interp, "%s : At least a tab index must be provided!", argv[1]);
        return nullptr;
    }
    int index = IntegerValue(argv[2]);
    if (index < 1 || index > p->TabCount()) {
        Error(interp, "%s : Tab index must be from 1 to %d!", argv[1], p->TabCount());
        return nullptr;
    }
    return p->Tab(index - 1);
}

int ItemConfigureCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Panel* p = Self(cd)->Fltk();
    TabButton* tab = TabArgument(p, interp, argc, argv);
    if (!tab) return TCL_ERROR;
    if (argc == 3) return ListOptions(interp, argv[1], _tab_options);
    // Each pair is applied as soon as it is read. When a later one fails, the earlier ones stay
    // set and the redraw below is not reached.
    for (int i = 3; i < argc; i += 2) {
        if (argv[i][0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[1], argv[i]);
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_INSUFFICIENT_ARGUMENTS, argv[1], argv[i]);
        int entry = FindOption(argv[i] + 1, _tab_options);
        if (entry < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[1], argv[i]);
        // An image is a file to read.
        if (entry == T_IMAGE && *argv[i + 1] && RefusedInSafeInterp(interp))
            return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[1]);
        SetTabOption(*tab, entry, argv[i + 1]);
    }
    p->redraw();
    return Return(interp, "%s", argv[2]);
}

int ItemCGetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Panel* p = Self(cd)->Fltk();
    TabButton* tab = TabArgument(p, interp, argc, argv);
    if (!tab) return TCL_ERROR;
    if (argc == 3) return ListOptions(interp, argv[1], _tab_options);
    std::string out;
    // Several options may be asked for in one call; their values are joined with single spaces in
    // the order given.
    for (int i = 3; i < argc; ++i) {
        if (argv[i][0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[1], argv[i]);
        int entry = FindOption(argv[i] + 1, _tab_options);
        if (entry < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[1], argv[i]);
        if (i > 3) out += ' ';
        out += GetTabOption(*tab, entry);
    }
    Tcl_SetObjResult(interp, Tcl_NewStringObj(out.c_str(), -1));
    return TCL_OK;
}

int ItemFindCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    PanelWidget* self = Self(cd);
    if (argc < 3) return Error(interp, "%s : A widget path name must be supplied!", argv[1]);
    WidgetBase* target = FindWidget(self->GetWidgetList(), argv[2]);
    if (!target || target->IsDestroyed())
        return Error(interp, "%s : A widget with a path name %s does not exist!", argv[1], argv[2]);
    Panel* p = self->Fltk();
    // Only a page itself is found, not a widget nested inside one. The answer counts from 1, so it
    // can be passed on to itemconfigure and itemcget as the tab index.
    int i = p ? p->TabOf(target->GetWidget()) : -1;
    if (i < 0) return Error(interp, "%s : Widget %s is not a member of %s!", argv[1], argv[2], self->GetName());
    return Return(interp, "%d", i + 1);
}

int ReconfigureCommand(ClientData cd, Tcl_Interp*, int, const char*[]) {
    if (Panel* p = Self(cd)->Fltk()) {
        p->UpdateTabConfiguration();
        p->redraw();
    }
    return TCL_OK;
}

const CommandEntry panel_commands[] = {
    configure_row,
    cget_row,
    {"next:prochaine", StepCommand<true>, 1},
    {"previous,prev,last:precedente", StepCommand<false>, 1},
    {"itemconfigure,settab,setitem", ItemConfigureCommand, 1},
    {"itemcget,gettab,getitem", ItemCGetCommand, 1},
    {"itemfind,find,index,getindex,findtab", ItemFindCommand, 1},
    {"reconfigure,update", ReconfigureCommand, 1},
};

int PanelWidgetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(cd, interp, argc, argv, panel_commands, TableSize(panel_commands));
}

}  // namespace

// ---- The widget object --------------------------------------------------------------------

PanelWidget::PanelWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : VariableEcho(interp, registry, path, PanelWidgetCommand, panel_options, true) {
    SetContainer(1);
    GetDefaultWidgetValues(x, y, width, height);
    // This size replaces whatever the defaults gave; only x and y are kept from them.
    width = 320;
    height = 240;
    minWidth = 1;
    minHeight = 1;
    relief = GetRelief("flat");
    resizable = "";
    SetLabel("%s", "");
    SetClass("Panel");
}

int PanelWidget::SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) {
    int r = VariableEcho::SetTableOption(table, entry, name, value);
    // The table is checked as well as the entry, because row 0 of another option table has the
    // same number as VALUE.
    if (r != 3 || table.names != OptionNames() || entry != VALUE) return r;
    Panel* p = Fltk();
    // The text stays stored even if no such page exists: with 3 pages a value of 9 shows nothing
    // new and fires no callback.
    if (p && p->ShowPage(atoi(StoredText(VALUE)))) FireCallback();
    return r;
}

bool PanelWidget::FireCallback() { return FireCallbackOnce(this, firing_); }

int PanelCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<PanelWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
