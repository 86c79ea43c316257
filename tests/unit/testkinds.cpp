// Test widget kinds and the interpreter they live in.
#include "tests/unit/testkinds.h"

#include <cstring>

#include "core/brennic.h"
#include "core/wrapper_impl.h"
#include "core/message.h"

namespace brennic {
// The package wraps no plain FLTK window: the test window has its own instantiation.
template class WidgetWrapper<Fl_Window>;
}  // namespace brennic

namespace brennic::test {

namespace {

// An entry's place in this table is the number the switches in SetTableOption and GetTableOption
// test: 0 is "value", 1 "onvalue", 2 "run", 3 "order". Moving a line means renumbering both.
const char* const test_options[] = {
    "value:valeur",
    "onvalue,on",
    "run",
    "order",
    "",
};

int TestWidgetCmd(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

// "press": runs the command script the way a callback does, inside a
// dispatch of the widget.
int PressCmd(ClientData clientData, Tcl_Interp* interp, int, const char*[]) {
    auto* w = static_cast<WidgetBase*>(clientData);
    WidgetBase::Dispatch guard(w);
    // The script is held in a local string, so it outlives the widget if running it destroys the
    // widget.
    std::string script = w->GetCommand();
    int rc = Tcl_EvalEx(interp, script.c_str(), -1, TCL_EVAL_GLOBAL);
    // The script may have destroyed the widget, and then w dangles: only locals may be used on
    // this path.
    if (!guard.Alive()) return rc;
    // Still here: the widget may be used again.
    w->updateFlags = 0;
    return rc;
}

const CommandEntry test_commands[] = {
    {"configure,set,write:inscrire", WidgetBase::ConfigureCommand, 1},
    {"cget,get,read:lire", WidgetBase::CGetCommand, 1},
    {"press", PressCmd, 1},
};

int TestWidgetCmd(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, test_commands, TableSize(test_commands));
}

// The kind is a template argument because the client data already carries the registry. Each kind
// thus gets its own Tcl command procedure.
template <TestWidget::Kind K> int MakeCmd(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    auto make = [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* p) -> WidgetBase* {
        return new TestWidget(i, r, p, K);
    };
    return CreateWidget(static_cast<HashList<WidgetBase>*>(clientData), interp, argc, argv, make, K != TestWidget::WINDOW);
}

int DestroyCmd(ClientData clientData, Tcl_Interp*, int argc, const char* argv[]) {
    // Each argument after the command name is a path to destroy. With no paths the loop does
    // nothing and the answer is still TCL_OK.
    for (int i = 1; i < argc; ++i) DestroyWidget(static_cast<HashList<WidgetBase>*>(clientData), argv[i]);
    return TCL_OK;
}

}  // namespace

TestWidget::TestWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, Kind k)
    : WidgetBase(interp, registry, path, TestWidgetCmd), kind(k) {
    // The path goes in as an argument, not as the format, so a percent sign in it stays plain
    // text.
    SetLabel("%s", path);
    if (kind != BOX) SetContainer(1);
    GetOptionList()->Add(new OptionTable(test_options));
    SetClass(kind == WINDOW ? "TestWindow" : kind == GROUP ? "TestGroup" : "TestBox");
}

int TestWidget::Create(int argc, const char* argv[]) {
    // Options are applied before the wrapper is built, because its constructor takes the position,
    // size and label from them. A bad option ends here with no wrapper made.
    if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
    switch (kind) {
    case WINDOW:
        new TestWrapper<Fl_Window>(this, x, y, width, height, GetLabel());
        break;
    case GROUP:
        new TestWrapper<Fl_Group>(this, x, y, width, height, GetLabel());
        break;
    case BOX:
        new TestWrapper<Fl_Box>(this, x, y, width, height, GetLabel());
        break;
    }
    return GetWidget() != nullptr;
}

// Answers 3 for an entry handled here, 4 for an unknown one and 0 for a null value, which changes
// nothing.
int TestWidget::SetTableOption(const OptionTable&, int entry, const char*, const char* value) {
    if (!value) return 0;
    switch (entry) {
    case 0:
        this->value = value;
        break;
    case 1:
        onValue = value;
        break;
    case 2:
        // The script runs while options are still being applied. Its return code is dropped, so a
        // failing script still counts as handled.
        Tcl_EvalEx(GetInterp(), value, -1, TCL_EVAL_GLOBAL);
        break;
    case 3:
        // Values pile up in the sequence they are set: "a" and then "b" leave "a b", which shows a
        // test the order of application.
        if (!order.empty()) order += ' ';
        order += value;
        break;
    default:
        return 4;
    }
    return 3;
}

// The pointers lead into the widget's own strings, so they hold only until the option is next set
// or the widget goes. "run" keeps nothing and reads back empty.
const char* TestWidget::GetTableOption(const OptionTable&, int entry, const char*) {
    switch (entry) {
    case 0:
        return value.c_str();
    case 1:
        return onValue.c_str();
    case 2:
        return "";
    case 3:
        return order.c_str();
    default:
        return nullptr;
    }
}

void CreateTestCommands(Tcl_Interp* interp, HashList<WidgetBase>* registry) {
    Tcl_CreateCommand(interp, "TestWindow", MakeCmd<TestWidget::WINDOW>, registry, nullptr);
    Tcl_CreateCommand(interp, "TestGroup", MakeCmd<TestWidget::GROUP>, registry, nullptr);
    Tcl_CreateCommand(interp, "TestBox", MakeCmd<TestWidget::BOX>, registry, nullptr);
    Tcl_CreateCommand(interp, "TestDestroy", DestroyCmd, registry, nullptr);
}

PackageInterp::PackageInterp() : interp_(Tcl_CreateInterp()) {
    Tcl_Eval(interp_, "package provide Tk 8.6; set ::FltkNoAutomaticExit 1");
    if (Fltk_Init(interp_) == TCL_OK) {
        Tcl_CmdInfo info;
        // The registry is borrowed from the client data of the package's "Button" command, so test
        // widgets share it with the package's own.
        if (Tcl_GetCommandInfo(interp_, "Button", &info))
            registry_ = static_cast<HashList<WidgetBase>*>(info.clientData);
    }
    if (registry_) CreateTestCommands(interp_, registry_);
}

PackageInterp::~PackageInterp() { Tcl_DeleteInterp(interp_); }

// The result is copied before another script can replace it. A failure is marked in the text:
// "error boom" gives "ERROR: boom".
std::string PackageInterp::Eval(const char* script) {
    int rc = Tcl_Eval(interp_, script);
    std::string result = Tcl_GetStringResult(interp_);
    return rc == TCL_OK ? result : "ERROR: " + result;
}

}  // namespace brennic::test
