// Menu entries: their options, the option database, the variable tie, the
// command script and the entry's own command.
#include "lists/menuentry.h"

#include <FL/Enumerations.H>

#include <cstring>
#include <strings.h>

#include "core/applicat.h"
#include "core/brennic.h"
#include "core/containers.h"
#include "core/debug.h"
#include "core/dstrings.h"
#include "core/keywords.h"
#include "core/message.h"
#include "core/optiondb.h"
#include "core/optionproto.h"
#include "core/substitution.h"
#include "events/scheme.h"
#include "events/values.h"
#include "lists/menu.h"
#include "lists/menukit.h"

namespace brennic {

// The interpreter whose Option command stored a database value (none: anyone's).

namespace {

// The row number is the item type: MenuItemTypeFlags takes the same number into item_type_flags,
// so both tables must keep one order.
const CommandEntry item_types[] = {
    {"cascade", nullptr, 1},   {"checkbutton,check", nullptr, 1}, {"command", nullptr, 1},
    {"radiobutton,radio", nullptr, 1}, {"separator", nullptr, 1}, {"spacer", nullptr, 1},
    {"terminator", nullptr, 1}, {"invisible", nullptr, 1},
};
// Checks the names only. A new type needs its row in item_type_flags as well, because
// MenuItemTypeFlags bounds its index by ITEM_TYPE_COUNT and not by the length of that array.
static_assert(TableSize(item_types) == ITEM_TYPE_COUNT, "item types");
const int item_type_flags[] = {FL_SUBMENU, FL_MENU_TOGGLE, 0, FL_MENU_RADIO, 0, FL_MENU_INACTIVE,
                               kMenuTerminator, FL_MENU_INVISIBLE};

// The order matters: EntryCommand runs Configure for the first row and CGet for whatever else is
// found, so a further row needs its own branch there.
const CommandEntry entry_commands[] = {
    {"configure,set,write:initialise", nullptr, 1},
    {"cget,get,read:lire", nullptr, 1},
};

void DebugMessage(int id, const char* a, const char* b) { Debug("%s", FormatMessage(id, a, b).c_str()); }

// A value of the option database stored under exactly this key. (The
// general lookup reads "," and ":" in a key as alternatives, and every
// entry name holds a ":".)
const char* ExactOption(const std::string& key) {
    // The key goes in as an argument of "%s", so a percent sign in a menu or option name is not
    // read as a format. The text returned still belongs to the database entry.
    HashList<OptionEntry>* db = GetOptionDatabase();
    if (!db) return nullptr;
    OptionEntry* entry = db->Find("%s", key.c_str());
    return entry ? entry->GetValue() : nullptr;
}

}  // namespace

const CommandEntry* MenuItemTypes() { return item_types; }
// A number outside the table gives 0, the same flags as a plain command.
int MenuItemTypeFlags(int type) { return (type >= 0 && type < ITEM_TYPE_COUNT) ? item_type_flags[type] : 0; }

// The first matching bit decides, so a hidden check entry is "Invisible" but a hidden radio entry
// is still "RadioButton". A submenu has no test of its own and comes out as "Command". SetClass
// builds the class text from this.
const char* MenuEntry::TypeName(int flags) {
    if (flags & FL_MENU_RADIO) return "RadioButton";
    if (flags & FL_MENU_INVISIBLE) return "Invisible";
    if (flags & FL_MENU_TOGGLE) return "CheckButton";
    if (flags & FL_MENU_DIVIDER) return "Separator";
    return "Command";
}

// Fills the options in layers: the menu's own values, then the colour scheme and the option
// database through SetClass, each overriding the one before. The entry does not put itself into
// the menu; that takes a call of MenuWidget::Add.
MenuEntry::MenuEntry(MenuWidget* menu, Tcl_Interp* interp, int flags, int number)
    : values_(OPTION_COUNT), interp_(interp), menu_(menu) {
    memset(&record_, 0, sizeof record_);
    values_[ACTIVEBACKGROUND] = menu->StandardValue("highlightcolor");
    values_[ACTIVEFOREGROUND] = menu->StandardValue("highlightbackground");
    values_[BACKGROUND] = menu->StandardValue("background");
    values_[FONT] = menu->StandardValue("font");
    values_[FONTSTYLE] = menu->StandardValue("fontstyle");
    values_[FONTSIZE] = menu->StandardValue("fontsize");
    values_[FOREGROUND] = menu->StandardValue("foreground");
    values_[SELECTCOLOR] = menu->StandardValue("selectioncolor");
    values_[OFFVALUE] = "0";
    values_[ONVALUE] = "1";
    values_[STATE] = "active";
    values_[VALUE] = "0";

    // A negative number asks for the menu's next one. Entry 3 of menu .m gets the name .m:3, which
    // is also its Tcl command and its first label. Number, name and flags must be set before
    // SetClass, which builds its database keys from them.
    number_ = number < 0 ? menu->NextNumber() : number;
    name_ = FormatText("%s:%d", menu->GetName(), number_);
    id_ = FormatText("%d", number_);
    values_[LABEL] = name_;
    record_.flags = flags;

    SetClass("MenuItem");
    // SetClass may have written fonts and colours into the record. A terminator must be blank
    // apart from its flags, so the record is wiped again and the flags given by the caller are put
    // back.
    if (IsTerminator()) {
        memset(&record_, 0, sizeof record_);
        record_.flags = flags;
    } else {
        // Defaults copied straight into values_ have not passed through SetValue, so the record is
        // filled here from the final texts, whichever layer they came from.
        SetLabel(values_[LABEL].c_str(), false);
        record_.shortcut_ = 0;
        record_.labelfont_ = GetFont(values_[FONT].c_str());
        record_.labelsize_ = IntegerValue(values_[FONTSIZE].c_str());
        record_.labeltype_ = GetFontStyle(values_[FONTSTYLE].c_str());
        record_.labelcolor_ = GetColor(values_[FOREGROUND].c_str());
    }
    // While token_ is set the command exists; Retire and DeleteProc both rely on that to tell who
    // is deleting whom.
    token_ = Tcl_CreateCommand(interp_, CommandName(name_.c_str()), EntryCommand, this, DeleteProc);
}

MenuEntry::~MenuEntry() = default;

void MenuEntry::Free(char* entry) { delete reinterpret_cast<MenuEntry*>(entry); }

// The one way to end an entry, as the destructor does no cleanup. A second call returns at once.
// The trace and the command go immediately, but the memory stays until the last Tcl_Release, so a
// method further up the stack can still read retired_.
void MenuEntry::Retire(MenuEntry* entry) {
    if (!entry || entry->retired_) return;
    entry->retired_ = true;
    entry->Untie();
    if (entry->token_) {
        Tcl_Command token = entry->token_;
        // Cleared before the deletion, because Tcl calls DeleteProc from inside it and an empty
        // token tells DeleteProc to do nothing.
        entry->token_ = nullptr;
        Tcl_DeleteCommandFromToken(entry->interp_, token);
    }
    Tcl_EventuallyFree(entry, Free);
}

// Runs when the command goes away by itself, for instance when a script renames it to an empty
// name or the interpreter is deleted.
void MenuEntry::DeleteProc(ClientData clientData) {
    auto* entry = static_cast<MenuEntry*>(clientData);
    // Deleted by Retire: nothing more to do.
    if (!entry->token_) return;
    // The command is already going, so Retire must not delete it a second time.
    entry->token_ = nullptr;
    if (entry->retired_) return;
    if (!Tcl_InterpDeleted(entry->interp_)) Debug("%s", "Delete...menuentry");
    WidgetBase::Dispatch guard(entry->menu_);
    // Delete with 1 takes the entry out of the menu and retires it. It returns 0 if the menu does
    // not hold the entry, for example before Add, and then the entry retires itself.
    if (!entry->menu_->Delete(entry->number_, 1)) Retire(entry);
}

// ---- Class and option database ------------------------------------------------

void MenuEntry::SetClass(const char* text) {
    // The stored class is the given text, the separator and the type name, so "MenuItem" on a
    // check entry ends in "CheckButton". The type name follows the flags of this moment; later
    // flag changes do not rewrite it.
    values_[CLASS] = FormatText("%s%s%s", text, GetApplicationString("separator"), TypeName(record_.flags));
    // A class found in the database comes back here through SetValue. The flag lets that inner
    // call change the text only, without starting the defaults again.
    if (inDefaults_) return;
    inDefaults_ = true;
    if (ColorScheme* scheme = GetCurrentScheme()) {
        std::string fg(scheme->GetForegroundColorName());
        std::string bg(scheme->GetBackgroundColorName());
        std::string sel(scheme->GetInputColorName());
        SetValue("foreground", fg.c_str());
        SetValue("background", bg.c_str());
        SetValue("selectcolor", sel.c_str());
    }
    ApplyDatabase();
    inDefaults_ = false;
}

// Tries the patterns from general to specific and applies every match, so the last one wins: a
// foreground stored under "global" is overwritten by one stored under the entry's name. The class
// is copied first, so a class set on the way does not alter the patterns in use.
void MenuEntry::ApplyDatabase() {
    HashList<OptionEntry>* db = GetOptionDatabase();
    if (!db || db->GetItemsInContainer() == 0) return;
    const std::string sep(GetApplicationString("separator"));
    const std::string app(GetApplicationString("name"));
    const std::string cls(values_[CLASS]);
    const std::string menu(menu_->GetName());
    const std::string& name = name_;
    const std::string patterns[] = {
        "global",
        app + sep + "global",
        cls,
        cls + sep + name,
        app + sep + cls,
        menu,
        menu + sep + cls,
        menu + sep + name,
        menu + sep + cls + sep + name,
        app + sep + menu,
        app + sep + menu + sep + cls,
        name,
        app + sep + name,
        app + sep + cls + sep + name,
    };
    const OptionIndex& index = IndexOf(menu_entry_option);
    for (const std::string& pattern : patterns) {
        // Setting a variable option can run scripts through traces, and these may retire the
        // entry; the test stops the remaining rows.
        for (int row = 0; row < index.Count() && !retired_; ++row) {
            for (std::string_view alias : index.Aliases(row)) {
                std::string key = pattern + sep + std::string(alias);
                const char* found = ExactOption(key);
                if (!found) continue;
                // Scripts and variables only from this interpreter's own Option calls.
                if ((row == COMMAND || row == VARIABLE) && GetOptionInterp(key.c_str()) &&
                    GetOptionInterp(key.c_str()) != interp_)
                    continue;
                // Copied because SetValue can run scripts, while the found text belongs to the
                // database.
                std::string value(found);
                std::string first(index.FirstAlias(row));
                SetValue(first.c_str(), value.c_str());
            }
        }
    }
}

// ---- Options ------------------------------------------------------------------

void MenuEntry::SetLabel(const char* text, bool detectShortcut) {
    // The padded text is what gets stored, so cget returns the label with its padding. Without
    // detectShortcut the record's shortcut stays as it was.
    std::string label = PadMenuLabel(text, IntegerValue(values_[WIDTH].c_str()));
    values_[LABEL] = label;
    if (detectShortcut) record_.shortcut_ = MenuLabelShortcut(values_[LABEL].c_str());
}

void MenuEntry::SetFlag(int bit, bool on) {
    if (on)
        record_.flags |= bit;
    else
        record_.flags &= ~bit;
}

// FLTK draws from its own array and not from record_, so the check bit is copied there directly.
// This shows a new value at once without rebuilding the array; with no shown record there is
// nothing to do.
void MenuEntry::ReflectValue() {
    if (Fl_Menu_Item* shown = menu_->GetMenuTableEntry(number_)) {
        if (record_.flags & FL_MENU_VALUE)
            shown->flags |= FL_MENU_VALUE;
        else
            shown->flags &= ~FL_MENU_VALUE;
        if (Fl_Menu_* widget = menu_->Menu()) widget->redraw();
    }
}

// Returns 0 for a missing argument, 4 for an unknown option and 3 once the text is stored. Changes
// land in record_; apart from the check bit they reach FLTK's array only when the menu is rebuilt,
// which Configure does once after all its pairs.
int MenuEntry::SetValue(const char* option, const char* value) {
    if (!value || !option) return 0;
    int row = FindOptionEntry(option, menu_entry_option);
    if (row < 0) return 4;
    // The value may be one of this entry's own texts.
    std::string text(value);
    // Stored before it is interpreted, so cget also returns a text that the cases below do not
    // recognise.
    values_[static_cast<size_t>(row)] = text;
    switch (row) {
    case CLASS:
        SetClass(text.c_str());
        break;
    case FONT:
        record_.labelfont_ = GetFont(text.c_str());
        break;
    case FONTSTYLE:
        record_.labeltype_ = GetFontStyle(text.c_str());
        break;
    case FONTSIZE:
        record_.labelsize_ = IntegerValue(text.c_str());
        break;
    case FOREGROUND:
        record_.labelcolor_ = GetColor(text.c_str());
        break;
    case LABEL:
        SetLabel(text.c_str(), true);
        break;
    case WIDTH: {
        std::string label(values_[LABEL]);
        SetLabel(label.c_str(), false);
        break;
    }
    case OPTION: {
        std::vector<std::string> bad;
        // The terminator mark is saved and put back, so an option text cannot remove it from the
        // entry. Words that are not understood are reported and do not undo the others.
        int keep = record_.flags & kMenuTerminator;
        record_.flags = ApplyMenuFlagSettings(text.c_str(), record_.flags, &bad) | keep;
        for (const std::string& s : bad) DebugMessage(MSG_OPTION_SPECIFICATION, name_.c_str(), s.c_str());
        break;
    }
    // Each comma-separated word sets or clears one bit, in order. Activity and visibility are
    // separate, so one text can change both, a later word overrides an earlier one, and a bit that
    // no word names keeps its state.
    case STATE: {
        for (const std::string& word : MenuWords(text.c_str(), ',')) {
            switch (FindOption(word.c_str(), menu_item_state_table)) {
            case 0: SetFlag(FL_MENU_INACTIVE, false); break;
            case 1: SetFlag(FL_MENU_INACTIVE, true); break;
            case 2: SetFlag(FL_MENU_INVISIBLE, false); break;
            case 3: SetFlag(FL_MENU_INVISIBLE, true); break;
            default: DebugMessage(MSG_STATE_NOT_SUPPORTED, name_.c_str(), word.c_str()); break;
            }
        }
        break;
    }
    case VALUE:
        // Case is ignored: with an onvalue of "yes", "YES" checks the entry. A text that matches
        // neither value is stored but leaves the check bit alone. If both values are equal, the on
        // value wins.
        if (strcasecmp(text.c_str(), values_[ONVALUE].c_str()) == 0) {
            SetFlag(FL_MENU_VALUE, true);
            ReflectValue();
        } else if (strcasecmp(text.c_str(), values_[OFFVALUE].c_str()) == 0) {
            SetFlag(FL_MENU_VALUE, false);
            ReflectValue();
        }
        break;
    case VARIABLE:
        TieVariable(text.c_str());
        break;
    default:
        break;
    }
    return 3;
}

// The pointer leads into the entry's own string, so it holds only until that option is set again.
// An unknown or missing name gives nullptr.
const char* MenuEntry::GetValue(const char* option) const {
    int row = option ? FindOptionEntry(option, menu_entry_option) : -1;
    return row < 0 ? nullptr : values_[static_cast<size_t>(row)].c_str();
}

// Reads option and value pairs from word 3 on; with no pairs it lists the options.
int MenuEntry::Configure(Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc <= 3) return ListOptions(interp, argv[0], menu_entry_option);
    // A value tied to a variable can run traces that delete this entry. The hold keeps the object
    // readable until the release, and the loop ends as soon as retired_ is set.
    Tcl_Preserve(this);
    int status = TCL_OK;
    for (int i = 3; i < argc && !retired_; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') {
            status = ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
            break;
        }
        if (i + 1 >= argc) {
            status = ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[0], word);
            break;
        }
        // Options that are not entry options are passed over.
        SetValue(word + 1, argv[i + 1]);
    }
    if (status == TCL_OK && !retired_) {
        // Reached only when every pair was well formed. Pairs read before a malformed one stay set
        // in the entry, but this call then does not rebuild the menu.
        menu_->UpdateMenu();
        Tcl_ResetResult(interp);
    }
    Tcl_Release(this);
    return status;
}

