// The common shape of a widget kind: a table of its own options, a table of
// its subcommands, and WidgetKind<F>, the widget object that carries both
// over F, the kind's FLTK side (a WidgetWrapper<Fl_X> or a class of the
// package's own).
//
// Each row of the option table names one option (aliases as in every
// keyword table: "value:valeur"), its default text, how a text reaches the
// FLTK widget and how cget reads it back. The object keeps every option's
// text as last given; until the FLTK widget exists (option database values,
// the create command's options) texts are only stored, then Create applies
// every row once, in table order, and from then on configure applies each
// text at once. A row without `apply` is stored only; a row without `read`
// answers its stored text.
//
// A kind, in short:
//
//   using AdjusterSide = WidgetWrapper<Fl_Adjuster>;
//   const KindOption<AdjusterSide> adjuster_options[] = {
//       {"value", "0", [](AdjusterSide& a, const char* t) { a.value(NumberValue(t)); },
//                      [](AdjusterSide& a, DynamicString& r) { return r.Set("%g", a.value()); }},
//       {"step", "0", [](AdjusterSide& a, const char* t) { a.step(NumberValue(t)); }, nullptr},
//       {""},
//   };
//   class AdjusterWidget : public WidgetKind<AdjusterSide> {
//   public:
//       AdjusterWidget(Tcl_Interp* i, HashList<WidgetBase>* r, const char* path)
//           : WidgetKind(i, r, path, StandardWidgetCommand, adjuster_options) {
//           SetLabel("%s", "");          // standard defaults the kind changes
//           SetClass("Adjuster");        // last: tags, scheme, option database
//       }
//   };
//   int AdjusterCommand(ClientData cd, Tcl_Interp* i, int argc, const char* argv[]) {
//       return CreateKind<AdjusterWidget>(cd, i, argc, argv);
//   }
//
// A kind with subcommands of its own gives its widget command a table that
// starts with configure_row and cget_row and dispatches it with
// DispatchWidgetCommand. A kind that does more at creation overrides Create
// and calls WidgetKind::Create first.
#pragma once
#include <tcl.h>

#include <string>
#include <utility>
#include <vector>

#include "core/callback.h"
#include "core/command.h"
#include "core/containers.h"
#include "core/debug.h"
#include "core/dstrings.h"
#include "core/keywords.h"
#include "core/message.h"
#include "core/optionproto.h"
#include "core/widget.h"

namespace brennic {

// ---- Vocabulary shared by the widget kinds ---------------------------------

// 1 for "horizontal", 0 for "vertical" and for any other word.
int GetOrientation(const char* text);
// "horizontal" for a non-zero value, "vertical" for 0.
const char* GetOrientationName(int type);

// The number at the start of an option text (its longest leading part that
// reads as a number); 0 when there is none. Never an error.
double NumberValue(const char* text);

// ---- Subcommands -----------------------------------------------------------

// The two rows every widget command starts with.
inline constexpr CommandEntry configure_row = {"configure,set,write:inscrire", WidgetBase::ConfigureCommand, 1};
inline constexpr CommandEntry cget_row = {"cget,get,read:lire", WidgetBase::CGetCommand, 1};
// The widget command of a kind whose subcommands are those two rows only.
int StandardWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

// ---- Options ---------------------------------------------------------------

// One row of a kind's own option table over its FLTK side F. A table ends
// with a row whose names are empty.
template <class F> struct KindOption {
    const char* names;
    const char* initial = "";
    // Applies a text to the FLTK widget; none: the text is stored only.
    void (*apply)(F& widget, const char* text) = nullptr;
    // The current value read back into `out` (answered); none: the stored text.
    const char* (*read)(F& widget, DynamicString& out) = nullptr;
};

// The keyword table of the names of a row table, made on first use and kept
// for the process (the option walk and the listings read keyword tables).
// `collect` fills it when it is made.
KeywordTable KindOptionNames(const void* rows, void (*collect)(const void* rows, std::vector<const char*>& names));

// ---- The widget object -----------------------------------------------------

template <class F> class WidgetKind : public WidgetBase {
public:
    using Option = KindOption<F>;

    // The WidgetBase, then one stored text per row with the row's default,
    // then the option table after the standard one. The kind's constructor
    // changes the standard defaults it needs and calls SetClass last.
    WidgetKind(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, CommandProc proc,
               const Option* rows)
        : WidgetBase(interp, registry, path, proc), rows_(rows), names_(NamesOf(rows)) {
        int count = 0;
        while (*rows[count].names) ++count;
        values_.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) values_.emplace_back(rows[i].initial ? rows[i].initial : "");
        GetOptionList()->Add(new OptionTable(names_));
    }

    // Configure stores the command line's options, the FLTK side joins its
    // parent, every row is applied from its text in table order, and the
    // FLTK callback reaches the widget's Callback.
    int Create(int argc, const char* argv[]) override {
        if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
        new F(this, x, y, width, height, GetLabel());
        // A script run while the widget joined its parent may have destroyed it.
        F* widget = Fltk();
        if (!widget || IsDestroyed()) return 0;
        ApplyAtCreation(*widget);
        widget->callback(WidgetCallback, this);
        if (widget->visible()) widget->redraw();
        return GetWidget() != nullptr;
    }

    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override {
        if (table.names != names_) return WidgetBase::SetTableOption(table, entry, name, value);
        return SetKindOption(entry, value);
    }
    const char* GetTableOption(const OptionTable& table, int entry, const char* name) override {
        if (table.names != names_) return WidgetBase::GetTableOption(table, entry, name);
        return GetKindOption(entry);
    }
    int InitializeValue(const char* name, const char* value) override {
        if (!value) return 0;
        int entry = FindOptionEntry(name, names_);
        return entry < 0 ? 4 : SetKindOption(entry, value);
    }
    const char* GetCurrentValue(const char* name) override {
        int entry = FindOptionEntry(name, names_);
        return entry < 0 ? nullptr : GetKindOption(entry);
    }

