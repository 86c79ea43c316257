// The widget object as scripts use it: creation and its failures, the
// option protocol (configure, cget, qualified names, database defaults),
// classes and bind tags, the display update, and destruction in all the
// ways a widget can go (with children, from its own scripts, by renaming
// its command, with its interpreter). Runs real FLTK widgets in a real
// interpreter with the package loaded.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/optionproto.h"
#include "core/widget.h"
#include "tests/unit/testkinds.h"

namespace brennic::test {
namespace {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(pkg.registry(), nullptr) << Tcl_GetStringResult(pkg.interp());
        ASSERT_EQ(Eval("TestWindow main"), "main");
    }
    void TearDown() override {
        Eval("Application configure -language english");
        Eval("catch {Option clear}");
        Fl::check();
    }
    std::string Eval(const char* script) { return pkg.Eval(script); }
    std::string Eval(const std::string& script) { return pkg.Eval(script.c_str()); }
    WidgetBase* W(const char* path) { return pkg.Find(path); }
    std::vector<std::string> Tags(const char* path) {
        std::vector<std::string> tags;
        StringTable<String>* t = W(path)->GetBindTags();
        for (int i = 0; i < t->GetItemsInContainer(); ++i) tags.emplace_back(static_cast<const char*>(*t->GetEntry(i)));
        return tags;
    }
    std::vector<std::string> Children(const char* path) {
        return W(path)->GetChildren();
    }
    bool CommandExists(const char* name) { return Eval(std::string("info commands ") + name) == name; }

    PackageInterp pkg;
};

// ---- Creation -------------------------------------------------------------

TEST_F(WidgetTest, CreationGivesThePathAndACompleteObject) {
    EXPECT_EQ(Eval("TestBox main.b -text hello"), "main.b");
    WidgetBase* b = W("main.b");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(CommandExists("main.b"));
    EXPECT_EQ(b->GetParent(), W("main"));
    EXPECT_STREQ(b->GetName(), "main.b");
    EXPECT_STREQ(b->state, "normal");
    EXPECT_EQ(b->NoComplain(), 0);
    ASSERT_NE(b->GetWidget(), nullptr);
    EXPECT_STREQ(b->GetWidget()->label(), "hello");
    EXPECT_EQ(b->GetWidget()->parent(), W("main")->GetWidget());
    EXPECT_NE(b->GetOps(), nullptr);
    EXPECT_TRUE(b->Valid());
    EXPECT_FALSE(b->IsWindowType());
    EXPECT_TRUE(W("main")->IsWindowType());
    EXPECT_EQ(Children("main"), std::vector<std::string>{"main.b"});
    // Geometry from the Defaults command, label from the path.
    EXPECT_EQ(Eval("TestBox main.c"), "main.c");
    WidgetBase* c = W("main.c");
    EXPECT_EQ(c->x, 10);
    EXPECT_EQ(c->y, 10);
    EXPECT_EQ(c->width, 100);
    EXPECT_EQ(c->height, 20);
    EXPECT_STREQ(c->GetLabel(), "main.c");
    // The extension values reach the FLTK side.
    auto* ext = Extensions(c->GetWidget());
    ASSERT_NE(ext, nullptr);
    EXPECT_STREQ(ext->widget_name(), "main.c");
    EXPECT_EQ(ext->internal_border_width(), 2);
    EXPECT_EQ(ext->highlight_thickness(), 1);
}

TEST_F(WidgetTest, APathWithFormatDirectivesIsItsOwnLabel) {
    EXPECT_EQ(Eval("TestBox {main.%s%n%d}"), "main.%s%n%d");
    EXPECT_STREQ(W("main.%s%n%d")->GetLabel(), "main.%s%n%d");
}