// Takes several options in one call and returns their values together. Unlike Configure, it stops
// with an error at the first option it does not know.
int MenuEntry::CGet(Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc <= 3) return ListOptions(interp, argv[0], menu_entry_option);
    DynamicString values;
    for (int i = 3; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        const char* value = GetValue(word + 1);
        if (!value) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
        values.AddString(value);
    }
    return values.SetResult(interp);
}

// ---- The variable tie -----------------------------------------------------------

constexpr int kTraceFlags = TCL_GLOBAL_ONLY | TCL_TRACE_WRITES | TCL_TRACE_UNSETS;

// Tcl removes a trace only if flags, procedure and client data match those it was set with, hence
// the shared kTraceFlags. An empty traced_ means that no trace is set.
void MenuEntry::Untie() {
    if (traced_.empty()) return;
    Tcl_UntraceVar(interp_, traced_.c_str(), kTraceFlags, TraceProc, this);
    traced_.clear();
}

// Drops the old tie first, so an entry has at most one trace. If the variable exists, its value
// goes to the entry; otherwise it is created with the entry's value. The trace comes last, so this
// first exchange does not call TraceProc.
void MenuEntry::TieVariable(const char* name) {
    Untie();
    if (!name || !*name) return;
    std::string variable(name);
    if (const char* current = Tcl_GetVar(interp_, variable.c_str(), TCL_GLOBAL_ONLY)) {
        std::string value(current);
        SetValue("value", value.c_str());
    } else {
        std::string value(values_[VALUE]);
        Tcl_SetVar(interp_, variable.c_str(), value.c_str(), TCL_GLOBAL_ONLY);
    }
    // A trace of the variable may have taken the entry (or its tie) away.
    if (retired_ || values_[VARIABLE] != variable) return;
    // Recorded only on success, so Untie does not try to remove a trace that was never set.
    if (Tcl_TraceVar(interp_, variable.c_str(), kTraceFlags, TraceProc, this) == TCL_OK) traced_ = variable;
}

