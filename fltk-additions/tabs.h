// The package's tab group: every child is one page, the first visible child
// is the selected page, and a strip of tabs above or below the pages selects
// among them.
//
// The three operations that shape the strip are virtual, so that a tab
// widget can lay out and paint its tabs its own way: tab_positions (where
// each tab lies), tab_height (how high the strip is and where) and draw_tab
// (one tab). Two looks come with the group, chosen by the type's low byte:
// 0 draws tabs as boxes of the group's box type, any other value the older
// sloped tabs.
//
// The strip height is signed: H > 0 a strip of H pixels at the top, H < 0 a
// strip of -H pixels at the bottom, 0 no strip. It follows from where the
// children lie inside the group's box.
//
// Like every FLTK group the constructor makes the group current; this one
// ends itself at once, so pages join it through add() (or begin()/end()).
//
// This file is shared with the cursor editor: it uses FLTK only, never Tcl.
#pragma once
#include <FL/Fl_Group.H>

namespace brennic::fltkx {

// Where a tab stands, the last argument of draw_tab.
enum TabPlace { TAB_LEFT = 0, TAB_RIGHT = 1, TAB_SELECTED = 2 };

class TabGroup : public ::Fl_Group {
public:
    // Box FL_THIN_UP_BOX, no pushed tab.
    TabGroup(int x, int y, int w, int h, const char* label = nullptr);

    // The selected page: the first visible child, every later child hidden;
    // with none visible the last child is shown; none without children.
    Fl_Widget* value();
    // Shows `page` and hides every other child; 1 when it was hidden before.
    // A page that is no child of the group (none included) changes nothing
    // and answers 0.
    int value(Fl_Widget* page);
    // The tab under the mouse while a button is held: 0 when it already is,
    // else 1. A pushed page that left the group is forgotten.
    int push(Fl_Widget* page);
    Fl_Widget* push() const;
    // The child whose tab holds the point (window coordinates), or none.
    Fl_Widget* which(int ex, int ey);

    // Fills the left edges p[0..n] and widths wp[0..n-1] of the n tabs,
    // relative to x(); both arrays hold children() + 1 ints. Answers the
    // index of the last visible child (0 when none is).
    virtual int tab_positions(int* p, int* wp);
    // The signed strip height.
    virtual int tab_height();
    // One tab from x1 to x2 (W wide) in a strip of height H for page o.
    virtual void draw_tab(int x1, int x2, int W, int H, Fl_Widget* o, int place);

    int handle(int event) override;

protected:
    void draw() override;
    void draw_new_tab(int x1, int x2, int W, int H, Fl_Widget* o, int place);
    void draw_old_tab(int x1, int x2, int W, int H, Fl_Widget* o, int place);
    // Damages the strip (FL_DAMAGE_SCROLL) for a new focus look.
    void damage_strip();

private:
    Fl_Widget* push_ = nullptr;
};

}  // namespace brennic::fltkx