TEST_F(WidgetTest, FailedCreationLeavesNothingBehind) {
    EXPECT_EQ(Eval("TestBox main.b -text x -nosuch 1"),
              "ERROR: TestBox: Option -nosuch is not supported! TestBox: Failed to construct window main.b! ");
    EXPECT_EQ(W("main.b"), nullptr);
    EXPECT_FALSE(CommandExists("main.b"));
    EXPECT_TRUE(Children("main").empty());
    EXPECT_EQ(Eval("TestBox"), "ERROR: TestBox: No window path specified! ");
    EXPECT_EQ(Eval("TestBox main.b -text"),
              "ERROR: TestBox: Option -text requires a value! TestBox: Failed to construct window main.b! ");
    // Path checks of the creating command.
    EXPECT_EQ(Eval("TestBox main.b; TestBox main.b"), "ERROR: TestBox: Widget main.b already exists! ");
    EXPECT_EQ(Eval("TestBox nowin.x.y"), "ERROR: TestBox: Window nowin does not exist! ");
    EXPECT_EQ(Eval("TestBox main.b.c"), "ERROR: TestBox: Window main.b is not a top level window! ");
}

TEST_F(WidgetTest, ScriptsThatDestroyDuringCreation) {
    // The widget itself, from an option applied while it is configured.
    EXPECT_EQ(Eval("TestBox main.b -run {TestDestroy main.b} -text x"),
              "ERROR: TestBox: Failed to construct window main.b! ");
    EXPECT_EQ(W("main.b"), nullptr);
    EXPECT_FALSE(CommandExists("main.b"));
    // Its parent: the child joins no group and fails.
    Eval("TestGroup main.f");
    EXPECT_EQ(Eval("TestBox main.f.b -run {TestDestroy main.f}"),
              "ERROR: TestBox: Failed to construct window main.f.b! ");
    EXPECT_EQ(W("main.f"), nullptr);
    EXPECT_EQ(W("main.f.b"), nullptr);
    EXPECT_FALSE(CommandExists("main.f.b"));
    // The database applies the same option while the object is built.
    Eval("Option add TestBox.run {TestDestroy main.d}");
    EXPECT_EQ(Eval("TestBox main.d"), "ERROR: TestBox: Failed to construct window main.d! ");
    EXPECT_EQ(W("main.d"), nullptr);
}

// ---- configure and cget -----------------------------------------------------

TEST_F(WidgetTest, ConfigureAndCgetRoundTrip) {
    Eval("TestBox main.b");
    EXPECT_EQ(Eval("main.b configure -text {a b} -data c -value 5 -onvalue yes"), "");
    EXPECT_EQ(Eval("main.b cget -text -data"), "a b c");
    EXPECT_EQ(Eval("main.b cget -label -value -on"), "a b 5 yes");
    // French names, and any alias in either language.
    EXPECT_EQ(Eval("main.b set -texte t2 -valeur 7"), "");
    EXPECT_EQ(Eval("main.b lire -etiquette -value"), "t2 7");
    EXPECT_EQ(Eval("main.b cget -TITLE"), "t2");
    EXPECT_STREQ(W("main.b")->GetWidget()->label(), "t2");
    // Values are taken as they are, never as formats.
    EXPECT_EQ(Eval("main.b configure -text {%s %n %d}; main.b cget -text"), "%s %n %d");
}

TEST_F(WidgetTest, ConfigureErrorsKeepEarlierPairs) {
    Eval("TestBox main.b");
    EXPECT_EQ(Eval("main.b configure -text one -data"), "ERROR: main.b: Option -data requires a value! ");
    EXPECT_EQ(Eval("main.b configure -text two data x"), "ERROR: main.b: Invalid command format at data! ");
    EXPECT_EQ(Eval("main.b cget -text"), "two");
    EXPECT_EQ(Eval("main.b configure -text three -bogus 1 -data d"),
              "ERROR: main.b: Option -bogus is not supported! ");
    EXPECT_EQ(Eval("main.b cget -text -data"), "three ");
    // The value check comes first, even for a word without "-".
    EXPECT_EQ(Eval("main.b configure -text x bogus"), "ERROR: main.b: Option bogus requires a value! ");
    // nocomplain skips unknown options silently, in configure and cget.
    EXPECT_EQ(Eval("main.b configure -nc 1 -bogus 1 -text four"), "");
    EXPECT_EQ(Eval("main.b cget -bogus -text"), "four");
    EXPECT_EQ(Eval("main.b cget -silent"), "true");
    EXPECT_EQ(Eval("main.b configure -nocomplain false -bogus 1"),
              "ERROR: main.b: Option -bogus is not supported! ");
    EXPECT_EQ(Eval("main.b cget -text bogus"), "ERROR: main.b: Invalid command format at bogus! ");
    EXPECT_EQ(Eval("main.b cget -bogus"), "ERROR: main.b: Option -bogus is not supported! ");
}

