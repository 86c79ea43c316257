// The rotary valuators: Dial on the package's dial and Knob on its knob.
// For both, min and max are the rotation's start and end angles in degrees;
// the FLTK value range stays 0 to 1.
#include <cmath>
#include <string>

#include "core/commands.h"
#include "core/keywords.h"
#include "core/wrapper.h"
#include "fltk-additions/dial.h"
#include "fltk-additions/knob.h"
#include "widgets/valuators.h"

namespace brennic {

// ---- Vocabularies ---------------------------------------------------------------

namespace {

// A word's position is the dial type it stands for, and the empty string ends the list.
// GetDialStyleName indexes the same table, so "line" is set as 1 and 1 reads back as "line";
// reordering the words would change both directions.
const char* const dial_styles[] = {"normal", "line", "filled", ""};

// These are the row numbers of knob_style_words, so the two must keep the same order. Words joined
// by a comma in one row are synonyms: "log" and "logarithmic" both give KNOB_LOG.
enum { KNOB_DOT, KNOB_LINE, KNOB_LINEAR, KNOB_LOG, KNOB_ONE, KNOB_TWO, KNOB_THREE };
const char* const knob_style_words[] = {"normal,dot", "line", "linear", "log,logarithmic", "1", "2", "3", ""};
// Indexed by knob type. Each marker has its linear form first, then the logarithmic ones for 1, 2
// and 3 decades, which is the order that the sum at the end of GetKnobStyle relies on.
const char* const knob_style_names[] = {"dot,linear",         "dot,logarithmic,1",  "dot,logarithmic,2",
                                        "dot,logarithmic,3",  "line,linear",        "line,logarithmic,1",
                                        "line,logarithmic,2", "line,logarithmic,3"};

}  // namespace

int GetDialStyle(const char* text) {
    // Null is looked up as an empty text, and a word that is not in the table falls back to 0,
    // "normal".
    int s = FindOption(text ? text : "", dial_styles);
    return s < 0 ? 0 : s;
}

const char* GetDialStyleName(int type) {
    if (type < 0 || type > 2) return "unknown";
    return dial_styles[type];
}

// Reads the words from left to right into three independent settings, so their order matters only
// where two words concern the same setting; then the later one wins. Unknown words are skipped.
// For example "line,log,2" gives LINE_LIN + 2, and an empty or null text gives DOT_LIN.
int GetKnobStyle(const char* text) {
    bool line = false, log = false;
    int decades = 1;
    std::string words = text ? text : "";
    size_t start = 0;
    // The start of the next word may equal the size, which is an empty last word, and ends the
    // loop once it is past it. With "line,log" (size 8) start runs 0, 5, 9.
    while (start <= words.size()) {
        size_t end = words.find(',', start);
        // The last word has no comma after it. Left at npos, end + 1 would wrap to 0 and the loop
        // would start over without end.
        if (end == std::string::npos) end = words.size();
        switch (FindOption(words.substr(start, end - start).c_str(), knob_style_words)) {
            case KNOB_DOT: line = false; break;
            case KNOB_LINE: line = true; break;
            case KNOB_LINEAR: log = false; break;
            case KNOB_LOG: log = true; break;
            case KNOB_ONE: decades = 1; break;
            case KNOB_TWO: decades = 2; break;
            case KNOB_THREE: decades = 3; break;
            default: break;
        }
        start = end + 1;
    }
    // The decades count only for a logarithmic scale: "dot,3" is still DOT_LIN, while "dot,log"
    // takes the initial single decade and gives DOT_LIN + 1.
    return (line ? fltkx::Knob::LINE_LIN : fltkx::Knob::DOT_LIN) + (log ? decades : 0);
}

const char* GetKnobStyleName(int type) {
    if (type < 0 || type > 7) return "unknown";
    return knob_style_names[type];
}

namespace {

// ---- Dial ----

using DialSide = WidgetWrapper<fltkx::Dial>;

// Each row holds the names, the initial text, the function that applies a text and the one that
// reads it back; the row with the empty name ends the table. Reading asks the dial itself, so an
// unknown dialstyle reads back as "normal", not as the text given.
const KindOption<DialSide> dial_options[] = {
    {"value", "0", [](DialSide& d, const char* t) { d.value(FiniteNumber(t)); },
     [](DialSide& d, DynamicString& r) { return r.Set("%g", d.value()); }},
    {"step", "0.001", [](DialSide& d, const char* t) { d.step(FiniteNumber(t)); },
     [](DialSide& d, DynamicString& r) { return r.Set("%g", d.step()); }},
    {"min", "45", [](DialSide& d, const char* t) { d.angle1(ShortValue(t)); },
     [](DialSide& d, DynamicString& r) { return r.Set("%d", static_cast<int>(d.angle1())); }},
    {"max", "315", [](DialSide& d, const char* t) { d.angle2(ShortValue(t)); },
     [](DialSide& d, DynamicString& r) { return r.Set("%d", static_cast<int>(d.angle2())); }},
    {"dialstyle", "normal", [](DialSide& d, const char* t) { d.type(static_cast<uchar>(GetDialStyle(t))); },
     [](DialSide& d, DynamicString&) { return GetDialStyleName(d.type() & 0xff); }},
    {""},
};

class DialWidget : public WidgetKind<DialSide> {
public:
    DialWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
        : WidgetKind(interp, registry, path, StandardWidgetCommand, dial_options) {
        height = 100;
        SetLabel("%s", "");
        SetClass("Dial");
    }
};

// ---- Knob ----

using KnobSide = WidgetWrapper<fltkx::Knob>;
// The index of the "value" row in knob_options. KnobWidget::Create applies that row by number, so
// the two have to move together.
enum { KNOB_VALUE_ROW = 0 };

// The script's values map to the knob's position 0..1 by one rule in both
// directions: position = (value - zero) / scale.
class KnobWidget : public WidgetKind<KnobSide> {
public:
    // Defined below knob_options, which it passes on; the rows of that table in turn need this
    // class to be complete.
    KnobWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);

