// The option protocol: configure and cget, the walk over a widget's option
// tables, qualified option names, and the defaults a widget takes from the
// colour scheme and the option database.
#include "core/optionproto.h"

#include <tcl.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/applicat.h"
#include "core/brennic.h"
#include "core/containers.h"
#include "core/debug.h"
#include "core/message.h"
#include "core/optiondb.h"
#include "core/widget.h"
#include "core/wrapops.h"
#include "events/scheme.h"

namespace brennic {

// ---- The index of a keyword table ----------------------------------------

namespace {

// Turns option words from configure, cget, the colour scheme and the option database into calls on
// the setters and getters of a widget's option tables. A word is looked up in an index of
// case-folded aliases, built once per keyword table, and then offered to the widget's tables in
// order, table 0 holding the standard options. Defaults end in the same setter: SetDefaults builds
// patterns from general to specific, SetDefaultValues splits them, and ProcessOptionTable looks up
// their keys. Setting an option can run a script that destroys the widget, so the walks test for
// that before they go on.
bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// The case-folded form the index keys are made of.
std::string Fold(std::string_view word) {
    std::string out(word);
    if (IsAscii(word)) {
        for (char& c : out) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    } else {
        // Tcl_UtfToLower works in place and returns the new length in bytes, which may be smaller
        // than the old one.
        out.resize(static_cast<size_t>(Tcl_UtfToLower(&out[0])));
    }
    return out;
}

}  // namespace

// The aliases are views into the keyword table and the map keys are views into folded_, so the
// table must outlive the index and the folded strings must stay where they are.
OptionIndex::OptionIndex(KeywordTable table) {
    // A null or an empty row ends the table.
    for (int e = 0; table && table[e] && table[e][0]; ++e) {
        aliases_.emplace_back();
        std::string_view rest(table[e]);
        for (;;) {
            size_t end = rest.find_first_of(",:");
            std::string_view alias = rest.substr(0, end);
            // Empty aliases, as in "a,,b", are left out, but their row still counts. Entry numbers
            // therefore stay equal to row numbers, which the OPT_ constants are compared with.
            if (!alias.empty()) {
                aliases_.back().push_back(alias);
                folded_.push_back(Fold(alias));
                const std::string& key = folded_.back();
                // The first entry with the alias wins, as in FindOption.
                map_.emplace(std::string_view(key), e);
                if (key.size() > longest_) longest_ = key.size();
            }
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        ++count_;
    }
}

int OptionIndex::Find(std::string_view word) const {
    if (word.empty()) return -1;
    if (IsAscii(word)) {
        // Folding ASCII text keeps its length, so a word longer than the longest key cannot match.
        // Other text can change length when folded and is not refused this way.
        if (word.size() > longest_) return -1;
        char folded[128];
        // Short ASCII words are folded on the stack to spare an allocation. The folding must agree
        // with Fold, which made the keys. Words of 128 bytes or more, and words that are not
        // ASCII, take the slower path below.
        if (word.size() < sizeof folded) {
            for (size_t i = 0; i < word.size(); ++i)
                folded[i] = static_cast<char>(tolower(static_cast<unsigned char>(word[i])));
            auto it = map_.find(std::string_view(folded, word.size()));
            return it == map_.end() ? -1 : it->second;
        }
    }
    std::string key = Fold(word);
    auto it = map_.find(std::string_view(key));
    return it == map_.end() ? -1 : it->second;
}

int OptionIndex::Find(const char* word) const { return word ? Find(std::string_view(word)) : -1; }

// An entry out of range or without aliases gives an empty view. The view is not null-terminated,
// so callers that need a C string copy it first.
std::string_view OptionIndex::FirstAlias(int entry) const {
    if (entry < 0 || entry >= count_ || aliases_[entry].empty()) return std::string_view();
    return aliases_[entry].front();
}

// Indexes are kept by the address of the table and are never rebuilt, so a table must not change
// or move once it has been looked up. The returned reference stays valid when the map grows,
// because the map holds only pointers to the indexes. The static state has no lock, so all calls
// must come from one thread.
const OptionIndex& IndexOf(KeywordTable table) {
    static std::unordered_map<KeywordTable, std::unique_ptr<OptionIndex>> indexes;
    static KeywordTable lastTable = nullptr;
    static const OptionIndex* lastIndex = nullptr;
    // Both remembered pointers start as null. Without the test of lastIndex, a first call with a
    // null table would match and dereference null.
    if (table == lastTable && lastIndex) return *lastIndex;
    std::unique_ptr<OptionIndex>& slot = indexes[table];
    if (!slot) slot.reset(new OptionIndex(table));
    lastTable = table;
    lastIndex = slot.get();
    return *slot;
}

int FindOptionEntry(const char* word, KeywordTable table) { return IndexOf(table).Find(word); }

namespace {

const OptionIndex& TableIndex(const OptionTable& table) {
    // The index is remembered in the table record itself, so later lookups skip the map. The names
    // of the record must stay the same from then on.
    if (!table.index) table.index = &IndexOf(table.names);
    return *table.index;
}

}  // namespace

// "Button.width" gives "width", and a name without a dot comes back unchanged. The result points
// into the argument and lives as long as it does.
const char* OptionName(const char* name) {
    if (!name) return name;
    const char* dot = strrchr(name, '.');
    return dot ? dot + 1 : name;
}

std::string QuoteWord(const char* text) {
    if (!text) text = "";
    int flags = 0;
    int length = static_cast<int>(strlen(text));
    // The scan gives an upper bound for the size and the flags that the conversion needs; the
    // conversion returns the true length. Both must see the same text and length. "a b" becomes
    // "{a b}" and a null text becomes "{}".
    std::string out(static_cast<size_t>(Tcl_ScanCountedElement(text, length, &flags)), '\0');
    out.resize(static_cast<size_t>(Tcl_ConvertCountedElement(text, length, &out[0], flags)));
    return out;
}

namespace {

// Standard options whose values are scripts or file names.
bool IsScriptOption(int entry) {
    // Entry numbers are rows of widget_options, so the test means something only for that table.
    // ProcessOptionTable checks this before it asks.
    return entry == OPT_COMMAND || entry == OPT_VARIABLECOMMAND || entry == OPT_STATEVARIABLECOMMAND;
}
bool IsScriptOrFileOption(int entry) {
    return IsScriptOption(entry) || entry == OPT_VARIABLE || entry == OPT_STATEVARIABLE || entry == OPT_IMAGE;
}

bool OptionDatabaseEmpty() {
    HashList<OptionEntry>* db = GetOptionDatabase();
    return !db || db->GetItemsInContainer() == 0;
}

// Whether some key of the database could be looked up through this stem (a
// pattern and the separator). Lookups split their key at "," and ":", so a
// stem holding one of them could reach other keys: it is always tried.
bool StemMayMatch(const std::string& stem) {
    if (stem.find_first_of(",:") != std::string::npos) return true;
    HashList<OptionEntry>* db = GetOptionDatabase();
    if (!db) return false;
    for (HashListIterator<OptionEntry> it(db); it; ++it) {
        const char* key = it.Key();
        // The stem ends with the separator, so with "." the stem "Button." finds "Button.width"
        // but not "ButtonBox.width".
        if (key && strncmp(key, stem.c_str(), stem.size()) == 0) return true;
    }
    return false;
}

// Whether a database value may reach a widget of the interpreter: values
// without an interpreter of their own (GetOptionInterp none) reach every one.
bool OptionFromInterp(const char* key, Tcl_Interp* interp) {
    // A value marked by ForgetOptionInterp has an owner that equals no interpreter, so it is
    // refused everywhere.
    Tcl_Interp* owner = GetOptionInterp(key);
    return !owner || owner == interp;
}

}  // namespace

int WidgetBase::InitializeStandardValue(const char* name, const char* value) {
    if (!value) return 0;
    int entry = FindOptionEntry(name, widget_options);
    if (entry < 0) return 4;
    return SetStandardOption(entry, value);
}

const char* WidgetBase::GetCurrentStandardValue(const char* name) {
    result_.Clear();
    int entry = FindOptionEntry(name, widget_options);
    return entry < 0 ? nullptr : GetStandardOption(entry);
}

int WidgetBase::SetStandardOption(int entry, const char* value) {
    if (!value) return 0;
    const StandardOption* rows = StandardOptions();
    // A row without a setter gives 4, the same answer as an unknown option.
    if (entry < 0 || entry >= STANDARD_OPTION_COUNT || !rows[entry].set) return 4;
    return rows[entry].set(*this, value);
}

const char* WidgetBase::GetStandardOption(int entry) {
    result_.Clear();
    const StandardOption* rows = StandardOptions();
    // A row without a getter gives null, which lets GetWidgetOption go on to the next table.
    if (entry < 0 || entry >= STANDARD_OPTION_COUNT || !rows[entry].get) return nullptr;
    return rows[entry].get(*this);
}

int WidgetBase::SetTableOption(const OptionTable& table, int, const char* name, const char* value) {
    // A table with a setter of its own handles the option itself; otherwise the widget's
    // InitializeValue does. Either one gets the option by name, and the entry number is not used.
    if (table.set) return table.set(this, name, value);
    return InitializeValue(name, value);
}

const char* WidgetBase::GetTableOption(const OptionTable& table, int, const char* name) {
    if (table.get) return table.get(this, name);
    return GetCurrentValue(name);
}

// ---- The walk -------------------------------------------------------------

int WidgetBase::SetWidgetOption(const char* name, const char* value) {
    if (!name || destroyed_) return 0;
    if (IsMyOption(name) && !destroyed_) {
        const char* option = OptionName(name);
        int count = optionTables_.GetItemsInContainer();
        for (int i = 0; i < count; ++i) {
            OptionTable* table = optionTables_.GetEntry(i);
            if (!table) continue;
            int entry = TableIndex(*table).Find(option);
            if (entry < 0) continue;
            // Table 0 goes by entry number to the standard rows. The other tables get the name
            // without its prefix, but spelled as the caller wrote it.
            int r = i == 0 ? SetStandardOption(entry, value) : SetTableOption(*table, entry, option, value);
            // A result of 3 ends the walk and goes to the caller. After any other result, later
            // tables that know the option get their turn.
            if (r == 3) return 3;
            if (destroyed_) return 0;
            // The count is read again because setting an option may have changed the list of
            // tables.
            count = optionTables_.GetItemsInContainer();
        }
    }
    // Reached when the name is meant for another widget or no table answered with 3. The 1 is what
    // Configure reports as an unsupported option.
    return noComplain ? 0 : 1;
}

const char* WidgetBase::GetWidgetOption(const char* name, int force) {
    if (!name || destroyed_) return nullptr;
    // A nonzero force skips the question whether the prefix names this widget; the prefix is cut
    // off either way.
    if (!force && !IsMyOption(name)) return nullptr;
    if (destroyed_) return nullptr;
    const char* option = OptionName(name);
    int count = optionTables_.GetItemsInContainer();
    for (int i = 0; i < count; ++i) {
        OptionTable* table = optionTables_.GetEntry(i);
        if (!table) continue;
        int entry = TableIndex(*table).Find(option);
        if (entry < 0) continue;
        const char* v = i == 0 ? GetStandardOption(entry) : GetTableOption(*table, entry, option);
        // The first table with a value wins. A null answer passes the question on to the next one.
        if (v) return v;
    }
    return nullptr;
}

bool WidgetBase::IsMyOption(const char* name) {
    const char* dot = name ? strrchr(name, '.') : nullptr;
    // With qualifiedNames_ on, a name must have a prefix to be accepted. QualifiedOptionName
    // supplies one for names set from inside.
    if (!dot) return !qualifiedNames_;
    std::string prefix(name, static_cast<size_t>(dot - name));
    // ".width" and "*.width" address every widget.
    if (prefix.empty() || prefix == "*") return true;
    const char* p = path;
    size_t pathLength = strlen(p);
    if (prefix == p) return true;
    // The end of the path is enough: for the path ".top.ok" the name "ok.width" is accepted. The
    // length test keeps the pointer from going before the start of the path.
    if (prefix.size() <= pathLength && strcmp(p + pathLength - prefix.size(), prefix.c_str()) == 0) return true;

    std::vector<std::string> parts;
    // Splits the prefix at commas: "Button,Entry" gives two parts. Empty parts are kept and count
    // as not starting with a capital.
    for (size_t start = 0;;) {
        size_t comma = prefix.find(',', start);
        parts.emplace_back(prefix, start, comma == std::string::npos ? std::string::npos : comma - start);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    bool allUpper = true;
    for (const std::string& part : parts)
        if (part.empty() || !isupper(static_cast<unsigned char>(part[0]))) allUpper = false;

    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == p) return true;
        if (IsClass(part.c_str())) {
            // A single class, or a list in which each part starts with a capital, is settled by
            // this one match: "Button,Label.width" is accepted by a widget of class Button without
            // a look at "Label".
            if (parts.size() == 1 || allUpper) return true;
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (!strstr(p, parts[j].c_str())) {
                    Debug("%s has not %s", p, name);
                    return false;
                }
            }
        }
        if (!strstr(p, part.c_str())) return false;
    }
    return false;
}

