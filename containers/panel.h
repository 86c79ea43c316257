// The Panel command: a notebook made of buttons. A strip of tab buttons on
// one side (left, right, top or bottom) and a page holder that shows one
// page at a time. Widgets created in the panel become its pages: at the next
// draw each one moves into the page holder and gets a tab labelled with its
// label; a page that goes takes its tab with it at the next draw.
//
//   Panel        the FLTK side (a group): the strip, the holder, the rest
//                are pages waiting to be moved;
//   TabList      the strip, a plain group of TabButtons;
//   PageHolder   the wizard (containers/wizard.h) that shows the pages,
//                with the widget extensions so that it holds the padding;
//   TabButton    a user button (widgets/userbutton.h) with a turtle
//                drawing and an optional image, tied to its page.
//
// Tab i belongs to page i of the holder, both in creation order. A tab
// watches its page: a page deleted or taken out of the holder is never
// looked at again.
#pragma once
#include <tcl.h>

#include <FL/Fl_Group.H>

#include <string>

#include "containers/containerkind.h"
#include "containers/wizard.h"
#include "core/bases.h"
#include "core/commands.h"
#include "fltk-additions/extensions.h"
#include "images/photo.h"
#include "widgets/userbutton.h"

namespace brennic {

class Panel;

class TabList : public Fl_Group {
public:
    TabList(int x, int y, int w, int h) : Fl_Group(x, y, w, h) { end(); }
};

class PageHolder : public Wizard, public WidgetExtensions {
public:
    PageHolder(int x, int y, int w, int h, const char* label = nullptr) : Wizard(x, y, w, h, label) {}
};

class TabButton : public Fl_User_Button {
public:
    TabButton(Panel* panel, Fl_Widget* page, int x, int y, int w, int h, const char* label);

    // The page, none once it went.
    Fl_Widget* Page() const { return page_.widget(); }
    // The tab's own copies of its label and tooltip (empty: none).
    void SetLabel(const char* text);
    const char* Label() const { return label_.c_str(); }
    void Tooltip(const char* text);
    const char* Tooltip() const { return tooltip_.c_str(); }
    // Loads the image ("name,alignment" as the image options take it); a
    // centred or inside label is cleared.
    void SetImage(const char* name);
    const char* ImageName() const { return imageName_.c_str(); }
    int ShrinkWrap() const { return shrinkWrap_; }
    void ShrinkWrap(int on) { shrinkWrap_ = on; }
    int Centered() const { return centered_; }
    void Centered(int on) { centered_ = on; }
    // A tab taken out of the strip waits for FLTK to delete it: it no
    // longer reaches the panel.
    void ForgetPanel() { panel_ = nullptr; }

    void draw() override;
    int handle(int event) override;

private:
    mutable Fl_Widget_Tracker page_;
    std::string tooltip_;
    std::string label_;
    std::string imageName_;
    int shrinkWrap_ = 0;
    int centered_ = 1;
    Fl_Photo image_{nullptr, 1, 0};
    Panel* panel_;
};

class Panel : public GroupBase {
public:
    Panel(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);
    ~Panel() override;

    void draw() override;
    // The panel's padding is the padding of its pages.
    void padx(int v) override;
    int padx() const override;
    void pady(int v) override;
    int pady() const override;
    // The standard image option names the tabs' image.
    void SetImage(const char* name, int kind) override;

    // The steps of a draw, each true when it changed something: pages that
    // went lose their tabs, new children become pages, the strip and the
    // holder take their places, the tabs theirs and their colours.
    bool HandleDeletions();
    bool HandleAdditions();
    bool Layout();
    bool UpdateRendition();
    void UpdateTabConfiguration();

    int TabWidth();
    int TabHeight();
    int TabCount() const { return strip_->children(); }
    // Tab i (from 0), none outside the strip.
    TabButton* Tab(int i) const;
    // The 0-based index of the tab of a page, -1 for none.
    int TabOf(const Fl_Widget* page) const;
    // The 1-based index of the shown page, -1 for none; showing a page
    // (1..pages) selects its tab. False outside that range.
    int ShownPage();
    bool ShowPage(int index);
    int PageCount() const { return holder_->children(); }
    Fl_Widget* Shown() { return holder_->value(); }
    // The tab labels in strip order joined by single blanks.
    std::string ListLabels() const;

    void TabsOnLeftOrTop(int on) { leftOrTop_ = on; }
    int TabsOnLeftOrTop() const { return leftOrTop_; }
    // The orientation code of GetOrientation: 0 vertical, 1 horizontal.
    void TabsVertical(int orientation) { vertical_ = !orientation; }
    int TabsVertical() const { return vertical_; }
    void AutoLayout(int on);
    int AutoLayout() const { return autoLayout_; }
    void ChildLayout(const char* names);
    std::string ChildLayout() const;
    void SetTabWidth(int w) { tabWidth_ = w; }
    void SetTabHeight(int h) { tabHeight_ = h; }
    Fl_Color tabColor = FL_BLACK, tabHighlightColor = FL_BLACK, tabSelectionColor = FL_BLACK;
    void Drawing(const char* program) { drawing_ = program ? program : ""; }
    const char* Drawing() const { return drawing_.c_str(); }
    void RadioButtons(int on);
    int RadioButtons() const { return radio_; }
    const char* TabImage() const { return tabImage_.c_str(); }
    int Selected() const { return selected_; }
    // The tab under the mouse (-1: none) shows the highlight colour.
    void Hovered(TabButton* tab, bool inside);

    // The tabs' callback: the page of the clicked tab, then the panel's.
    static void button_callback(Fl_Widget* tab, void* panel);

private:
    static void RedrawLater(void* panel);

    TabList* strip_;
    PageHolder* holder_;
    int leftOrTop_ = 1;
    int vertical_ = 1;
    int autoLayout_ = 1;
    int tabWidth_ = 0;
    int tabHeight_ = 0;
    int selected_ = 0;
    int hovered_ = -1;
    std::string drawing_;
    int radio_ = 0;
    std::string tabImage_;
};

// The widget object: class "Panel", a container of 320 x 240 with a flat
// relief and an empty label.
class PanelWidget : public VariableEcho<ContainerKind<Panel>> {
public:
    PanelWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
    // Runs the callback (variable, then script) unless it is running
    // already; false when the widget went meanwhile.
    bool FireCallback();

private:
    bool firing_ = false;
};

}  // namespace brennic
