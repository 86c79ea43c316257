// Widget paths over a registry of the test's own: the checks of a new path
// and their order, the Toplevel made for a missing parent, parent and
// address lookups; and the numeric helpers.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/containers.h"
#include "core/optiondb.h"
#include "core/widget.h"
#include "core/widgetpath.h"
#include "tests/unit/tclenv.h"
#include "tests/unit/testkinds.h"

namespace brennic {
namespace {

// A registry of paths; the widget objects are stand-ins that are only ever
// compared, never used.
class FakeRegistry : public WidgetLookup {
public:
    // The address of a map entry's Widget doubles as the WidgetBase pointer handed to the code
    // under test. A std::map node does not move when other paths are added or removed, so such a
    // handle stays valid until its own path is erased.
    struct Widget {
        bool container;
        const Fl_Widget* fltk;
    };
    // Registering a path a second time overwrites the entry in place, so a handle taken earlier
    // then shows the new values.
    void Register(const std::string& path, bool container, const Fl_Widget* fltk = nullptr) {
        widgets_[path] = Widget{container, fltk};
    }
    // Erasing frees the entry, which leaves handles to that path dangling. An unknown path changes
    // nothing.
    void Unregister(const std::string& path) { widgets_.erase(path); }
    // Gives the same pointer as Find for the same path, because both take the address of the same
    // map entry. The tests can therefore compare a lookup's answer with it directly.
    WidgetBase* Handle(const std::string& path) {
        auto it = widgets_.find(path);
        return it == widgets_.end() ? nullptr : reinterpret_cast<WidgetBase*>(&it->second);
    }

    // The path is turned into a std::string for the search, so it must not be null. An unknown
    // path gives null.
    WidgetBase* Find(const char* path) const override {
        auto it = widgets_.find(path);
        return it == widgets_.end() ? nullptr : reinterpret_cast<WidgetBase*>(const_cast<Widget*>(&it->second));
    }
    // Reads through the pointer, so w has to be a handle from this registry whose path is still
    // registered. Null is not allowed.
    bool IsContainer(const WidgetBase* w) const override { return Of(w)->container; }
    const Fl_Widget* FltkWidget(const WidgetBase* w) const override { return Of(w)->fltk; }
    // Visits in the sorted order of the paths and stops at the first visitor that returns true.
    // The visitor must not unregister the path it is given, since the loop still stands on that
    // entry.
    void Walk(const std::function<bool(const char*, WidgetBase*)>& visit) const override {
        for (auto& [path, w] : widgets_)
            if (visit(path.c_str(), reinterpret_cast<WidgetBase*>(const_cast<Widget*>(&w)))) return;
    }

private:
    // Undoes the cast made by Find, Handle and Walk. A real WidgetBase must not come here, as its
    // memory would be read as a Widget.
    static const Widget* Of(const WidgetBase* w) { return reinterpret_cast<const Widget*>(w); }
    std::map<std::string, Widget> widgets_;
};

// A Toplevel command for the fake registry: records its arguments, registers
// its path as a container, and runs a script of the test's choice.
struct FakeToplevel {
    // Not owned; the fixture points it at its own registry before the command is created.
    FakeRegistry* registry;
    // One entry for each call, with the command word first. A call that made "main" is stored as
    // {"Toplevel", "main"}.
    std::vector<std::vector<std::string>> calls;
    std::string script;  // evaluated after registering; an error fails the call
};

// The path is registered before the script runs, so a script can fail or forget the path after it
// has existed for a moment. With a script, the command's code and result are the script's own;
// without one, the result is the path.
int FakeToplevelProc(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    auto* t = static_cast<FakeToplevel*>(cd);
    // The words are copied into strings because argv belongs to Tcl and lasts only for this call.
    t->calls.emplace_back(argv, argv + argc);
    if (argc == 2) t->registry->Register(argv[1], true);
    if (!t->script.empty()) return Tcl_Eval(interp, t->script.c_str());
    // TCL_VOLATILE makes Tcl copy the word, which may be gone once the command has returned.
    Tcl_SetResult(interp, const_cast<char*>(argv[1]), TCL_VOLATILE);
    return TCL_OK;
}

// A command that forgets a path of the fake registry (for idle scripts).
int ForgetProc(ClientData cd, Tcl_Interp*, int argc, const char* argv[]) {
    // A wrong number of words is passed over silently, and the command succeeds either way.
    if (argc == 2) static_cast<FakeRegistry*>(cd)->Unregister(argv[1]);
    return TCL_OK;
}

// Each test gets a fresh registry and a fresh call record. Both commands are created with pointers
// into this object, so they have to be deleted before it goes.
class WidgetPaths : public ::testing::Test {
protected:
    void SetUp() override {
        interp = test::Interp();
        toplevel.registry = &registry;
        Tcl_CreateCommand(interp, "Toplevel", FakeToplevelProc, &toplevel, nullptr);
        Tcl_CreateCommand(interp, "forget", ForgetProc, &registry, nullptr);
        Tcl_ResetResult(interp);
    }
    void TearDown() override {
        // The commands carry the addresses of toplevel and registry. Left in the interpreter, they
        // would point at members that no longer exist.
        Tcl_DeleteCommand(interp, "Toplevel");
        Tcl_DeleteCommand(interp, "forget");
        // Cancels timers and idle scripts still waiting, so that none of them runs later and calls
        // a command deleted above.
        Tcl_Eval(interp, "foreach a [after info] {after cancel $a}");
        Tcl_ResetResult(interp);
    }
    // The check's answer and the result it left.
    std::pair<int, std::string> Check(const char* word, const char* path) {
        // Cleared first, so that an empty result after the call shows that the check left no
        // message, and not that an old one was missed.
        Tcl_ResetResult(interp);
        int rc = ValidWidgetName(interp, registry, word, path);
        // The text is copied into the pair at once, because the next command in the interpreter
        // replaces it.
        return {rc, Tcl_GetStringResult(interp)};
    }