// For a classList of "Button,Widget" and the name "width" this gives "Button,Widget.width" when
// qualifiedNames_ is on. The plain name would be turned down by IsMyOption in that mode.
std::string WidgetBase::QualifiedOptionName(const char* name) const {
    if (!qualifiedNames_) return name ? name : "";
    std::string qualified(classList);
    qualified += '.';
    if (name) qualified += name;
    return qualified;
}

// ---- configure and cget ---------------------------------------------------

int WidgetBase::Configure(Tcl_Interp* interp, int argc, const char* argv[]) {
    // The flags are cleared before the first option is set, and the display is updated once after
    // the last one, not once per option.
    updateFlags = 0;
    // The listing is the answer of a configure subcommand alone; a creating
    // command line without options gives the path instead.
    if (argc <= 2) return creating_ ? TCL_OK : ListOptionTables(interp, path, &optionTables_);
    // The guard has to exist before the first option is set, because it is what tells afterwards
    // whether the widget is still there.
    Dispatch guard(this);
    for (int i = 2; i < argc; i += 2) {
        const char* word = argv[i];
        // Words are checked pair by pair while options are being set, so those before a faulty
        // word stay in effect.
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[0], word);
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        // Image files are not read in a safe interpreter.
        if (*argv[i + 1] && (IsSafeMode() || Tcl_IsSafe(interp)) && ReadsImageFile(word + 1))
            return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, word);
        int r = SetWidgetOption(word + 1, argv[i + 1]);
        // A script run by the option destroyed the widget: nothing more to do.
        if (!guard.Alive()) return TCL_ERROR;
        // With qualifiedNames_ on, a name with another widget's prefix is an ordinary case, so a
        // refusal is passed over without a message.
        if (r == 1 && !noComplain && !qualifiedNames_)
            return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
    }
    UpdateWidgetDisplay();
    return TCL_OK;
}

