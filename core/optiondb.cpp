// The option database, its files, and the Option command.
#include "core/optiondb.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "core/applicat.h"
#include "core/command.h"
#include "core/commands.h"
#include "core/containers.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "core/message.h"
#include "core/stores.h"

namespace brennic {

namespace {

// Keeps one process-wide table of text patterns, each holding values filed under their priority,
// and answers a lookup with the value of the highest priority. The Option command and the file
// loader both store through UpdateDatabase, which matches keys exactly, while value lookups go
// through FindAliasedKey and may try several aliases. Readers take a null table as an empty
// database; the first store creates it. Each value also carries the interpreter that stored it,
// and ForgetOptionInterp has to replace that pointer once the interpreter is gone. Saving writes
// only the effective value of each pattern, so priorities do not survive a round trip through a
// file.
HashList<OptionEntry>* database = nullptr;

// Pairs a comma-separated list of names with the number GetPriorityFromName returns for any one of
// them.
struct PriorityName {
    const char* names;
    int priority;
};

// The first name of each row is the one shown.
const PriorityName priority_names[] = {
    {"widgetDefault,default", PRIORITY_WIDGET_DEFAULT},
    {"startupFile,startup", PRIORITY_STARTUP_FILE},
    {"userDefault,user", PRIORITY_USER_DEFAULT},
    {"interactive", PRIORITY_INTERACTIVE},
};

// What the reader trims from both ends of a key and a value; the carriage
// return is there for files written with CR LF line ends.
const char* const file_blanks = " \t\n\r";

// Only code that stores or initializes calls this. Lookups test the pointer themselves, so asking
// for a value never creates the table.
HashList<OptionEntry>* Database() {
    if (!database) database = new HashList<OptionEntry>();
    return database;
}

// The key is taken whole, even when it holds "," or ":", where FindAliasedKey would split it.
// Stores depend on this: "a,b" stays one entry.
OptionEntry* FindExact(const char* key) {
    if (!database || !key) return nullptr;
    return database->FindKey(key);
}

// The empty text passes, since no character contradicts it. A sign does not: "-5" is refused here
// and then tried as a name.
bool AllDigits(const char* text) {
    for (const char* p = text; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    return true;
}

// On overflow strtoll stops at the limits of long long, so even an endless row of digits ends in
// the int clamp: "99999999999" gives INT_MAX. Reading stops at the first character that is no
// digit, so "12px" gives 12 and "abc" gives 0.
int ClampedNumber(const char* text) {
    errno = 0;
    long long v = strtoll(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// The parameter is a copy, which gives Trim a buffer of its own to work on and leaves the caller's
// text as it was.
std::string Trimmed(std::string text) {
    return Trim(&text[0], file_blanks);
}

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        unsigned char c = *p++;
        // The high bits of the lead byte tell how many continuation bytes follow: 0xC3 gives 1,
        // 0xE2 gives 2, 0xF0 gives 3. A continuation byte in lead position, such as 0x80, gives
        // -1.
        int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // The length test comes before the loop, so a sequence cut off at the end of the text is
        // refused without reading past it.
        if (more < 0 || end - p < more) return false;
        for (int i = 0; i < more; ++i)
            if ((*p++ & 0xC0) != 0x80) return false;
    }
    return true;
}

// A line that is not UTF-8 comes from a Windows code page file: it is read
// as Windows-1252.
std::string FromCodePage(const std::string& line) {
    Tcl_Encoding encoding = Tcl_GetEncoding(nullptr, "cp1252");
    if (!encoding) return line;
    Tcl_DString ds;
    // This call initializes the DString itself. The text is copied out before the DString is
    // freed, and the encoding obtained above has to be released as well.
    Tcl_ExternalToUtfDString(encoding, line.data(), static_cast<int>(line.size()), &ds);
    std::string text(Tcl_DStringValue(&ds), static_cast<size_t>(Tcl_DStringLength(&ds)));
    Tcl_DStringFree(&ds);
    Tcl_FreeEncoding(encoding);
    return text;
}

// Opens a file without waiting (a FIFO without a peer would block open);
// the descriptor is blocking again afterwards. -1 on failure.
int OpenNow(const char* path, int flags, mode_t mode = 0666) {
    // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody reads it. O_CLOEXEC
    // keeps the descriptor out of programs the process starts. The mode counts only when the flags
    // hold O_CREAT.
    int fd = open(path, flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    int fl = fcntl(fd, F_GETFL);
    if (fl != -1) fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Reads the pairs of a file; false when it cannot be opened, is not a
// regular file (a device or a FIFO may never end) or fails while reading.
bool ReadPairs(const char* path, Pairs& pairs) {
    int fd = OpenNow(path, O_RDONLY);
    if (fd < 0) return false;
    struct stat st;
    // The check is made on the open descriptor and not on the path, so it concerns the very file
    // that is read below.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    // From here on the stream owns the descriptor and fclose closes it; only the failure branch
    // closes it by hand.
    FILE* f = fdopen(fd, "r");
    if (!f) {
        close(fd);
        return false;
    }
    char* buffer = nullptr;
    size_t capacity = 0;
    ssize_t n;
    // getline reuses and enlarges one buffer for all lines, so it is freed once, after the loop.
    while ((n = getline(&buffer, &capacity, f)) != -1) {
        // A NUL byte ends the line early. The line feed is still in the text here and goes away
        // with the trimming.
        std::string line(buffer, strnlen(buffer, static_cast<size_t>(n)));
        if (line.empty() || line[0] == '#') continue;
        // The test is made line by line, so one file may mix both encodings.
        if (!IsUtf8(line)) line = FromCodePage(line);
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string key = Trimmed(line.substr(0, colon));
        // Only the first colon divides: "a.b:c:d" gives the key "a.b" and the value "c:d".
        std::string value = Trimmed(line.substr(colon + 1));
        // A pair needs both halves. An entry that was saved with an empty value is therefore
        // skipped on loading.
        if (!key.empty() && !value.empty()) pairs.emplace_back(std::move(key), std::move(value));
    }
    // getline returns -1 at the end of the file and on an error alike. The stream's error flag
    // tells them apart and must be read before fclose.
    bool ok = !ferror(f);
    free(buffer);
    fclose(f);
    return ok;
}

// Whether a file has content that does not end with a line feed.
bool EndsWithoutNewline(const char* path) {
    int fd = OpenNow(path, O_RDONLY);
    if (fd < 0) return false;
    struct stat st;
    bool missing = false;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        char last = '\n';
        // For a file of 10 bytes this reads the byte at offset 9. A failed read counts as nothing
        // missing.
        missing = pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n';
    }
    close(fd);
    return missing;
}

// A header field: each line feed inside it starts a new comment line, so
// that the text cannot be read back as a pair.
std::string CommentText(const char* text) {
    // "a", a line feed and "b" come out as two lines, the second one "# b". A null text gives the
    // empty string.
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        out += *p;
        if (*p == '\n') out += "# ";
    }
    return out;
}

// The text of asctime_r ends with a line feed, and the fallback does too. The header format in
// SaveOptionFile relies on it: the "#" after the time has to start a new line.
std::string LocalTime() {
    time_t now = time(nullptr);
    struct tm parts;
    char text[64];
    if (!localtime_r(&now, &parts) || !asctime_r(&parts, text)) return "\n";
    return text;
}

// ---- The Option command -------------------------------------------------

int ParsePriority(Tcl_Interp* interp, const char* word, const char* text, int& priority) {
    // Digits never give a negative number, so a negative result can only mean an unknown name. The
    // variable is overwritten in that case too, so callers must stop on the error.
    priority = GetPriorityValue(text);
    if (priority < 0) return ErrorMessage(interp, MSG_PRIORITY_NOT_SUPPORTED, word, text);
    return TCL_OK;
}

// Option add pattern value ?priority?
int OptionAdd(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return ErrorMessage(interp, MSG_OPTION_ADD_ARGUMENTS, argv[0]);
    int priority = PRIORITY_INTERACTIVE;
    if (argc > 4 && ParsePriority(interp, argv[0], argv[4], priority) != TCL_OK) return TCL_ERROR;
    // Passing the interpreter makes it the owner of the value, which OptionFromInterp later checks
    // for script and file options.
    UpdateDatabase(argv[2], argv[3], priority, interp);
    Tcl_AppendResult(interp, argv[3], (char*)nullptr);
    return TCL_OK;
}

// "-e" up to "-exact", any case; "-" alone is a pattern.
bool IsExactFlag(const char* word) {
    // The comparison covers the length of the word, so "-EX" matches as a prefix, while "-exactly"
    // is too long.
    size_t n = strlen(word);
    return n >= 2 && n <= 6 && strncasecmp(word, "-exact", n) == 0;
}

// Option clear ?-exact? ?pattern ...?
int OptionClear(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    int first = 2;
    bool exact = argc > 2 && IsExactFlag(argv[2]);
    if (exact) first = 3;
    if (!database) return TCL_OK;
    if (first >= argc) {
        // Without patterns everything goes; -exact alone names nothing.
        if (!exact) database->Flush(1);
        return TCL_OK;
    }
    // The keys are gathered first and deleted afterwards, each once, however
    // many patterns it matches; it is reported once per pattern.
    std::vector<std::pair<std::string, int>> matches;
    // Without -exact a pattern matches anywhere in the key and case counts: "width" takes
    // "Button.width" and "Button.widthInc". The empty pattern matches every key.
    for (HashListIterator<OptionEntry> it(database); it; ++it) {
        const char* key = it.Current()->key;
        int count = 0;
        for (int i = first; i < argc; ++i)
            if (exact ? strcmp(key, argv[i]) == 0 : strstr(key, argv[i]) != nullptr) ++count;
        if (count) matches.emplace_back(key, count);
    }
    for (const auto& m : matches) {
        database->Delete(m.first.c_str(), 1);
        for (int i = 0; i < m.second; ++i) Tcl_AppendResult(interp, m.first.c_str(), " ", (char*)nullptr);
    }
    return TCL_OK;
}

// Option get name1 name2 ?name3?
int OptionGet(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return ErrorMessage(interp, MSG_OPTION_GET_ARGUMENTS, argv[0], argv[1]);
    std::string separator = GetApplicationString("separator");
    // With "." as separator, the words "Button" and "width" ask for "Button.width". A name without
    // a value leaves the result empty and is no error.
    std::string name = std::string(argv[2]) + separator + argv[3];
    if (argc > 4) name += separator + argv[4];
    if (const char* value = GetOptionString(name.c_str())) Tcl_AppendResult(interp, value, (char*)nullptr);
    return TCL_OK;
}

// Option readfile file ?priority?
int OptionReadFile(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ErrorMessage(interp, MSG_NO_FILE_NAME, argv[0], argv[1]);
    int priority = PRIORITY_INTERACTIVE;
    // The priority is checked before the file is opened, so a bad one stores nothing.
    if (argc > 3 && ParsePriority(interp, argv[0], argv[3], priority) != TCL_OK) return TCL_ERROR;
    if (LoadOptionFile(argv[2], priority, interp)) return ErrorMessage(interp, MSG_FILE_NOT_FOUND, argv[0], argv[2]);
    Tcl_AppendResult(interp, argv[2], (char*)nullptr);
    return TCL_OK;
}

// Option writefile file ?append?
int OptionWriteFile(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ErrorMessage(interp, MSG_NO_FILE_NAME, argv[0], argv[1]);
    // The presence of a further word selects appending; its text is not looked at.
    if (SaveOptionFile(argv[2], argc > 3 ? "a" : "w"))
        return ErrorMessage(interp, MSG_CANT_OPEN_OUTPUT, argv[0], argv[2]);
    Tcl_AppendResult(interp, argv[2], (char*)nullptr);
    return TCL_OK;
}

// Option list ?key ...?
int OptionList(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ListDatabase(interp);
    // A key without an entry adds nothing to the result and is not an error.
    for (int i = 2; i < argc; ++i) ListDatabaseRecords(interp, argv[i]);
    return TCL_OK;
}

// Files are refused in safe interpreters: reading one would show a safe
// script any readable file, writing one would let it plant lines anywhere.
const CommandEntry option_functions[] = {
    {"add:ajouter", OptionAdd, 1},
    {"clear,purge,delete,del:vider,nettoyer,eliminer", OptionClear, 1},
    {"get,read:lire", OptionGet, 1},
    {"readfile,load:lirefichier,charger", OptionReadFile, 0},
    {"writefile,save:ecrirefichier,sauver", OptionWriteFile, 0},
    {"list", OptionList, 1},
};

}  // namespace

// ---- Entries ------------------------------------------------------------

OptionEntry::OptionEntry(const char* key, const char* cls)
    : key(key), klass(cls), values(new HashList<OptionValue>()) {}

OptionEntry::~OptionEntry() { delete values; }

namespace {

// The owner of the values of interpreters that are gone: it matches none.
char goneInterp;

// The strict comparison keeps the first of equal priorities, though a list keyed by priority
// normally holds none. Values at 20, 80 and 40 give the one at 80 in whatever order they are
// walked.
const OptionValue* EffectiveValue(const OptionEntry* entry) {
    const OptionValue* best = nullptr;
    for (HashListIterator<OptionValue> it(entry->values); it; ++it) {
        const OptionValue* v = it.Current();
        if (v && (!best || v->priority > best->priority)) best = v;
    }
    return best;
}

}  // namespace

const char* OptionEntry::GetValue() const {
    const OptionValue* best = EffectiveValue(this);
    return best ? static_cast<const char*>(best->value) : nullptr;
}

// ---- The database -------------------------------------------------------

void InitializeOptionList() { Database(); }

// The pointer is reset so that later lookups find no database and a later store starts a new one.
void DeleteOptionList() {
    delete database;
    database = nullptr;
}

HashList<OptionEntry>* GetOptionDatabase() { return database; }

void InitOptionDatabase() { InitializeOptionList(); }
void DeleteOptionDatabase() { DeleteOptionList(); }

void UpdateDatabase(const char* key, const char* value, int priority, Tcl_Interp* interp) {
    if (!key) return;
    if (!value) value = "";
    std::string pkey = PriorityKey(priority);
    OptionEntry* entry = FindExact(key);
    if (!entry) {
        entry = new OptionEntry(key, "");
        Database()->Add(key, entry);
    }
    // The value is filed under the decimal text, such as "80". A second store at 80 changes that
    // object in place, while one at 60 adds a second value to the entry.
    OptionValue* stored = entry->values->FindKey(pkey.c_str());
    if (stored) {
        *stored = value;
    } else {
        stored = new OptionValue(priority, value);
        entry->values->Add(pkey.c_str(), stored);
    }
    // The owner is set on replacement too, so it belongs to whoever stored last at this priority.
    stored->interp = interp;
}

// Resolves the key and picks the value in the same way as GetOptionString, so the owner found here
// belongs to the text that function returns for the same key.
Tcl_Interp* GetOptionInterp(const char* key) {
    if (!database || !key) return nullptr;
    const OptionEntry* entry = database->FindAliasedKey(key);
    const OptionValue* value = entry ? EffectiveValue(entry) : nullptr;
    return value ? value->interp : nullptr;
}

// A new interpreter may be allocated at the address of a deleted one and would then pass for the
// owner. The address of goneInterp equals no interpreter, whereas null would open the values to
// all of them.
void ForgetOptionInterp(Tcl_Interp* interp) {
    if (!database || !interp) return;
    for (HashListIterator<OptionEntry> it(database); it; ++it)
        for (HashListIterator<OptionValue> v(it.Current()->values); v; ++v)
            if (v.Current() && v.Current()->interp == interp)
                v.Current()->interp = reinterpret_cast<Tcl_Interp*>(&goneInterp);
}

// Only the first alias with an entry is asked. If that entry has no value, the answer is none and
// later aliases are not tried.
const char* GetOptionString(const char* key) {
    if (!database || !key) return nullptr;
    const OptionEntry* entry = database->FindAliasedKey(key);
    return entry ? entry->GetValue() : nullptr;
}

// A value that is no number gives 0, not -1: the -1 stands for a missing value.
int GetOptionInt(const char* key) {
    const char* value = GetOptionString(key);
    return value ? ClampedNumber(value) : -1;
}

double GetOptionFloat(const char* key) {
    const char* value = GetOptionString(key);
    return value ? strtod(value, nullptr) : 0.0;
}

int GetPriorityFromName(const char* name) {
    if (!name) return -1;
    for (const PriorityName& row : priority_names)
        if (AliasMatches(row.names, name, false)) return row.priority;
    return -1;
}

// Digits are tried first, so "60" and "userDefault" give the same priority. "-5" is neither and
// gives -1.
int GetPriorityValue(const char* text) {
    if (!text) return -1;
    if (AllDigits(text)) return ClampedNumber(text);
    return GetPriorityFromName(text);
}

// Priorities arrive here as numbers, so the texts "080" and "80" share the key "80".
std::string PriorityKey(int priority) { return std::to_string(priority); }

// ---- Files --------------------------------------------------------------

int LoadOptionFile(const char* path, int priority, Tcl_Interp* interp) {
    Pairs pairs;
    if (!path || !ReadPairs(path, pairs)) return 1;
    // All pairs have the same priority, so when a key occurs twice in the file the later line
    // wins.
    for (const auto& p : pairs) UpdateDatabase(p.first.c_str(), p.second.c_str(), priority, interp);
    return 0;
}

int SaveOptionFile(const char* path, const char* mode) {
    if (!path) return 1;
    // Only the first letter of the mode counts, and a null mode makes a new file.
    bool append = mode && mode[0] == 'a';
    // The last byte is read through a descriptor of its own, because the one opened below can only
    // write.
    bool separate = append && EndsWithoutNewline(path);
    int fd = OpenNow(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC));
    if (fd < 0) return 1;
    FILE* f = fdopen(fd, append ? "a" : "w");
    if (!f) {
        close(fd);
        return 1;
    }
    // An appended header must not run on from the last pair of the file.
    if (separate) fputc('\n', f);
    // Every header line starts with "#", which ReadPairs skips. The strings made for the arguments
    // live until the call ends, so their c_str pointers hold.
    fprintf(f, "# --- File %s %s on %s#\n# Application %s Version %s\n# %s\n# %s\n", CommentText(path).c_str(),
            append ? "modified" : "created", LocalTime().c_str(), CommentText(GetApplicationString("name")).c_str(),
            CommentText(GetApplicationString("version")).c_str(),
            CommentText(GetApplicationString("copyright")).c_str(),
            CommentText(GetApplicationString("comment")).c_str());
    if (database) {
        for (HashListIterator<OptionEntry> it(database); it; ++it) {
            const OptionEntry* entry = it.Current();
            const char* value = entry->GetValue();
            // The line feed comes before each pair, not after it, so a saved file ends without
            // one. That is the case EndsWithoutNewline detects when a later save appends.
            fprintf(f, "\n%s:%s", static_cast<const char*>(entry->key), value ? value : "");
        }
    }
    // Output is buffered, so a full disk may show only at the flush or the close. Both are
    // checked, and the stream is closed even when the flush failed.
    bool ok = fflush(f) == 0 && !ferror(f);
    if (fclose(f) != 0) ok = false;
    return ok ? 0 : 1;
}

// ---- Listings -----------------------------------------------------------

int ListRecord(Tcl_Interp* interp, const OptionEntry* entry) {
    if (!entry) return TCL_OK;
    auto text = [](const char* s) { return Tcl_NewStringObj(s ? s : "", -1); };
    Tcl_Obj* record = Tcl_NewListObj(0, nullptr);
    // The reference taken here keeps the record alive until its text has been appended. Dropping
    // it at the end frees the record with its elements.
    Tcl_IncrRefCount(record);
    Tcl_ListObjAppendElement(nullptr, record, text(entry->key));
    Tcl_ListObjAppendElement(nullptr, record, text(entry->klass));
    Tcl_ListObjAppendElement(nullptr, record, text(entry->GetValue()));
    Tcl_Obj* values = Tcl_NewListObj(0, nullptr);
    for (HashListIterator<OptionValue> it(entry->values); it; ++it) {
        const OptionValue* v = it.Current();
        Tcl_Obj* pair[2] = {text(v->value), Tcl_NewIntObj(v->priority)};
        Tcl_ListObjAppendElement(nullptr, values, Tcl_NewListObj(2, pair));
    }
    Tcl_ListObjAppendElement(nullptr, record, values);
    // Appending the record as an element quotes it as one word. A pattern with 10 at priority 20
    // and 12 at 80 may read: Button.width {} 12 {{10 20} {12 80}}.
    Tcl_AppendElement(interp, Tcl_GetString(record));
    Tcl_DecrRefCount(record);
    return TCL_OK;
}

int ListDatabaseRecords(Tcl_Interp* interp, const char* key) { return ListRecord(interp, FindExact(key)); }

int ListDatabase(Tcl_Interp* interp) {
    if (!database) return TCL_OK;
    for (HashListIterator<OptionEntry> it(database); it; ++it) ListRecord(interp, it.Current());
    return TCL_OK;
}

// The handlers receive the full argument list, which is why they read their operands from argv[2]
// on.
int OptionCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchSubcommand(option_functions, TableSize(option_functions), clientData, interp, argc, argv);
}

}  // namespace brennic