// Carries a write of the variable into the entry. SetValue("value") does not write the variable
// back, so the two do not call each other in a loop. Returning nullptr tells Tcl that the write is
// accepted.
char* MenuEntry::TraceProc(ClientData clientData, Tcl_Interp* interp, const char* name1, const char* name2,
                           int flags) {
    auto* entry = static_cast<MenuEntry*>(clientData);
    if (flags & TCL_TRACE_UNSETS) {
        // Tcl takes the trace away with the variable.
        entry->traced_.clear();
        return nullptr;
    }
    // Both name parts are passed on, so an array element can be tied as well as a plain variable.
    const char* value = Tcl_GetVar2(interp, name1, name2, TCL_GLOBAL_ONLY);
    if (!value) {
        DebugMessage(MSG_CANT_READ_VARIABLE, entry->name_.c_str(), name1);
        return nullptr;
    }
    std::string text(value);
    entry->SetValue("value", text.c_str());
    return nullptr;
}

// The opposite direction to TraceProc: the check state the user left in FLTK's array goes to the
// record, then to the variable.
void MenuEntry::SyncValueAndVariable() {
    if (Fl_Menu_Item* shown = menu_->GetMenuTableEntry(number_))
        SetFlag(FL_MENU_VALUE, (shown->flags & FL_MENU_VALUE) != 0);
    if (values_[VARIABLE].empty()) return;
    const bool set = (record_.flags & FL_MENU_VALUE) != 0;
    std::string text(set ? values_[ONVALUE] : values_[OFFVALUE]);
    std::string variable(values_[VARIABLE]);
    // Writing the variable fires its traces, this entry's own and those of scripts, and one of
    // them may retire the entry. Hence the hold here and the test of retired_ before the last
    // SetValue.
    Tcl_Preserve(this);
    const char* current = Tcl_GetVar(interp_, variable.c_str(), TCL_GLOBAL_ONLY);
    if (!current) {
        DebugMessage(MSG_CANT_READ_VARIABLE, name_.c_str(), variable.c_str());
    } else if (text != current) {
        if (!Tcl_SetVar(interp_, variable.c_str(), text.c_str(), TCL_GLOBAL_ONLY))
            DebugMessage(MSG_CANT_SET_VARIABLE, name_.c_str(), variable.c_str());
    }
    if (!retired_) SetValue("value", text.c_str());
    Tcl_Release(this);
}