TEST_F(WidgetTest, MessagesInFrench) {
    Eval("TestBox main.b");
    Eval("Application configure -language french");
    EXPECT_EQ(Eval("main.b configure -bogus 1"), "ERROR: main.b: Paramêtre -bogus n'existe pas! ");
    EXPECT_EQ(Eval("main.b configure -text"), "ERROR: main.b: Valeur manquante pour paramêtre -text! ");
    EXPECT_EQ(Eval("main.b cget -silent"), "faux");
    std::string listing = Eval("main.b configure");
    EXPECT_EQ(listing.rfind("main.b: Le jeu des options est : ", 0), 0u) << listing;
    EXPECT_NE(listing.find(" -texte "), std::string::npos) << listing;
    EXPECT_NE(listing.find(" -valeur "), std::string::npos) << listing;
}

TEST_F(WidgetTest, ListingsOfEveryTable) {
    Eval("TestBox main.b");
    std::string listing = Eval("main.b configure");
    EXPECT_EQ(listing.rfind("main.b: Valid options include : -x -y -width -height -borderwidth -text ", 0), 0u)
        << listing;
    EXPECT_NE(listing.find(" -imageorder -value -onvalue -run -order "), std::string::npos) << listing;
    EXPECT_EQ(Eval("main.b cget"), listing);
}

// ---- Qualified option names -----------------------------------------------------

TEST_F(WidgetTest, QualifiedNames) {
    Eval("TestBox main.b; TestBox main.ab; TestBox main.c");
    for (const char* w : {"main.b", "main.ab", "main.c"}) Eval(std::string(w) + " configure -text start -qn 1");
    struct Case {
        const char* option;
        const char* b;
        const char* ab;
        const char* c;
    } cases[] = {
        {"-text", "start", "start", "start"},        // plain names are ignored
        {"-TestBox.text", "t1", "t1", "t1"},         // a class
        {"-main.b.text", "t2", "t1", "t1"},          // a path
        {"-b.text", "t3", "t3", "t1"},               // the end of a path, as plain text
        {"-*.text", "t4", "t4", "t4"},               // everything
        {"-.text", "t5", "t5", "t5"},                // an empty prefix
        {"-Other,main.c.text", "t5", "t5", "t5"},    // every other part must occur in the path
        {"-main.c,Other.text", "t5", "t5", "t7"},    // a list with a path
        {"-TestBox,Other.text", "t8", "t8", "t8"},   // classes in upper case
        {"-TestBox,ab.text", "t8", "t8", "t8"},      // a class with fragments: the class must occur too
        {"-nosuch.text", "t8", "t8", "t8"},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string value = "t" + std::to_string(n++);
        for (const char* w : {"main.b", "main.ab", "main.c"})
            EXPECT_EQ(Eval(std::string(w) + " configure " + c.option + " " + (n == 1 ? "x" : value)), "")
                << c.option;
        EXPECT_EQ(Eval("main.b cget -main.b.text"), c.b) << c.option;
        EXPECT_EQ(Eval("main.ab cget -main.ab.text"), c.ab) << c.option;
        EXPECT_EQ(Eval("main.c cget -main.c.text"), c.c) << c.option;
    }
    // cget skips options meant for other widgets; QualifiedOptionName.
    EXPECT_EQ(Eval("main.b cget -text -main.c.text"), "");
    EXPECT_EQ(W("main.b")->QualifiedOptionName("value"), "TestBox.value");
    W("main.b")->SetQualifiedNames(0);
    EXPECT_EQ(W("main.b")->QualifiedOptionName("value"), "value");
}

