// Widget kinds for the tests of the widget object: a window, a group and a
// box, each with a small option table of its own, made through the same
// road as the package's widget commands but registered only in the test
// interpreter. Their FLTK side is a minimal implementation of the wrapper
// operations.
#pragma once
#include <tcl.h>

#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

#include <string>

#include "core/widget.h"
#include "core/wrapops.h"
#include "fltk-additions/extensions.h"

namespace brennic::test {

// The FLTK side of a test widget: T with the extensions and the operations.
template <class T> class TestWrapper : public T, public WidgetExtensions, public WrapperOps {
public:
    TestWrapper(WidgetBase* owner, int x, int y, int w, int h, const char* label)
        : T(x, y, w, h, label), WrapperOps(owner) {
        if (Fl_Group* g = this->as_group()) g->end();
        owner->InitializeWidget(this);
    }
    Fl_Widget* Widget() override { return this; }
    void SetImage(const char* name, int) override { image = name ? name : ""; }
    void SetBorderWidth(int v) override { internal_border_width(v); }
    void SetPadding(int x, int y) override { SetPadX(x), SetPadY(y); }
    void SetPadX(int x) override { padx(x); }
    void SetPadY(int y) override { pady(y); }
    void SetCommand(const char*) override {}
    void SetData(const char* d) override { data = d ? d : ""; }
    void SetHighlightColor(Fl_Color c) override { highlight_foreground(c); }
    void SetHighlightBackground(Fl_Color c) override { highlight_background(c); }
    void SetHighlightThickness(int v) override { highlight_thickness(v); }
    void SetWrapLength(int v) override { wrap_length(v); }
    void SetCursor(Fl_Cursor) override {}
    void SetSizeRange(int, int, int, int, int) override {}
    void SetUnderline(int v) override { underline(v); }
    void SetWidgetVisible(int v) override { v ? this->show() : this->hide(); }
    void SetLabelText(const char* text) override { this->copy_label(text); }
    void SetJustification(Fl_Align a) override { this->align(a); }
    void SetLabelFont(Fl_Font f) override { this->labelfont(f); }
    void SetLabelColor(Fl_Color c) override { this->labelcolor(c); }
    void SetLabelSize(int s) override { this->labelsize(s); }
    void SetBackgroundColor(Fl_Color c) override { this->color(c); }
    void SetFontStyle(Fl_Labeltype t) override { this->labeltype(t); }
    void SetRelief(Fl_Boxtype b) override { this->box(b); }
    void SetSelectionColor(Fl_Color c) override { this->selection_color(c); }
    void SetToolTip(const char* text) override {
        toolTip = text ? text : "";
        this->tooltip(toolTip.empty() ? nullptr : toolTip.c_str());
    }
    void Enable(int v) override { v ? this->activate() : this->deactivate(); }

    std::string image, data, toolTip;
};

// A test widget. Option table: "value:valeur", "onvalue,on", "run" (the
// value is evaluated as a script at once, as a variable trace would run
// one), "order" (every value set is appended, for the order of defaults).
class TestWidget : public WidgetBase {
public:
    enum Kind { WINDOW, GROUP, BOX };
    TestWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, Kind kind);
    int Create(int argc, const char* argv[]) override;
    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
    const char* GetTableOption(const OptionTable& table, int entry, const char* name) override;

    Kind kind;
    std::string value = "0";
    std::string onValue = "1";
    std::string order;
};

// Creates TestWindow, TestGroup, TestBox and TestDestroy in the interpreter,
// with the registry of its package load.
void CreateTestCommands(Tcl_Interp* interp, HashList<WidgetBase>* registry);

// An interpreter with the package loaded (Tk provided without a display)
// and the test commands; deleted by the destructor.
class PackageInterp {
public:
    PackageInterp();
    ~PackageInterp();
    Tcl_Interp* interp() const { return interp_; }
    HashList<WidgetBase>* registry() const { return registry_; }
    // Evaluates a script; the result, or "ERROR: " and the message.
    std::string Eval(const char* script);
    WidgetBase* Find(const char* path) const { return FindWidget(registry_, path); }

private:
    Tcl_Interp* interp_;
    HashList<WidgetBase>* registry_ = nullptr;
};

}  // namespace brennic::test