// ---- The command script -----------------------------------------------------------

int MenuEntry::Evaluate() {
    // Clears what an earlier command left, so an entry without a script succeeds with an empty
    // result.
    Tcl_ResetResult(interp_);
    if (values_[COMMAND].empty()) return TCL_OK;
    std::string script;
    // Only the first letter of a placeholder's name is looked at. Returning false means that the
    // name is not one of this entry's and nothing was added to the output.
    ExpandScriptText(values_[COMMAND].c_str(), kCommandTerminators, script,
                     [this](const ScriptPiece& p, std::string& out) {
                         if (p.name.empty()) return false;
                         switch (p.name[0]) {
                         case '%': out += '%'; return true;
                         case 'W':
                         case 'w': AppendWord(out, name_, p.quoted); return true;
                         case 'E': AppendWord(out, id_, p.quoted); return true;
                         case 's': AppendWord(out, values_[STATE], p.quoted); return true;
                         case 'v':
                             // Taken from the check bit and not from the value option, which may
                             // hold a text that is neither the on nor the off value.
                             AppendWord(out, (record_.flags & FL_MENU_VALUE) ? values_[ONVALUE] : values_[OFFVALUE],
                                        p.quoted);
                             return true;
                         case 'P': AppendWord(out, menu_->GetName(), p.quoted); return true;
                         case 'T':
                             // The terminator mark is masked out so that it plays no part in
                             // naming the type.
                             AppendWord(out, GetMenuEntryTypeName(record_.flags & ~kMenuTerminator), p.quoted);
                             return true;
                         default: return false;
                         }
                     });
    // The script may delete this entry, its menu or the whole interpreter. Both are held while it
    // runs, and afterwards only local variables are used.
    Tcl_Preserve(this);
    Tcl_Preserve(interp_);
    Tcl_Interp* interp = interp_;
    int status = Tcl_EvalEx(interp, script.c_str(), static_cast<int>(script.size()), TCL_EVAL_GLOBAL);
    Tcl_Release(interp);
    Tcl_Release(this);
    return status;
}

