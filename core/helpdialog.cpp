// The help dialog: a double-buffered window around an HTML view, with a
// history of the documents shown for its back and forward buttons.
//
// The view is the package's own HTML view (lists/htmlview.h).
#include "core/helpdialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>

#include <string>
#include <vector>

#include "lists/htmlview.h"

namespace brennic {

namespace {

class HelpDialogWindow : public Fl_Double_Window {
public:
    HelpDialogWindow() : Fl_Double_Window(560, 420, "Help") {
        view_ = new HelpView(10, 10, 540, 365);
        view_->link(Link);
        back_ = new Fl_Button(10, 385, 80, 25, "@<-  Back");
        back_->callback(BackCallback, this);
        forward_ = new Fl_Button(100, 385, 90, 25, "Forward  @->");
        forward_->callback(ForwardCallback, this);
        close_ = new Fl_Button(470, 385, 80, 25, "Close");
        close_->callback(CloseCallback, this);
        end();
        resizable(view_);
        size_range(260, 160);
        UpdateButtons();
    }

    // A new document from the command: it becomes the newest in the history.
    void Open(const char* path) {
        following_ = true;
        view_->load(path);
        following_ = false;
        UpdateTitle();
        show();
    }

private:
    // The view asks before it loads any document: a followed link or a new
    // document is recorded; a step back or forward only moves in the history.
    static const char* Link(Fl_Widget*, const char* uri) {
        if (instance && instance->following_ && uri) instance->Record(uri);
        return uri;
    }

    void Record(const char* uri) {
        if (current_ >= 0) history_.resize(static_cast<size_t>(current_) + 1);
        history_.emplace_back(uri);
        current_ = static_cast<int>(history_.size()) - 1;
    }

    void Step(int delta) {
        int next = current_ + delta;
        if (next < 0 || next >= static_cast<int>(history_.size())) return;
        current_ = next;
        std::string path = history_[static_cast<size_t>(current_)];
        view_->load(path.c_str());
        UpdateTitle();
    }

    void UpdateTitle() {
        const char* t = view_->title();
        title_ = (t && *t) ? t : "Help";
        copy_label(title_.c_str());
        UpdateButtons();
    }

    void UpdateButtons() {
        if (current_ > 0) back_->activate(); else back_->deactivate();
        if (current_ + 1 < static_cast<int>(history_.size())) forward_->activate(); else forward_->deactivate();
    }

    int handle(int event) override {
        // Links followed from inside the view are recorded.
        if (event == FL_PUSH || event == FL_RELEASE || event == FL_KEYBOARD) {
            size_t before = history_.size();
            int at = current_;
            following_ = true;
            int used = Fl_Double_Window::handle(event);
            following_ = false;
            if (history_.size() != before || current_ != at) UpdateTitle();
            return used;
        }
        return Fl_Double_Window::handle(event);
    }

    static void BackCallback(Fl_Widget*, void* data) { static_cast<HelpDialogWindow*>(data)->Step(-1); }
    static void ForwardCallback(Fl_Widget*, void* data) { static_cast<HelpDialogWindow*>(data)->Step(1); }
    static void CloseCallback(Fl_Widget*, void* data) { static_cast<HelpDialogWindow*>(data)->hide(); }

public:
    static HelpDialogWindow* instance;

private:
    HelpView* view_;
    Fl_Button* back_;
    Fl_Button* forward_;
    Fl_Button* close_;
    std::vector<std::string> history_;
    int current_ = -1;
    bool following_ = false;
    std::string title_ = "Help";
};

HelpDialogWindow* HelpDialogWindow::instance = nullptr;

}  // namespace

void ShowHelpDialog(const char* path) {
    if (!HelpDialogWindow::instance) {
        // The dialog joins no group that happens to be open.
        Fl_Group* open = Fl_Group::current();
        Fl_Group::current(nullptr);
        HelpDialogWindow::instance = new HelpDialogWindow();
        Fl_Group::current(open);
    }
    HelpDialogWindow::instance->Open(path ? path : "");
}

}  // namespace brennic