int WidgetBase::CGet(Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc <= 2) return ListOptionTables(interp, argv[0], &optionTables_);
    Dispatch guard(this);
    // The values are gathered apart from the interpreter's result, so an error does not leave half
    // an answer there. Each way out has to free the string.
    Tcl_DString answer;
    Tcl_DStringInit(&answer);
    int words = 0;
    for (int i = 2; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-') {
            Tcl_DStringFree(&answer);
            return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        }
        const char* value = GetWidgetOption(word + 1, 0);
        // Reading an option can also cost the widget its life, so the guard is asked before any
        // member is used again.
        if (!guard.Alive()) {
            Tcl_DStringFree(&answer);
            return TCL_ERROR;
        }
        if (value) {
            // Each value is copied before the next query can replace it.
            if (words++) Tcl_DStringAppend(&answer, " ", 1);
            Tcl_DStringAppend(&answer, value, -1);
        } else if (!noComplain && !qualifiedNames_) {
            Tcl_DStringFree(&answer);
            return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
        }
    }
    Tcl_AppendResult(interp, Tcl_DStringValue(&answer), static_cast<char*>(nullptr));
    Tcl_DStringFree(&answer);
    return TCL_OK;
}

int WidgetBase::ReadsImageFile(const char* name) {
    // The prefix is cut off and the lookup goes through the index, so qualified names, other
    // aliases and any mix of case are recognized too. The check for safe interpreters in Configure
    // depends on this.
    return FindOptionEntry(OptionName(name), GetTable(TABLE_WIDGET_OPTIONS)) == OPT_IMAGE;
}