    // The value and the rows before it are applied with the scale and the
    // zero given at creation.
    int Create(int argc, const char* argv[]) override {
        if (!WidgetKind::Create(argc, argv)) return 0;
        // The value row stands before scale and zero, so its first conversion used the initial 100
        // and 0. With value 5 and scale 10 that put the knob at 0.05; applying the row again gives
        // 0.5. The text is copied first, so that the setter is not handed a pointer into the
        // storage it writes to.
        return SetKindOption(KNOB_VALUE_ROW, std::string(StoredText(KNOB_VALUE_ROW)).c_str()) == 3;
    }

    // With scale 200 and zero 50, the value 100 becomes position 0.25, and Value turns 0.25 back
    // into 100. The result is not limited to 0..1 here.
    double Position(double value) const { return (value - zero_) / scale_; }
    double Value(double position) const { return position * scale_ + zero_; }
    // 0 and numbers that are not finite count as 1.
    void Scale(double s) { scale_ = (s == 0 || !std::isfinite(s)) ? 1.0 : s; }
    double Scale() const { return scale_; }
    void Zero(double z) { zero_ = z; }
    double Zero() const { return zero_; }

private:
    // Never 0, since the setter puts 1 in its place; Position divides by it without a test.
    double scale_ = 100.0;
    double zero_ = 0.0;
};

// Null when the knob has no KnobWidget behind it; the rows below test for that before they use the
// result.
KnobWidget* OwnerOf(KnobSide& k) { return dynamic_cast<KnobWidget*>(k.GetWidget()); }

const KindOption<KnobSide> knob_options[] = {
    {"value", "0",
     [](KnobSide& k, const char* t) {
         if (KnobWidget* o = OwnerOf(k)) k.value(o->Position(FiniteNumber(t)));
     },
     [](KnobSide& k, DynamicString& r) {
         KnobWidget* o = OwnerOf(k);
         // Without an owner there is no scale or zero to apply, so the bare position is the
         // answer.
         return r.Set("%g", o ? o->Value(k.value()) : k.value());
     }},
    {"step", "0.001", [](KnobSide& k, const char* t) { k.step(FiniteNumber(t)); },
     [](KnobSide& k, DynamicString& r) { return r.Set("%g", k.step()); }},
    {"min", "45", [](KnobSide& k, const char* t) { k.angle1(ShortValue(t)); },
     [](KnobSide& k, DynamicString& r) { return r.Set("%d", static_cast<int>(k.angle1())); }},
    {"max", "315", [](KnobSide& k, const char* t) { k.angle2(ShortValue(t)); },
     [](KnobSide& k, DynamicString& r) { return r.Set("%d", static_cast<int>(k.angle2())); }},
    {"knobstyle", "dot,linear", [](KnobSide& k, const char* t) { k.type(GetKnobStyle(t)); },
     [](KnobSide& k, DynamicString&) { return GetKnobStyleName(k.type()); }},
    {"ticks", "10", [](KnobSide& k, const char* t) { k.scaleticks(IntegerValue(t)); },
     [](KnobSide& k, DynamicString& r) { return r.Set("%d", k.scaleticks()); }},
    {"scale", "100.0",
     [](KnobSide& k, const char* t) {
         // Only the mapping changes; the knob stays where it is and its value reads differently.
         // At position 0.25 with zero 0, going from scale 100 to 200 turns a value of 25 into 50.
         // The zero option works the same way.
         if (KnobWidget* o = OwnerOf(k)) o->Scale(FiniteNumber(t));
     },
     [](KnobSide& k, DynamicString& r) {
         KnobWidget* o = OwnerOf(k);
         return r.Set("%g", o ? o->Scale() : 1.0);
     }},
    {"zero", "0",
     [](KnobSide& k, const char* t) {
         if (KnobWidget* o = OwnerOf(k)) o->Zero(FiniteNumber(t));
     },
     [](KnobSide& k, DynamicString& r) {
         KnobWidget* o = OwnerOf(k);
         return r.Set("%g", o ? o->Zero() : 0.0);
     }},
    {""},
};

KnobWidget::KnobWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, knob_options) {
    // These are starting values, set before Create reads the command's options, so a script can
    // still override them.
    width = 50;
    height = 50;
    relief = FL_FLAT_BOX;
    SetLabel("%s", "");
    SetClass("Knob");
}

}  // namespace

int DialCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<DialWidget>(cd, interp, argc, argv);
}
int KnobCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<KnobWidget>(cd, interp, argc, argv);
}

}  // namespace brennic
