// The HtmlWidget command: a small browser. Fl_Html_Widget is a group with an
// optional title bar, an optional row of buttons (Back and Forward, Smaller
// and Larger) and the HTML view, and keeps the history of the pages shown:
// every document that arrives through a link, load, the url option or
// value (when the view has a file name) is appended after the current entry,
// dropping the entries beyond it; at most 100 entries, the oldest 10 going
// when a 101st arrives.
#pragma once
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>

#include <string>
#include <vector>

#include "lists/htmlview.h"
#include "lists/htmlviewer.h"

namespace brennic {

// The parts a widget shows: bits of its configuration option.
enum HtmlParts { kHtmlTitle = 1, kHtmlNavigation = 2, kHtmlFont = 4, kHtmlDefaultParts = 7 };
// The mask of a comma-separated configuration text: "title", "navigation",
// "font", "default" (whole, ignoring case); other words add nothing.
int HtmlPartsMask(const char* text);
// The group's size for a requested one: at least 200 wide, else (w + 2)
// rounded down to a multiple of 4; at least 250 high.
void HtmlWidgetSize(int& w, int& h);

class Fl_Html_Widget : public Fl_Group {
public:
    Fl_Html_Widget(int x, int y, int w, int h, const char* label = nullptr);
    Fl_Html_Widget(const Fl_Html_Widget&) = delete;
    Fl_Html_Widget& operator=(const Fl_Html_Widget&) = delete;

    // Makes the parts of the mask; once, right after construction.
    void Build(int mask, Fl_Font labelFont, Fl_Color labelColor, int labelSize);
    HelpView& View() { return *view_; }
    int Mask() const { return mask_; }

    // Marks the view changed and loads the file: a new history entry.
    int load(const char* name);
    void textsize(int size);
    void htmlrelief(Fl_Boxtype box) { view_->box(box); }
    Fl_Boxtype htmlrelief() const { return view_->box(); }
    void SetTheLabelFont(Fl_Font font);
    void SetTheLabelColor(Fl_Color color);
    void SetTheLabelSize(int size);
    void UpdateTitle();

    // History and font actions; each answers the current index (the text
    // size for the font actions). LoadPage answers -1 for an entry that is
    // not in the history. They may run scripts that delete the widget.
    int Back();
    int Forward();
    int Home();
    int Clear();
    int Count() const { return current_ < 0 ? 0 : last_ + 1; }
    int Current() const { return current_; }
    int LoadPage(int n);
    std::vector<std::string> ListPages() const;
    int Larger();
    int Smaller();
    int CurrentFont() const { return view_->textsize(); }

    static constexpr int kHistorySize = 100;

private:
    struct Page {
        std::string file;
        int top = 0;
    };
    static void KeepHistory(Fl_Widget* view, void* group);
    void Record();
    void Activate(Fl_Widget* w, bool on);
    Fl_Widget* Part(int i) const;

    int mask_ = 0;
    HelpView* view_ = nullptr;
    Fl_Box* title_ = nullptr;
    Fl_Button* back_ = nullptr;
    Fl_Button* forward_ = nullptr;
    Fl_Button* smaller_ = nullptr;
    Fl_Button* larger_ = nullptr;
    std::string titleText_;
    std::vector<Page> history_ = std::vector<Page>(kHistorySize);
    int current_ = -1;
    int last_ = 0;
};

// The FLTK side of the HtmlWidget command: the group built from the owner's
// configuration, label font, colour and size.
class HtmlWidgetSide : public WidgetWrapper<Fl_Html_Widget> {
public:
    HtmlWidgetSide(WidgetBase* owner, int x, int y, int w, int h, const char* label);
};
inline HelpView& HtmlViewOf(Fl_Html_Widget& g) { return g.View(); }
inline void HtmlLoad(Fl_Html_Widget& g, const char* name) { g.load(name); }
inline void HtmlSetTextSize(Fl_Html_Widget& g, int size) { g.textsize(size); }

class Html_WidgetWidget : public HtmlKind<HtmlWidgetSide> {
public:
    Html_WidgetWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

}  // namespace brennic