int WidgetBase::ConfigureCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // The client data must have been registered as a WidgetBase pointer: a cast from void* does
    // not adjust the address of a derived object.
    return static_cast<WidgetBase*>(clientData)->Configure(interp, argc, argv);
}

int WidgetBase::CGetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return static_cast<WidgetBase*>(clientData)->CGet(interp, argc, argv);
}

// ---- Defaults from the scheme and the option database ---------------------

void WidgetBase::SetDefaults() {
    // The flag stops a nested call, as when setting a default leads back here.
    if (inDefaults_ || destroyed_) return;
    inDefaults_ = true;
    if (ColorScheme* scheme = GetCurrentScheme()) {
        // The three names are copied before the first option is set, so they do not depend on the
        // scheme staying the same while options run.
        std::string fg(scheme->GetForegroundColorName());
        std::string bg(scheme->GetBackgroundColorName());
        std::string sel(scheme->GetInputColorName());
        SetWidgetOption(QualifiedOptionName("foreground").c_str(), fg.c_str());
        SetWidgetOption(QualifiedOptionName("background").c_str(), bg.c_str());
        SetWidgetOption(QualifiedOptionName("selectioncolor").c_str(), sel.c_str());
    }
    if (!destroyed_ && !OptionDatabaseEmpty()) {
        std::string sep(GetApplicationString("separator"));
        std::string app(GetApplicationString("name"));
        std::string classes(classList);
        std::string self(path);
        // The order decides who wins, because each later match overwrites the earlier one. If
        // "global" sets a width of 10 and the widget's own path sets 20, the widget ends up with
        // 20.
        const std::string patterns[] = {
            "global",
            app + sep + "global",
            classes,
            classes + sep + self,
            app + sep + classes,
            self,
            app + sep + self,
            app + sep + classes + sep + self,
        };
        for (const std::string& p : patterns) {
            if (destroyed_) break;
            // The pattern is passed as an argument, so a "%" in a path or class is not read as a
            // format.
            SetDefaultValues("%s", p.c_str());
        }
    }
    inDefaults_ = false;
}