TEST(OptionIndexTest, MatchesFindOption) {
    for (KeywordTable table : {widget_options, widget_state_table, keyboard_states}) {
        const OptionIndex& index = IndexOf(table);
        for (const char* word : {"x", "TEXT", "Texte", "bg2", "fond", "nc", "textvariable", "Xmargin", "gris",
                                 "normale", "Vrais", "SrollLock", "", "nosuch", "text,label", "x:"}) {
            EXPECT_EQ(index.Find(word), FindOption(word, table)) << word;
        }
    }
    EXPECT_STREQ(OptionName("a.b.text"), "text");
    EXPECT_STREQ(OptionName("text"), "text");
    EXPECT_EQ(QuoteWord("a b"), "{a b}");
    EXPECT_EQ(QuoteWord("main.b"), "main.b");
    EXPECT_EQ(QuoteWord("x}y"), "x\\}y");
}

// ---- Defaults from the option database ----------------------------------------------

TEST_F(WidgetTest, DatabasePatternsInOrder) {
    // Every pattern gives the order option a value; each set appends, so the
    // value shows the order in which the patterns were applied.
    const char* keys[] = {"global", "Molvane.global", "TestBox", "TestBox.main.b", "Molvane.TestBox",
                          "main.b", "Molvane.main.b", "Molvane.TestBox.main.b"};
    int n = 1;
    for (const char* k : keys) Eval(std::string("Option add ") + k + ".order p" + std::to_string(n++));
    EXPECT_EQ(Eval("TestBox main.b; main.b cget -order"), "p1 p2 p3 p4 p5 p6 p7 p8");
    // A later pattern overrides an earlier one for the same option.
    Eval("Option add TestBox.text fromclass; Option add main.c.text frompath");
    EXPECT_EQ(Eval("TestBox main.c; main.c cget -text"), "frompath");
    EXPECT_EQ(Eval("TestBox main.d; main.d cget -text"), "fromclass");
    // Aliases of one option are applied in alias order, the last one winning.
    Eval("Option add main.e.label second; Option add main.e.text first; Option add main.e.texte third");
    EXPECT_EQ(Eval("TestBox main.e; main.e cget -text"), "third");
}

TEST_F(WidgetTest, DatabaseValuesExpandHashCodes) {
    Eval("Option add TestBox.text {#W-label}; Option add TestBox.value {#l/#c/#d/#i/## #x #}");
    EXPECT_EQ(Eval("TestBox main.b; main.b cget -text"), "main.b-label");
    EXPECT_EQ(Eval("main.b cget -value"), "main.b-label/TestBox///# #x #");
    // A value that reads the current value of "value".
    Eval("Option clear; Option add TestBox.onvalue {v=#v}");
    EXPECT_EQ(Eval("TestBox main.c; main.c cget -onvalue"), "v=0");
}

TEST_F(WidgetTest, DatabaseScriptValuesQuoteTheTexts) {
    Eval("Option add TestBox.command {puts #W}");
    EXPECT_EQ(Eval("TestBox {main.x y}; {main.x y} cget -command"), "puts {main.x y}");
    EXPECT_EQ(Eval("TestBox main.z; main.z cget -command"), "puts main.z");
}

TEST_F(WidgetTest, ClassChangeReappliesTheDefaults) {
    Eval("Option add TestBox.text fromdb");
    Eval("TestBox main.b");
    EXPECT_EQ(Eval("main.b configure -text mine -class TestBox; main.b cget -text"), "fromdb");
    EXPECT_EQ(Eval("main.b configure -class TestBox -text mine; main.b cget -text"), "mine");
    // A class from the database renames the classes without recursing.
    Eval("Option add global.class Looped,TestBox");
    EXPECT_EQ(Eval("TestBox main.c; main.c cget -class"), "Looped,TestBox");
    EXPECT_EQ(Tags("main.c"), (std::vector<std::string>{"main.c", "main", "Looped", "TestBox", "all"}));
}

// ---- Classes and bind tags -------------------------------------------------------------

TEST_F(WidgetTest, BindTagsOfContainersAndOthers) {
    Eval("TestGroup main.f; TestBox main.f.b");
    EXPECT_EQ(Tags("main.f.b"), (std::vector<std::string>{"main.f.b", "main.f", "TestBox", "all"}));
    EXPECT_EQ(Tags("main.f"), (std::vector<std::string>{"main.f", "TestGroup", "all"}));
    EXPECT_EQ(Tags("main"), (std::vector<std::string>{"main", "TestWindow", "all"}));
    EXPECT_EQ(W("main.f.b")->GetParent(), W("main.f"));
}

