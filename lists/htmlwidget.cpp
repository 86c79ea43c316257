// The HtmlWidget command and its group with history.
#include "lists/htmlwidget.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cstring>

#include "core/commands.h"
#include "core/listutil.h"
#include "core/message.h"

namespace brennic {

namespace {

// Puts an HTML view under an optional title and row of buttons, and keeps a history of the pages
// shown. The view's callback drives that history: KeepHistory records a new page or updates the
// scroll position of the current one, refreshes the title and then runs the widget's own callback.
// The buttons and the page subcommand move the current index and let LoadPage bring the page back.
// Build has to run before anything uses the view. Loading, scrolling and changing the text size
// can run scripts that delete the group, hence the trackers around such calls.
const char* const part_names[] = {"title", "navigation", "font", "default", ""};
// Goes row for row with part_names; HtmlPartsMask uses the row found there as the index here.
const int part_bits[] = {kHtmlTitle, kHtmlNavigation, kHtmlFont, kHtmlDefaultParts};

const char* const page_actions[] = {"back,previous,last,-", "clear", "count", "forward,next,+", "home", "list", ""};
// The values are row numbers in page_actions, so both lists must keep the same order.
enum PageAction { P_BACK, P_CLEAR, P_COUNT, P_FORWARD, P_HOME, P_LIST };
const char* const font_actions[] = {"increase,larger,+", "decrease,smaller,-", ""};

}  // namespace

// "title,font" gives the bits of both parts. Empty and unknown words add nothing, and a null or
// empty text gives 0, which leaves the view alone in the group.
int HtmlPartsMask(const char* text) {
    int mask = 0;
    std::string s(text ? text : "");
    size_t start = 0;
    // The test includes the end of the text: after "title," start equals the size, substr gives an
    // empty word and the loop ends.
    while (start <= s.size()) {
        size_t comma = s.find(',', start);
        std::string word = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int row = word.empty() ? -1 : FindOption(word.c_str(), part_names);
        if (row >= 0) mask |= part_bits[row];
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return mask;
}

// Rounds the width to the nearest multiple of 4, so that Build can divide it into four equal
// button columns: 301 becomes 300, 302 becomes 304.
void HtmlWidgetSize(int& w, int& h) {
    w = w < 200 ? 200 : ((w + 2) / 4) * 4;
    h = std::max(h, 250);
}

// ---- The group ---------------------------------------------------------------------

Fl_Html_Widget::Fl_Html_Widget(int x, int y, int w, int h, const char* label) : Fl_Group(x, y, w, h, label) {
    // Until the widget's own callback is installed the history calls nothing.
    callback([](Fl_Widget*, void*) {});
    // The Fl_Group constructor leaves the group open; without this, widgets created next would
    // become its children.
    end();
}

// Lays the parts out from top to bottom, moving Y down and shrinking H by 20 for each row. At 320
// by 250 with all parts the view gets 320 by 210, below four buttons of 80 each. A second call
// does nothing, so the parts cannot change once the view exists.
void Fl_Html_Widget::Build(int mask, Fl_Font labelFont, Fl_Color labelColor, int labelSize) {
    if (view_) return;
    mask_ = mask;
    // end() makes this group's parent current, which need not be the group that was open before,
    // so that one is remembered and restored.
    Fl_Group* open = Fl_Group::current();
    begin();
    int X = x(), Y = y(), W = w(), H = h(), B = W / 4;
    if (mask & kHtmlTitle) {
        title_ = new Fl_Box(FL_UP_BOX, X, Y, W, 20, nullptr);
        title_->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
        Y += 20;
        H -= 20;
    }
    int next = X;
    if (mask & kHtmlNavigation) {
        back_ = new Fl_Button(X, Y, B, 20, "Back");
        back_->tooltip("Show the previous page,");
        back_->shortcut(FL_Left);
        // The button callbacks reach the group through parent(), so the buttons must stay its
        // direct children.
        back_->callback([](Fl_Widget* b, void*) { static_cast<Fl_Html_Widget*>(b->parent())->Back(); });
        forward_ = new Fl_Button(X + B, Y, B, 20, "Forward");
        forward_->tooltip("Show the next help page.");
        forward_->shortcut(FL_Right);
        forward_->callback([](Fl_Widget* b, void*) { static_cast<Fl_Html_Widget*>(b->parent())->Forward(); });
        // There is no history yet; Record switches these on as pages arrive.
        back_->deactivate();
        forward_->deactivate();
        next = X + 2 * B;
    }
    if (mask & kHtmlFont) {
        smaller_ = new Fl_Button(next, Y, B, 20, "Smaller");
        smaller_->tooltip("Make the help text smaller.");
        smaller_->callback([](Fl_Widget* b, void*) { static_cast<Fl_Html_Widget*>(b->parent())->Smaller(); });
        larger_ = new Fl_Button(next + B, Y, B, 20, "Larger");
        larger_->tooltip("Make the help text larger.");
        larger_->callback([](Fl_Widget* b, void*) { static_cast<Fl_Html_Widget*>(b->parent())->Larger(); });
        next += 2 * B;
    }
    if (mask & (kHtmlNavigation | kHtmlFont)) {
        // Fills the rest of the row when only one pair of buttons is shown: with a width of 320
        // the box covers the right 160 pixels.
        if (next < X + W) new Fl_Box(FL_UP_BOX, next, Y, X + W - next, 20, nullptr);
        Y += 20;
        H -= 20;
    }
    view_ = new HelpView(X, Y, W, std::max(H, 1));
    view_->box(FL_FLAT_BOX);
    // Set only after view_ is assigned, since KeepHistory ignores a view other than view_.
    view_->callback(KeepHistory, this);
    end();
    Fl_Group::current(open);
    // Changes in height go to the view, while the rows above it keep their 20 pixels.
    resizable(view_);
    SetTheLabelFont(labelFont);
    SetTheLabelColor(labelColor);
    SetTheLabelSize(labelSize);
}

// Gives null for a part that was not built. The index is not checked; the label setters loop over
// exactly these five entries.
Fl_Widget* Fl_Html_Widget::Part(int i) const {
    Fl_Widget* parts[] = {title_, back_, forward_, smaller_, larger_};
    return parts[i];
}

void Fl_Html_Widget::SetTheLabelFont(Fl_Font font) {
    labelfont(font);
    for (int i = 0; i < 5; ++i)
        if (Fl_Widget* w = Part(i)) w->labelfont(font);
}

void Fl_Html_Widget::SetTheLabelColor(Fl_Color color) {
    labelcolor(color);
    for (int i = 0; i < 5; ++i)
        if (Fl_Widget* w = Part(i)) w->labelcolor(color);
}

void Fl_Html_Widget::SetTheLabelSize(int size) {
    labelsize(size);
    for (int i = 0; i < 5; ++i)
        if (Fl_Widget* w = Part(i)) w->labelsize(size);
}

void Fl_Html_Widget::Activate(Fl_Widget* w, bool on) {
    if (!w) return;
    if (on)
        w->activate();
    else
        w->deactivate();
}

void Fl_Html_Widget::UpdateTitle() {
    if (!title_) return;
    // label() keeps only the pointer, so the text is held in a member that lives as long as the
    // title box.
    titleText_ = view_->title();
    title_->label(titleText_.c_str());
    title_->redraw();
}

int Fl_Html_Widget::load(const char* name) {
    // The mark makes Record, called from the view's callback during the load, add a new history
    // entry instead of updating the current one.
    view_->set_changed();
    Fl_Widget_Tracker self(this);
    view_->load(name);
    if (self.exists()) UpdateTitle();
    return 0;
}

void Fl_Html_Widget::textsize(int size) {
    Fl_Widget_Tracker self(this);
    view_->textsize(size);
    if (!self.exists()) return;
    Activate(smaller_, view_->textsize() > 8);
    Activate(larger_, view_->textsize() < 18);
}

// The history and title are brought up to date first, so a script run by the widget's callback
// sees the new state. That callback comes last because it may delete the group; nothing may touch
// g after it.
void Fl_Html_Widget::KeepHistory(Fl_Widget* view, void* group) {
    auto* g = static_cast<Fl_Html_Widget*>(group);
    if (!g || g->view_ != view) return;
    g->Record();
    g->UpdateTitle();
    // The widget's own callback (variable and command script) follows.
    g->do_callback();
}

void Fl_Html_Widget::Record() {
    const char* file = view_->filename();
    if (view_->changed() && file) {
        if (++current_ >= kHistorySize) {
            // A full history drops its ten oldest pages: entry 10 becomes entry 0, and the new
            // page goes to slot kHistorySize - 10. The dropped entries end up behind last_.
            std::rotate(history_.begin(), history_.begin() + 10, history_.end());
            current_ -= 10;
        }
        // A new page cuts off the pages ahead of it. With A, B, C in the history, going back to B
        // and loading D leaves A, B, D.
        last_ = current_;
        history_[static_cast<size_t>(current_)] = {file, view_->topline()};
        if (mask_ & kHtmlNavigation) {
            Activate(back_, current_ > 0);
            Activate(forward_, false);
        }
        UpdateTitle();
    } else if (file && current_ >= 0) {
        // The same page was scrolled or laid out again, so only its position is refreshed;
        // returning to it later lands at the same line.
        history_[static_cast<size_t>(current_)] = {file, view_->topline()};
    }
}

int Fl_Html_Widget::LoadPage(int n) {
    if (n < 0 || n > last_ || n >= Count()) return -1;
    current_ = n;
    // Must be a copy: the load below runs the view's callback, and Record may then overwrite this
    // entry and its top line before page.top is used.
    Page page = history_[static_cast<size_t>(n)];
    Fl_Widget_Tracker self(this);
    const char* file = view_->filename();
    // A page whose file is already shown is not read again, only scrolled.
    if (!file || page.file != file) {
        view_->load(page.file.c_str());
        if (!self.exists()) return -1;
        UpdateTitle();
    }
    // Set again because the callback during the load may have moved the index.
    current_ = n;
    view_->topline(page.top);
    if (!self.exists()) return -1;
    return current_;
}

int Fl_Html_Widget::Back() {
    if (current_ > 0) --current_;
    if (mask_ & kHtmlNavigation) {
        Activate(back_, current_ > 0);
        Activate(forward_, true);
    }
    LoadPage(current_);
    return current_;
}

int Fl_Html_Widget::Forward() {
    if (current_ < last_) ++current_;
    if (mask_ & kHtmlNavigation) {
        Activate(forward_, current_ < last_);
        Activate(back_, true);
    }
    LoadPage(current_);
    return current_;
}

int Fl_Html_Widget::Home() {
    if (Count() > 0) {
        current_ = 0;
        if (mask_ & kHtmlNavigation) {
            Activate(back_, false);
            Activate(forward_, last_ > 0);
        }
        LoadPage(0);
    }
    return current_;
}

// With the index at -1 scrolling is no longer recorded, and the next new page goes to slot 0. The
// page on display stays.
int Fl_Html_Widget::Clear() {
    current_ = -1;
    last_ = 0;
    Activate(back_, false);
    Activate(forward_, false);
    redraw();
    return current_;
}

std::vector<std::string> Fl_Html_Widget::ListPages() const {
    std::vector<std::string> pages;
    for (int i = 0; i < Count(); ++i) pages.push_back(history_[static_cast<size_t>(i)].file);
    return pages;
}

// Steps by 2 while the size is at most 17, so 16 goes to 18 and there the button turns off. The
// limits here and in Smaller must match those in textsize.
int Fl_Html_Widget::Larger() {
    if (view_->textsize() <= 17) {
        Fl_Widget_Tracker self(this);
        view_->textsize(view_->textsize() + 2);
        if (!self.exists()) return 0;
    }
    if (mask_ & kHtmlFont) {
        Activate(larger_, view_->textsize() <= 17);
        Activate(smaller_, true);
    }
    return view_->textsize();
}

int Fl_Html_Widget::Smaller() {
    if (view_->textsize() > 8) {
        Fl_Widget_Tracker self(this);
        view_->textsize(view_->textsize() - 2);
        if (!self.exists()) return 0;
    }
    if (mask_ & kHtmlFont) {
        Activate(smaller_, view_->textsize() > 8);
        Activate(larger_, true);
    }
    return view_->textsize();
}

// ---- The FLTK side -----------------------------------------------------------------

HtmlWidgetSide::HtmlWidgetSide(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : WidgetWrapper<Fl_Html_Widget>(owner, x, y, w, h, label) {
    int W = w, H = h;
    HtmlWidgetSize(W, H);
    if (W != w || H != h) {
        // Fl_Widget::resize stores the new geometry without Fl_Group's layout of children, of
        // which there are none yet. The owner is told, so that both hold the same size.
        Fl_Widget::resize(x, y, W, H);
        if (owner) owner->SetExtent(W, H);
    }
    int mask = kHtmlDefaultParts;
    Fl_Font font = labelfont();
    Fl_Color color = labelcolor();
    int size = labelsize();
    // The configuration option has no setter, so its parts are chosen here, once. Without a live
    // owner the default parts and the label style FLTK gave the group stand.
    if (owner && !owner->IsDestroyed()) {
        mask = HtmlPartsMask(owner->GetWidgetOption("configuration", 1));
        if (const char* f = owner->GetWidgetOption("font", 1)) font = GetFont(f);
        if (const char* c = owner->GetWidgetOption("foreground", 1)) color = GetColor(c);
        if (const char* s = owner->GetWidgetOption("fontsize", 1)) size = IntegerValue(s);
    }
    // Creates the view the next two calls act on. They in turn must come before the first load,
    // which HtmlKind::Create starts from the url option.
    Build(mask, font, color, size);
    View().link(HtmlLinkCallback);
    View().files_allowed(HtmlFilesAllowed(owner ? owner->GetInterp() : nullptr));
}

// ---- Options and subcommands ---------------------------------------------------------

namespace {

using Side = HtmlWidgetSide;

const std::vector<KindOption<Side>> htmlwidget_options = [] {
    auto rows = HtmlViewRows<Side>();
    std::vector<KindOption<Side>> own = {
        {"htmlrelief", "raised", [](Side& s, const char* t) { s.htmlrelief(GetRelief(t)); },
         [](Side& s, DynamicString&) { return GetReliefName(s.htmlrelief()); }},
        {"configuration", "default"},
        {"labelfont", "helv", [](Side& s, const char* t) { s.SetTheLabelFont(GetFont(t)); }},
        {"labelcolor", "black", [](Side& s, const char* t) { s.SetTheLabelColor(GetColor(t)); }},
        {"labelsize", "10", [](Side& s, const char* t) { s.SetTheLabelSize(IntegerValue(t)); }},
        {""},
    };
    // Appended after the shared rows, so that H_URL, H_TOPLINE and H_LINKPROC still point at the
    // right entries.
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}();

// The client data holds a WidgetBase pointer, so it is cast back to that type first; the widget
// class has several bases, and their addresses may differ.
Html_WidgetWidget* Widget(ClientData cd) { return static_cast<Html_WidgetWidget*>(static_cast<WidgetBase*>(cd)); }

int PageCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Side* g = Widget(cd)->Fltk();
    if (!g) return TCL_OK;
    if (argc < 3) return Return(interp, "%d", g->Current());
    int action = FindOption(argv[2], page_actions);
    // Moving through the history may run a script that deletes the group; the answer is then
    // dropped.
    Fl_Widget_Tracker self(g);
    int answer = 0;
    switch (action) {
    case P_BACK: answer = g->Back(); break;
    case P_FORWARD: answer = g->Forward(); break;
    case P_HOME: answer = g->Home(); break;
    case P_CLEAR: answer = g->Clear(); break;
    case P_COUNT: answer = g->Count(); break;
    case P_LIST: {
        Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
        for (const std::string& page : g->ListPages())
            Tcl_ListObjAppendElement(interp, list, Tcl_NewStringObj(page.c_str(), static_cast<int>(page.size())));
        Tcl_SetObjResult(interp, list);
        return TCL_OK;
    }
    default: {
        // Any other word is taken as a page index counted from 0, so "page 2" shows the third
        // entry.
        int n = IntegerValue(argv[2]);
        if (n < 0 || n >= g->Count())
            return Error(interp, "%s : Action %s is not supported for the %s function!", argv[0], argv[2], argv[1]);
        g->LoadPage(n);
        return TCL_OK;
    }
    }
    if (!self.exists()) return TCL_OK;
    return Return(interp, "%d", answer);
}

int FontCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Side* g = Widget(cd)->Fltk();
    if (!g) return TCL_OK;
    if (argc < 3) return Return(interp, "%d", g->CurrentFont());
    int action = FindOption(argv[2], font_actions);
    if (action < 0)
        return Error(interp, "%s : Action %s is not supported for the %s function!", argv[0], argv[2], argv[1]);
    Fl_Widget_Tracker self(g);
    int size = action == 0 ? g->Larger() : g->Smaller();
    if (!self.exists()) return TCL_OK;
    return Return(interp, "%d", size);
}

const CommandEntry htmlwidget_commands[] = {
    configure_row,
    cget_row,
    {"load,file,url:fichier", HtmlLoadCommand<Html_WidgetWidget>, 0},
    {"page", PageCommand, 1},
    {"font", FontCommand, 1},
};

int HtmlWidgetWidgetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(cd, interp, argc, argv, htmlwidget_commands, TableSize(htmlwidget_commands));
}

}  // namespace

// The height of 240 is below the minimum of HtmlWidgetSize, so a group made with these defaults
// becomes 320 by 250.
Html_WidgetWidget::Html_WidgetWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : HtmlKind(interp, registry, path, HtmlWidgetWidgetCommand, htmlwidget_options.data()) {
    width = 320;
    height = 240;
    fontSize = 10;
    SetClass("Html_Widget");
}

int HtmlWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<Html_WidgetWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