void WidgetBase::SetDefaultValues(const char* format, ...) {
    if (!format || destroyed_) return;
    va_list args;
    va_start(args, format);
    char small[256];
    // The first pass also measures: up to 255 characters fit beside the terminator. A longer text
    // is formatted a second time into a string of the right size, and the argument list has to be
    // started again because the first pass used it up.
    int n = vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) return;
    std::string list;
    if (static_cast<size_t>(n) < sizeof small) {
        list.assign(small, static_cast<size_t>(n));
    } else {
        list.resize(static_cast<size_t>(n) + 1);
        va_start(args, format);
        vsnprintf(&list[0], list.size(), format, args);
        va_end(args);
        list.resize(static_cast<size_t>(n));
    }
    // Each part between commas is a pattern of its own: "Button,Widget" is tried as "Button" and
    // then as "Widget". A trailing comma leaves an empty part, which is skipped.
    for (size_t start = 0; start <= list.size();) {
        size_t comma = list.find(',', start);
        std::string pattern = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Most patterns have no key at all: they cost one walk of the keys
        // instead of one lookup per alias of every table.
        if (!pattern.empty() && StemMayMatch(pattern + GetApplicationString("separator"))) {
            // The number of tables is read anew each round, since an option set by one table may
            // change the list.
            for (int i = 0; i < optionTables_.GetItemsInContainer() && !destroyed_; ++i)
                if (OptionTable* table = optionTables_.GetEntry(i)) ProcessOptionTable(pattern.c_str(), table->names);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

void WidgetBase::ProcessOptionTable(const char* pattern, KeywordTable names) {
    if (!pattern || destroyed_) return;
    const OptionIndex& index = IndexOf(names);
    // The OPT_ numbers fit only the rows of widget_options, so script and file options are
    // recognized in that table alone.
    bool standard = names == widget_options;
    std::string key(pattern);
    key += GetApplicationString("separator");
    const size_t stem = key.size();
    std::string value;
    std::string expanded;
    for (int e = 0; e < index.Count() && !destroyed_; ++e) {
        // The search does not stop at the first hit. When several aliases of one row have values,
        // each is set in turn and the last one stays.
        for (std::string_view alias : index.Aliases(e)) {
            // Cutting the key back to the stem lets one buffer serve all aliases: "Button." plus
            // "foreground", then "Button." plus "fg".
            key.resize(stem);
            key.append(alias.data(), alias.size());
            const char* found = GetOptionString(key.c_str());
            if (!found) continue;
            // A script or a file name planted by another interpreter is not
            // taken by this one's widgets.
            if (standard && IsScriptOrFileOption(e) && !OptionFromInterp(key.c_str(), interp_)) continue;
            // The text is copied because setting the option may run a script that changes the
            // database, after which the pointer no longer holds.
            value = found;
            if (value.find('#') != std::string::npos) {
                expanded.clear();
                ExpandOptionString(value.c_str(), expanded, standard && IsScriptOption(e));
                value.swap(expanded);
            }
            // Whichever alias matched, the option is set under the first name of its row. The copy
            // supplies the terminator that the view lacks.
            std::string first(index.FirstAlias(e));
            SetWidgetOption(QualifiedOptionName(first.c_str()).c_str(), value.c_str());
            if (destroyed_) return;
        }
    }
}

// Appends to the output without clearing it; the caller does that. For a label "Save" the text "#l
// ##1" becomes "Save #1".
void WidgetBase::ExpandOptionString(const char* text, std::string& out, bool quote) {
    if (!text) return;
    // With quoting on, a label such as "a b" is added as "{a b}" and stays one word of the script.
    // A null text then gives "{}", and without quoting it gives nothing.
    auto add = [&](const char* s) {
        if (quote)
            out += QuoteWord(s);
        else
            out += s ? s : "";
    };
    for (const char* p = text; *p; ++p) {
        // A "#" at the very end has no letter after it and is kept as it is.
        if (*p != '#' || !p[1]) {
            out += *p;
            continue;
        }
        switch (*++p) {
        case 'W':
        case 'w':
            add(path);
            break;
        case 'c':
            out += classList;
            break;
        case 'd':
            add(data);
            break;
        case 'i':
            out += image;
            break;
        case 'l':
            add(label);
            break;
        case 'v': {
            // The value comes from the widget's own option walk. A widget that has none adds
            // nothing.
            const char* v = GetWidgetOption("value", 0);
            if (v) out += std::string(v);
            break;
        }
        case '#':
            out += '#';
            break;
        default:
            // An unknown letter is kept together with its "#", so "#f00" passes through unchanged.
            out += '#';
            out += *p;
            break;
        }
    }
}

}  // namespace brennic