TEST_F(WidgetTest, AddAndRemoveClasses) {
    Eval("TestBox main.b");
    WidgetBase* b = W("main.b");
    EXPECT_TRUE(b->IsClass("testbox"));
    EXPECT_TRUE(b->IsClass("Other,TESTBOX"));
    EXPECT_FALSE(b->IsClass("Test"));
    b->AddClass("TestBox");
    EXPECT_STREQ(b->GetClass(), "TestBox");
    b->AddClass("Special");
    EXPECT_STREQ(b->GetClass(), "TestBox,Special");
    EXPECT_EQ(Tags("main.b"), (std::vector<std::string>{"main.b", "main", "TestBox", "Special", "all"}));
    b->RemoveClass("testbox");
    EXPECT_STREQ(b->GetClass(), "TestBox,Special");
    b->RemoveClass("TestBox");
    EXPECT_STREQ(b->GetClass(), "Special");
    EXPECT_EQ(Tags("main.b"), (std::vector<std::string>{"main.b", "main", "Special", "all"}));
    // Adding a class applies no defaults again.
    Eval("Option add Extra.text fromdb");
    b->AddClass("Extra");
    EXPECT_EQ(Eval("main.b cget -text"), "main.b");
}

// ---- Tooltips reach FLTK as shown ----------------------------------------------------

TEST_F(WidgetTest, TooltipIsSubstitutedAndOwnedByTheFltkSide) {
    Eval("TestBox main.b -tooltip {Close %w now} -data D");
    Fl_Widget* w = W("main.b")->GetWidget();
    EXPECT_STREQ(w->tooltip(), "Close main.b now");
    EXPECT_EQ(Eval("main.b configure -tooltip {%d says %width}"), "");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Eval("main.b cget -tooltip"), "D says main.b");
    EXPECT_STREQ(w->tooltip(), "D says main.b");
    EXPECT_EQ(Eval("main.b configure -tooltip {}; main.b cget -tooltip"), "");
}

// ---- Display update after configure ----------------------------------------------------

TEST_F(WidgetTest, UpdateWidgetDisplayByFlags) {
    Eval("TestGroup main.f; TestBox main.f.b");
    WidgetBase* b = W("main.f.b");
    Fl_Widget* w = b->GetWidget();
    Fl_Widget* parent = W("main.f")->GetWidget();
    struct Case {
        int flags;
        int align;
        bool parentRedrawn;
    } cases[] = {
        {0, FL_ALIGN_CENTER, false},
        {UPDATE_LABEL, FL_ALIGN_CENTER, false},
        {UPDATE_LABEL, FL_ALIGN_TOP | FL_ALIGN_INSIDE, false},
        {UPDATE_LABEL, FL_ALIGN_TOP, true},
        {UPDATE_LABEL | UPDATE_POSITION, FL_ALIGN_CENTER, true},
        {UPDATE_ALIGNMENT, FL_ALIGN_CENTER, true},
        {UPDATE_POSITION, FL_ALIGN_CENTER, true},
    };
    for (const Case& c : cases) {
        w->align(static_cast<Fl_Align>(c.align));
        w->clear_damage();
        parent->clear_damage();
        b->updateFlags = c.flags;
        b->UpdateWidgetDisplay();
        EXPECT_EQ(w->damage() & FL_DAMAGE_ALL, FL_DAMAGE_ALL) << c.flags;
        EXPECT_EQ((parent->damage() & FL_DAMAGE_ALL) == FL_DAMAGE_ALL, c.parentRedrawn) << c.flags << " " << c.align;
    }
    // Bit 1 moves, bit 2 resizes, both together resize in one call.
    b->SetGeometry(30, 40, 50, 60);
    b->updateFlags = UPDATE_POSITION;
    b->UpdateWidgetDisplay();
    EXPECT_EQ(w->x(), 30);
    EXPECT_EQ(w->w(), 100);
    b->updateFlags = UPDATE_SIZE;
    b->UpdateWidgetDisplay();
    EXPECT_EQ(w->w(), 50);
    EXPECT_EQ(w->h(), 60);
    b->SetGeometry(1, 2, 3, 4);
    EXPECT_EQ(w->x(), 30);  // stored only
    b->updateFlags = UPDATE_POSITION | UPDATE_SIZE;
    b->UpdateWidgetDisplay();
    EXPECT_EQ(w->x(), 1);
    EXPECT_EQ(w->y(), 2);
    EXPECT_EQ(w->w(), 3);
    EXPECT_EQ(w->h(), 4);
    // A configure call clears the flags first; the label sets bit 8.
    EXPECT_EQ(Eval("main.f.b configure -text new"), "");
    EXPECT_EQ(b->updateFlags, UPDATE_LABEL);
}