// ---- The entry's own command -------------------------------------------------------

int MenuEntry::EntryCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    auto* entry = static_cast<MenuEntry*>(clientData);
    if (argc <= 1) return ListCommands(interp, argv[0], entry_commands, TableSize(entry_commands));
    const CommandEntry* row = FindEntry(argv[1], entry_commands, TableSize(entry_commands));
    if (!row) return ErrorMessage(interp, MSG_COMMAND_NOT_SUPPORTED, argv[1]);
    // The options move one word on: configure and cget read them from word 3.
    std::vector<const char*> words;
    // Room for the given words, the inserted number and the closing null. For ".m:3 cget -label"
    // argc is 3; the list becomes .m:3, cget, 3, -label and count is 4, which puts the option at
    // word 3.
    words.reserve(static_cast<size_t>(argc) + 2);
    words.push_back(argv[0]);
    words.push_back(argv[1]);
    words.push_back(entry->id_.c_str());
    for (int i = 2; i < argc; ++i) words.push_back(argv[i]);
    words.push_back(nullptr);
    const int count = argc + 1;
    WidgetBase::Dispatch guard(entry->menu_);
    // The word list points into id_, and a configure may retire the entry, so the entry is held
    // until the call has returned.
    Tcl_Preserve(entry);
    int status = row == &entry_commands[0] ? entry->Configure(interp, count, words.data())
                                           : entry->CGet(interp, count, words.data());
    Tcl_Release(entry);
    return status;
}

}  // namespace brennic