    Tcl_Interp* interp = nullptr;
    FakeRegistry registry;
    FakeToplevel toplevel;
};

// Each row gives one refusal with its exact text, including the blank at the end. Parents are
// judged from the left and the first bad one is named: "none.f.ok" reports none, and "main.ok.x.y"
// reports main.ok, which exists but is no container. A doubled or trailing period counts as part
// of the name, so "main..b" asks for the window "main.".
TEST_F(WidgetPaths, RefusedPathsAndTheirMessages) {
    registry.Register("main", true);
    registry.Register("main.ok", false);
    registry.Register("main.f", true);
    // Makes a command with no entry in the registry, so the row for main.fx passes the widget
    // check and is refused by the command check.
    Tcl_Eval(interp, "proc main.fx {} {}");
    struct Case {
        const char* word;
        const char* path;
        const char* message;
    } cases[] = {
        {"Button", "", "Button: No window path specified! "},
        {"Button", nullptr, "Button: No window path specified! "},
        {"Button", "main.ok", "Button: Widget main.ok already exists! "},
        {"Toplevel", "main", "Toplevel: Widget main already exists! "},
        {"Button", "set", "Button: Command set already exists! "},
        {"Button", "main.fx", "Button: Command main.fx already exists! "},
        {"Toplevel", ".top", "Toplevel: A top level widget name must not begin with a period! "},
        {"Button", ".", "Button: A top level widget name must not begin with a period! "},
        {"Button", "main..b", "Button: Window main. does not exist! "},
        {"Button", "main.f.", "Button: Window main.f. does not exist! "},
        {"Button", "main.", "Button: Window main. does not exist! "},
        {"Button", "ok", "Button : This widget must have a parent! "},
        {"Tabs", "ok", "Tabs : This widget must have a parent! "},
        {"Button", "main.ok.x", "Button: Window main.ok is not a top level window! "},
        {"Button", "main.g.x", "Button: Window main.g does not exist! "},
        {"Button", "none.f.ok", "Button: Window none does not exist! "},
        {"Button", "main.ok.x.y", "Button: Window main.ok is not a top level window! "},
    };
    for (const Case& c : cases) {
        auto [rc, result] = Check(c.word, c.path);
        EXPECT_NE(rc, 0) << (c.path ? c.path : "(none)");
        EXPECT_EQ(result, c.message) << (c.path ? c.path : "(none)");
    }
    // No Toplevel was made on the way to a refusal. A missing parent such as main.g or none is
    // only reported here, because those paths have more than two components.
    EXPECT_TRUE(toplevel.calls.empty());
    // Renaming to an empty name deletes the procedure, so the name is free again in this
    // interpreter.
    Tcl_Eval(interp, "rename main.fx {}");
}

// Accepting a path means a zero return and an empty result. The parents main and main.f are
// registered beforehand, so none has to be made.
TEST_F(WidgetPaths, AcceptedPaths) {
    registry.Register("main", true);
    registry.Register("main.f", true);
    // Command names are matched exactly, never as patterns.
    Tcl_Eval(interp, "proc main.bx {} {}");
    // Taken as patterns, "main.b?" would match the procedure main.bx and "e*" would match built-in
    // commands such as eval, and both paths would be refused. Evaluating "main.f.[exit]" would end
    // the test program.
    const char* ok[][2] = {
        {"Toplevel", "top"}, {"Toplevel", "e*"},   {"Top", "top"},          {"ui::Toplevel", "top"},
        {"Button", "main.b"}, {"Button", "main.b?"}, {"Button", "main.f.ok"}, {"Button", "main.f.[exit]"},
    };
    for (auto& c : ok) {
        auto [rc, result] = Check(c[0], c[1]);
        EXPECT_EQ(rc, 0) << c[0] << " " << c[1] << ": " << result;
        EXPECT_EQ(result, "") << c[1];
    }
    EXPECT_TRUE(toplevel.calls.empty());
    Tcl_Eval(interp, "rename main.bx {}");
}

// The missing parent's name holds blanks and brackets, to show that it reaches the Toplevel
// command as a single literal word. The idle script must also have run by the time the check
// returns.
TEST_F(WidgetPaths, MissingTopLevelIsMadeWithOneWordAndIdleWork) {
    Tcl_Eval(interp, "set ::idle 0");
    // Queued by the Toplevel command itself, so ::idle turns to 1 only if the check lets idle work
    // run after making the window.
    toplevel.script = "after idle {set ::idle 1}";
    auto [rc, result] = Check("Button", "[set ::hit 1].ok");
    EXPECT_EQ(rc, 0) << result;
    ASSERT_EQ(toplevel.calls.size(), 1u);
    // Two words, the command and the whole name. Split at its blanks, the name would have given
    // more.
    EXPECT_EQ(toplevel.calls[0], (std::vector<std::string>{"Toplevel", "[set ::hit 1]"}));
    // The variable was never set, so the brackets in the name were not evaluated as a command.
    EXPECT_EQ(Tcl_GetVar(interp, "::hit", TCL_GLOBAL_ONLY), nullptr);
    EXPECT_STREQ(Tcl_GetVar(interp, "::idle", TCL_GLOBAL_ONLY), "1");
    EXPECT_NE(registry.Find("[set ::hit 1]"), nullptr);
    // Only a two-component path gets its top level made.
    auto [rc2, result2] = Check("Button", "other.f.ok");
    EXPECT_NE(rc2, 0);
    EXPECT_EQ(result2, "Button: Window other does not exist! ");
    EXPECT_EQ(toplevel.calls.size(), 1u);
}

// The Toplevel command registers main and then fails. Its own message has to stay as it is, with
// no "Button:" in front and no text about a missing window.
TEST_F(WidgetPaths, FailingTopLevelLeavesItsError) {
    toplevel.script = "error {Toplevel: no display}";
    auto [rc, result] = Check("Button", "main.ok");
    EXPECT_NE(rc, 0);
    EXPECT_EQ(result, "Toplevel: no display");
}

// Here the Toplevel command succeeds, and main disappears only when the idle work runs. The check
// must look the parent up again after that work; an answer kept from before would be a pointer to
// an erased entry.
TEST_F(WidgetPaths, TopLevelDestroyedByIdleWorkIsMissing) {
    toplevel.script = "after idle {forget main}";
    auto [rc, result] = Check("Button", "main.ok");
    EXPECT_NE(rc, 0);
    EXPECT_EQ(result, "Button: Window main does not exist! ");
}

TEST_F(WidgetPaths, CommandExistsIsExactAndLeavesTheResult) {
    // TCL_STATIC lets Tcl keep the pointer without a copy, which suits a literal that lasts as
    // long as the program.
    Tcl_SetResult(interp, const_cast<char*>("kept"), TCL_STATIC);
    EXPECT_TRUE(CommandExists(interp, "set"));
    EXPECT_TRUE(CommandExists(interp, "::set"));
    // As a pattern "se?" would match set, and "e*" below would match eval. Both are false because
    // the name is compared literally.
    EXPECT_FALSE(CommandExists(interp, "se?"));
    EXPECT_FALSE(CommandExists(interp, "e*"));
    EXPECT_FALSE(CommandExists(interp, "[set x]"));
    EXPECT_FALSE(CommandExists(interp, nullptr));
    EXPECT_STREQ(Tcl_GetStringResult(interp), "kept");
}

// The words accepted include a lower-case first letter, shortened forms from "To" on, and a
// namespace in front. "T" is too short to count, and "Toplevelx" has one letter too many.
TEST_F(WidgetPaths, ToplevelWords) {
    for (const char* w : {"Toplevel", "toplevel", "To", "Top", "ui::Toplevel"}) EXPECT_TRUE(IsToplevelWord(w)) << w;
    for (const char* w : {"T", "Tabs", "Button", "", "Toplevelx"}) EXPECT_FALSE(IsToplevelWord(w)) << w;
}

// The search cuts the path at its last period and tries what is left. A registered non-container
// is passed over, so "main.f.b.x" skips the box main.f.b and ends at main.f. An unregistered name
// ends the search: "main.x.y" finds no main.x and does not go on to main. For "main..f" the cut
// leaves "main.", which is not registered.
TEST_F(WidgetPaths, FindParentCutsLiterallyAndPassesOverNonContainers) {
    registry.Register("main", true);
    registry.Register("main.f", true);
    registry.Register("main.f.b", false);
    registry.Register("main.g", false);
    struct Case {
        const char* path;
        const char* parent;  // none: no parent
    } cases[] = {
        {"main.f.b.x", "main.f"}, {"main.f.b", "main.f"}, {"main.g.x", "main"}, {"main.f", "main"},
        {"main.x.y", nullptr},    {"main", nullptr},      {"", nullptr},        {"main..f", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        WidgetBase* expected = c.parent ? registry.Handle(c.parent) : nullptr;
        EXPECT_EQ(FindParent(registry, c.path), expected) << (c.path ? c.path : "(none)");
    }
}

TEST_F(WidgetPaths, AddressLookupsCompareOnly) {
    int a = 0, b = 0;
    // The addresses of two ints stand in for FLTK widgets. This holds only as long as the lookups
    // compare the pointers and do not read through them.
    const auto* fa = reinterpret_cast<const Fl_Widget*>(&a);
    const auto* fb = reinterpret_cast<const Fl_Widget*>(&b);
    registry.Register("main", true, fa);
    registry.Register("main.b", false, fb);
    // A widget whose FLTK address is null, so that the search for null below has an entry it could
    // match by mistake.
    registry.Register("main.unmade", false, nullptr);
    EXPECT_EQ(FindWidgetByAddress(registry, fb), registry.Handle("main.b"));
    EXPECT_STREQ(WidgetName(registry, fa), "main");
    EXPECT_STREQ(WidgetName(registry, fb), "main.b");
    // A number given by a script: never used, only compared.
    const void* wild = reinterpret_cast<const void*>(static_cast<uintptr_t>(0xdeadbeef));
    EXPECT_EQ(FindWidgetByAddress(registry, wild), nullptr);
    EXPECT_STREQ(WidgetName(registry, wild), "Unknown");
    // None does not find the widgets that have no FLTK widget yet.
    EXPECT_EQ(FindWidgetByAddress(registry, nullptr), nullptr);
    EXPECT_STREQ(WidgetName(registry, nullptr), "Unknown");
}

// The package's own registry, with real widgets.
TEST(RegistryPaths, LookupsOverRealWidgets) {
    // This test has an interpreter and a registry of its own, so the counts below cover just the
    // widgets made here.
    test::PackageInterp pkg;
    ASSERT_NE(pkg.registry(), nullptr);
    // A script stops at its first error, so getting the last path back shows that all four widgets
    // were made.
    ASSERT_EQ(pkg.Eval("TestWindow main; TestGroup main.f; TestBox main.f.b; TestBox main.b"), "main.b");
    HashList<WidgetBase>* reg = pkg.registry();
    WidgetBase* fb = pkg.Find("main.f.b");
    ASSERT_NE(fb, nullptr);
    // main.f.b is a real box and no container, so the search passes over it to the group.
    EXPECT_EQ(FindParent(reg, "main.f.b.x"), pkg.Find("main.f"));
    EXPECT_EQ(FindParent(reg, "main.b"), pkg.Find("main"));
    EXPECT_EQ(FindParent(reg, "other.b"), nullptr);
    EXPECT_EQ(FindWidgetByAddress(reg, fb->GetWidget()), fb);
    EXPECT_STREQ(WidgetName(reg, fb->GetWidget()), "main.f.b");
    // The address of an object that is no widget at all: it matches nothing and yields the
    // fallback name.
    EXPECT_STREQ(WidgetName(reg, &pkg), "Unknown");

    // An address lookup inside a walk of the registry leaves that walk whole.
    int visited = 0, found = 0;
    // The lookup walks the same list inside this loop. If both shared one position, the outer walk
    // would end early or repeat entries, and the counts would not both be 4: main, main.f,
    // main.f.b and main.b.
    for (HashListIterator<WidgetBase> it(reg); it; ++it) {
        ++visited;
        if (FindWidgetByAddress(reg, it.Current()->GetWidget()) == it.Current()) ++found;
    }
    EXPECT_EQ(visited, 4);
    EXPECT_EQ(found, 4);

    Tcl_Interp* interp = pkg.interp();
    Tcl_ResetResult(interp);
    EXPECT_NE(ValidWidgetName(interp, reg, "TestBox", "main.f.b.c"), 0);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "TestBox: Window main.f.b is not a top level window! ");
    Tcl_ResetResult(interp);
    EXPECT_EQ(ValidWidgetName(interp, reg, "TestBox", "main.f.c"), 0);
}

// ---- Numbers ----------------------------------------------------------

class RelativeValues : public ::testing::Test {
protected:
    // Keys may start with an operator. "+gap" holds 5 while "gap" holds 7, so the result tells
    // which of the two keys was looked up.
    void SetUp() override {
        InitializeOptionList();
        UpdateDatabase("gap", "7", 80);
        UpdateDatabase("minus", "-1", 80);
        UpdateDatabase("+gap", "5", 80);
        UpdateDatabase("/zero", "0", 80);
        UpdateDatabase("%zero", "0", 80);
        UpdateDatabase("*big", "99999999999", 80);
    }
    void TearDown() override { DeleteOptionList(); }
};

// A leading operator works on the old value, and plain text replaces it. "+gap" gives 100 + 5 =
// 105, so the key includes its operator; with "gap" it would be 107. A stored "-1" is taken as a
// plain number, so "minus" gives -1 and not 99. Unknown words, a lone operator and a zero divisor
// keep the old value, as do INT_MIN / -1 and INT_MIN % -1. Other results beyond the int range stop
// at its ends, and -7 / 2 is cut toward zero to -3.
TEST_F(RelativeValues, Table) {
    struct Case {
        int old;
        const char* text;
        int expected;
    } cases[] = {
        {100, "50", 50},
        {100, "0", 0},
        {100, "50px", 50},
        {100, "+20", 120},
        {100, "-5", 95},
        {100, "*2", 200},
        {100, "/3", 33},
        {100, "%7", 2},
        {100, "&6", 4},
        {100, "|3", 103},
        {100, "*-1", -100},
        {100, "+-5", 95},
        {100, "--5", 105},
        {100, "/0", 100},
        {100, "%0", 100},
        {100, "/-0", 100},
        {100, "", 100},
        {100, nullptr, 100},
        {100, "+", 100},
        {100, "-", 100},
        {100, "gap", 7},
        {100, "minus", -1},
        {100, "nokey", 100},
        {100, "g5", 100},
        {100, "+gap", 105},
        {100, "-nokey", 100},
        {100, "/zero", 100},
        {100, "%zero", 100},
        {INT_MIN, "/-1", INT_MIN},
        {INT_MIN, "%-1", INT_MIN},
        {INT_MAX, "+1", INT_MAX},
        {INT_MIN, "-1", INT_MIN},
        {0, "99999999999", INT_MAX},
        {5, "*99999999999", INT_MAX},
        {5, "*big", INT_MAX},
        {-7, "/2", -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetNewValue(c.old, c.text), c.expected) << c.old << " " << (c.text ? c.text : "(none)");
}

TEST(RelativeValuesWithoutDatabase, KeepTheOldValue) {
    // Removes the list whether or not an earlier test left one, so the keys below have nowhere to
    // be found. "+2" needs no database and still gives 12.
    DeleteOptionList();
    EXPECT_EQ(SetNewValue(10, "gap"), 10);
    EXPECT_EQ(SetNewValue(10, "+gap"), 10);
    EXPECT_EQ(SetNewValue(10, "+2"), 12);
}

// 0.49999999999999994 is the largest double below one half. Adding 0.5 to it gives exactly 1.0 in
// double arithmetic, so rounding by floor(x + 0.5) would answer 1 instead of 0. Values beyond the
// int range stop at its ends, and NAN gives 0.
TEST(Roundit, HalvesAwayFromZero) {
    struct Case {
        double x;
        int expected;
    } cases[] = {
        {2.5, 3},   {-2.5, -3}, {-0.4, 0},         {0.4, 0},         {0.49999999999999994, 0}, {1.5, 2},
        {-1.5, -2}, {0.0, 0},   {1e20, INT_MAX},   {-1e20, INT_MIN}, {NAN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(roundit(c.x), c.expected) << c.x;
}

// The answer is offset + delta if that lies in the range, and otherwise the old offset, not the
// nearest end. With image 200 and client 100, a move of 51 from -50 would reach 1, so the answer
// stays -50.
TEST(CheckScrollLimits, InclusiveRanges) {
    struct Case {
        int delta, image, client, offset, expected;
    } cases[] = {
        // A larger image moves over [client - image, 0].
        {-100, 200, 100, 0, -100},
        {-101, 200, 100, 0, 0},
        {50, 200, 100, -50, 0},
        {51, 200, 100, -50, -50},
        {-10, 200, 100, -50, -60},
        // A smaller image moves over [0, client - image], and back to 0.
        {50, 50, 100, 0, 50},
        {51, 50, 100, 0, 0},
        {-20, 50, 100, 20, 0},
        {-21, 50, 100, 20, 20},
        // An image of the client's size stays at 0.
        {0, 100, 100, 0, 0},
        {1, 100, 100, 0, 0},
        // No overflow on extreme moves.
        {INT_MAX, 50, 100, 10, 10},
        {INT_MIN, 200, 100, -10, -10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckScrollLimits(c.delta, c.image, c.client, c.offset), c.expected)
            << c.delta << " " << c.image << " " << c.client << " " << c.offset;
}

// The screen size bounds the result: these need a display.
class Dimensions : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = getenv("DISPLAY");
        // A skip in SetUp keeps the test body from running, so no window system is touched without
        // a display.
        if (!display || !*display) GTEST_SKIP() << "no display";
        // FLTK adds new widgets to the current group. Clearing it keeps the groups made here out
        // of one left open earlier.
        Fl_Group::current(nullptr);
    }
};

TEST_F(Dimensions, ShrinkWrapFromVisibleChildren) {
    Fl_Group group(0, 0, 300, 200);
    // The constructor makes the group current. Closing it means that the boxes below join the
    // group only through add.
    group.end();
    int w = -5, h = -5;
    // With no children the function returns 0 and leaves both numbers alone, which the starting
    // value -5 shows.
    EXPECT_EQ(ComputeDimensions(&group, w, h), 0);
    EXPECT_EQ(w, -5);
    EXPECT_EQ(h, -5);

    // The group owns the boxes once they are added and deletes them when it goes out of scope.
    auto* a = new Fl_Box(10, 10, 50, 20);
    auto* b = new Fl_Box(100, 40, 30, 30);
    auto* hidden = new Fl_Box(0, 0, 1000, 1000);
    hidden->hide();
    group.add(a);
    group.add(b);
    group.add(hidden);
    EXPECT_EQ(ComputeDimensions(&group, w, h), 1);
    // 130 is the right edge of b (100 + 30) and 70 its bottom (40 + 30). The 10 added to each
    // equals the left and top offset of a, so the margin is repeated on the far side. The hidden
    // box of 1000 x 1000 does not count.
    EXPECT_EQ(w, 10 + 130);
    EXPECT_EQ(h, 10 + 70);

    // Only hidden children: the group keeps its size.
    a->hide();
    b->hide();
    // Returns 0 as for an empty group, but here w and h are set to the group's own size.
    EXPECT_EQ(ComputeDimensions(&group, w, h), 0);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
}

TEST_F(Dimensions, HeldBetweenOneAndTheScreen) {
    Fl_Group group(0, 0, 300, 200);
    group.end();
    // The box ends at -40 in both directions, so its extent is negative and the result is raised
    // to 1 x 1.
    auto* off = new Fl_Box(-60, -60, 20, 20);
    group.add(off);
    int w = 0, h = 0;
    EXPECT_EQ(ComputeDimensions(&group, w, h), 1);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    // Only the child grows, far beyond any screen size, so the answer is cut to the screen's width
    // and height.
    off->resize(0, 0, 100000, 100000);
    ComputeDimensions(&group, w, h);
    EXPECT_EQ(w, Fl::w());
    EXPECT_EQ(h, Fl::h());
}

}  // namespace
}  // namespace brennic