// ---- Destruction -----------------------------------------------------------------

TEST_F(WidgetTest, DestroyingAContainerTakesItsSubtreeDepthFirst) {
    Eval("TestGroup main.f; TestBox main.f.b; TestGroup main.f.g; TestBox main.f.g.c; TestBox main.other");
    EXPECT_EQ(Children("main.f"), (std::vector<std::string>{"main.f.b", "main.f.g"}));
    Fl_Group* top = W("main")->GetWidget()->as_group();
    EXPECT_EQ(top->children(), 2);
    EXPECT_EQ(DestroyWidget(pkg.registry(), "main.f"), 1);
    for (const char* p : {"main.f", "main.f.b", "main.f.g", "main.f.g.c"}) {
        EXPECT_EQ(W(p), nullptr) << p;
        EXPECT_FALSE(CommandExists(p)) << p;
    }
    EXPECT_EQ(Children("main"), std::vector<std::string>{"main.other"});
    EXPECT_EQ(top->children(), 1);
    EXPECT_EQ(top->child(0), W("main.other")->GetWidget());
    EXPECT_EQ(DestroyWidget(pkg.registry(), "main.f"), 0);
    // The same path can be made again and joins its group.
    EXPECT_EQ(Eval("TestGroup main.f"), "main.f");
    EXPECT_EQ(top->children(), 2);
}

TEST_F(WidgetTest, RenamedAndDeletedWidgetCommands) {
    Eval("TestBox main.b -text t");
    EXPECT_EQ(Eval("rename main.b other; other cget -text"), "t");
    EXPECT_NE(W("main.b"), nullptr);
    EXPECT_EQ(DestroyWidget(pkg.registry(), "main.b"), 1);
    EXPECT_FALSE(CommandExists("other"));

    // Removing the command leaves the widget registered and on its group.
    Eval("TestBox main.c");
    EXPECT_EQ(Eval("rename main.c {}"), "");
    ASSERT_NE(W("main.c"), nullptr);
    EXPECT_NE(W("main.c")->GetWidget(), nullptr);
    EXPECT_EQ(W("main.c")->GetCommandToken(), nullptr);
    // Destroying it later leaves a new command of that name alone.
    Eval("proc main.c {} {return user}");
    EXPECT_EQ(DestroyWidget(pkg.registry(), "main.c"), 1);
    EXPECT_EQ(Eval("main.c"), "user");
}

TEST_F(WidgetTest, DestroyedFromItsOwnScript) {
    Eval("TestBox main.b -command {TestDestroy main.b; set ::after 1}");
    EXPECT_EQ(Eval("main.b press; set ::after"), "1");
    EXPECT_EQ(W("main.b"), nullptr);
    EXPECT_FALSE(CommandExists("main.b"));
    // Its whole window, from a child's script.
    Eval("TestGroup main.f; TestBox main.f.b -command {TestDestroy main}");
    EXPECT_EQ(Eval("main.f.b press"), "");
    EXPECT_EQ(W("main"), nullptr);
    EXPECT_EQ(W("main.f.b"), nullptr);
    // While an option is being configured: the rest of the pairs is dropped
    // and configure fails (so that a Create stops there).
    Eval("TestWindow main; TestBox main.c");
    EXPECT_EQ(Eval("main.c configure -run {TestDestroy main.c} -text never"), "ERROR: ");
    EXPECT_EQ(W("main.c"), nullptr);
    Fl::check();
}