    // The FLTK side, none before Create (and after destruction).
    F* Fltk() const { return static_cast<F*>(GetWidget()); }
    // The stored text of a row.
    const char* StoredText(int entry) const { return values_[static_cast<size_t>(entry)].c_str(); }
    // The kind's keyword table of option names.
    KeywordTable OptionNames() const { return names_; }

protected:
    // Applies the stored texts once the FLTK widget exists: every row in
    // table order. A kind whose options depend on each other applies them
    // in an order of its own (ApplyRow).
    virtual void ApplyAtCreation(F& widget) {
        for (size_t i = 0; i < values_.size(); ++i) ApplyRow(widget, static_cast<int>(i));
    }
    void ApplyRow(F& widget, int entry) {
        if (rows_[entry].apply) rows_[entry].apply(widget, values_[static_cast<size_t>(entry)].c_str());
    }

    // Stores the text (copied whole, never formatted) and applies it when
    // the FLTK widget exists: 3, or 4 for an entry that is no row.
    int SetKindOption(int entry, const char* value) {
        if (!value) return 0;
        if (entry < 0 || static_cast<size_t>(entry) >= values_.size()) return 4;
        values_[static_cast<size_t>(entry)] = value;
        F* widget = Fltk();
        if (!widget) return 3;
        if (rows_[entry].apply) {
            rows_[entry].apply(*widget, values_[static_cast<size_t>(entry)].c_str());
            widget->redraw();
        }
        return 3;
    }
    const char* GetKindOption(int entry) {
        if (entry < 0 || static_cast<size_t>(entry) >= values_.size()) return nullptr;
        F* widget = Fltk();
        if (!widget || !rows_[entry].read) return values_[static_cast<size_t>(entry)].c_str();
        ResultBuffer().Clear();
        return rows_[entry].read(*widget, ResultBuffer());
    }

private:
    static KeywordTable NamesOf(const Option* rows) {
        return KindOptionNames(rows, [](const void* table, std::vector<const char*>& names) {
            for (const Option* row = static_cast<const Option*>(table); *row->names; ++row) names.push_back(row->names);
        });
    }

    const Option* rows_;
    KeywordTable names_;
    std::vector<std::string> values_;
};

// A widget object whose value is built from its FLTK widget (the selected
// items of a list, a formatted number) rather than stored. When the widget
// writes that value into its variable, the variable's write trace offers
// the text straight back as the value option; VariableEcho ignores that
// echo, so that a value the variable cannot hold exactly (several selected
// items, a number shown rounded) is not replaced by a reading of its text.
// Base is the widget object class (a WidgetKind, a LabeledKind ...).
template <class Base> class VariableEcho : public Base {
public:
    template <class... Args>
    explicit VariableEcho(Args&&... args) : Base(std::forward<Args>(args)...) {}

    // The variable receives the value option's current text; in unique
    // mode only its first element (one whole item text).
    void VariableCallback(const char* option) override {
        if (this->IsDestroyed() || !*this->GetVariable()) return;
        WidgetBase::Dispatch guard(this);
        const char* current = this->GetWidgetOption(this->QualifiedOptionName(option).c_str());
        if (!current || !guard.Alive()) return;
        std::string value = UniqueMode() ? FirstElement(current) : std::string(current);
        std::string name(this->GetVariable());
        echo_ = true;
        echoText_ = value;
        const char* set = Tcl_SetVar(this->GetInterp(), name.c_str(), value.c_str(), TCL_GLOBAL_ONLY);
        if (!guard.Alive()) return;
        echo_ = false;
        if (!set) Debug("%s", FormatMessage(MSG_CANT_SET_VARIABLE, this->GetName(), name.c_str()).c_str());
    }

    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override {
        // The widget's own value coming back through its variable's trace.
        if (echo_ && value && echoText_ == value && entry >= 0 && entry == FindOptionEntry("value", table.names))
            return 3;
        return Base::SetTableOption(table, entry, name, value);
    }

protected:
    // Whether the variable receives only the first element of the value.
    virtual bool UniqueMode() { return false; }

private:
    static std::string FirstElement(const char* text) {
        int count = 0;
        const char** items = nullptr;
        if (Tcl_SplitList(nullptr, text, &count, &items) == TCL_OK) {
            std::string first = count > 0 ? items[0] : "";
            Tcl_Free(reinterpret_cast<char*>(items));
            return first;
        }
        // Not a list: the text up to the first blank after leading blanks.
        std::string s(text);
        size_t start = s.find_first_not_of(' ');
        if (start == std::string::npos) return s;
        size_t blank = s.find(' ', start);
        return blank == std::string::npos ? s : s.substr(0, blank);
    }

    bool echo_ = false;
    std::string echoText_;
};

// The create command of a kind whose object is made from (interp, registry,
// path): the path checks, the object, its Create; the result is the path.
// Client data: the widget registry.
template <class K> int CreateKind(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateWidget(static_cast<HashList<WidgetBase>*>(clientData), interp, argc, argv,
                        [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* path) -> WidgetBase* {
                            return new K(i, r, path);
                        });
}

}  // namespace brennic
