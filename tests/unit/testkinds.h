// Widget kinds for the tests of the widget object: a window, a group and a
// box, each with a small option table of its own, made through the same
// road as the package's widget commands but registered only in the test
// interpreter. Their FLTK side is the package's widget wrapper.
#pragma once
#include <tcl.h>

#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

#include <string>

#include "core/widget.h"
#include "core/wrapper.h"

namespace brennic::test {

// The FLTK side of a test widget: the package's wrapper over T.
template <class T> using TestWrapper = WidgetWrapper<T>;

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