TEST_F(WidgetTest, ResizableChildIsClearedWhenItGoes) {
    Eval("TestGroup main.f; TestBox main.f.b; TestWindow other; TestBox other.x");
    WidgetBase* main = W("main");
    EXPECT_TRUE(main->SetResizableChild(W("main.f.b")->GetWidget()));
    EXPECT_FALSE(main->SetResizableChild(W("other.x")->GetWidget()));
    Fl_Group* g = main->GetWidget()->as_group();
    EXPECT_EQ(g->resizable(), W("main.f.b")->GetWidget());
    Eval("TestDestroy main.f.b");
    EXPECT_EQ(g->resizable(), nullptr);
    // The resizable text names the child when the window is made.
    Eval("TestBox r.inner");
    EXPECT_EQ(Eval("TestWindow w2"), "w2");
    WidgetBase* w2 = W("w2");
    w2->resizable = "w2";
    w2->InitializeWidget(w2->GetWidget());
    EXPECT_EQ(w2->GetWidget()->as_group()->resizable(), w2->GetWidget());
}

TEST_F(WidgetTest, BaseOperations) {
    Eval("TestBox main.b");
    WidgetBase* b = W("main.b");
    testing::internal::CaptureStdout();
    EXPECT_EQ(b->WidgetBase::InitializeValue("size", nullptr), 0);
    EXPECT_EQ(b->WidgetBase::InitializeValue("size", "3"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "InitializeValue:92 size = (null)\nInitializeValue:92 size = 3\n");
    EXPECT_STREQ(b->WidgetBase::GetCurrentValue("size"), "Unknown");
    EXPECT_EQ(b->InitializeStandardValue("text", nullptr), 0);
    EXPECT_EQ(b->InitializeStandardValue("nosuch", "1"), 4);
    EXPECT_EQ(b->InitializeStandardValue("label", "L"), 3);
    EXPECT_STREQ(b->GetCurrentStandardValue("caption"), "L");
    EXPECT_EQ(b->GetCurrentStandardValue("nosuch"), nullptr);
    EXPECT_EQ(b->SetWidgetOption("value", "9"), 3);
    EXPECT_EQ(b->SetWidgetOption("nosuch", "9"), 1);
    b->SetNoComplain(1);
    EXPECT_EQ(b->SetWidgetOption("nosuch", "9"), 0);
    EXPECT_STREQ(b->GetWidgetOption("valeur"), "9");
    EXPECT_EQ(b->GetWidgetOption("nosuch"), nullptr);
    EXPECT_EQ(b->GetWidgetFromPath("main.b"), b->GetWidget());
    EXPECT_EQ(b->GetWidgetFromPath("nosuch"), nullptr);
}

// ---- Lifetimes: many widgets, and the interpreter going first ------------------------

TEST_F(WidgetTest, CreateAndDestroyManyWidgets) {
    EXPECT_EQ(Eval("for {set i 0} {$i < 10000} {incr i} {"
                   "  TestGroup main.f$i -text x -data y -tooltip {t %w}; TestBox main.f$i.b; TestDestroy main.f$i"
                   "}; llength [info commands main.*]"),
              "0");
    EXPECT_TRUE(Children("main").empty());
}

TEST(WidgetLifetime, DeletingTheInterpreterDestroysItsWidgets) {
    auto* pkg = new PackageInterp();
    ASSERT_NE(pkg->registry(), nullptr);
    EXPECT_EQ(pkg->Eval("TestWindow w; TestGroup w.f; TestBox w.f.b -command {TestDestroy w}"), "w.f.b");
    HashList<WidgetBase>* registry = pkg->registry();
    Fl_Widget_Tracker window(FindWidget(registry, "w")->GetWidget());
    Fl_Widget_Tracker box(FindWidget(registry, "w.f.b")->GetWidget());
    // The registry goes with the interpreter once its widgets are gone.
    delete pkg;
    Fl::check();
    EXPECT_TRUE(window.deleted());
    EXPECT_TRUE(box.deleted());
}

}  // namespace
}  // namespace brennic::test
