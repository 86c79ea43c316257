// The option database: default values of widget options keyed by text
// patterns, each pattern holding one value per priority, the highest
// priority being the effective one. Scripts reach it through the Option
// command; it is read from and written to plain text files.
//
// Priorities: widgetDefault (also default) 20, startupFile (startup) 40,
// userDefault (user) 60, interactive 80, or any number written in digits.
//
// Files: after a header of "#" comment lines, one "key:value" pair a line.
// A key is read up to the first ":", so keys holding ":" (and, for lookups
// through GetOptionString, ",") and values holding line feeds do not come
// back as they were written.
#pragma once
#include <tcl.h>

#include <string>

#include "core/dstrings.h"

namespace brennic {

template <class T> class HashList;

// One stored value of a pattern.
class OptionValue {
public:
    OptionValue(int priority, const char* value) : priority(priority), value(value) {}
    virtual ~OptionValue() = default;
    OptionValue(const OptionValue&) = delete;
    OptionValue& operator=(const OptionValue&) = delete;
    operator const char*() const { return value; }
    operator int() const { return priority; }
    OptionValue& operator=(const char* text) {
        value = text;
        return *this;
    }

    int priority;
    OptionString value;
    // The interpreter whose Option command stored the value; none for values
    // of the package itself, which every interpreter may take.
    Tcl_Interp* interp = nullptr;
};

// One pattern with its values, keyed by their priority in decimal.
class OptionEntry {
public:
    OptionEntry(const char* key, const char* cls);
    virtual ~OptionEntry();
    OptionEntry(const OptionEntry&) = delete;
    OptionEntry& operator=(const OptionEntry&) = delete;
    operator const char*() const { return key; }
    // The value of the highest priority, or none.
    const char* GetValue() const;
    HashList<OptionValue>* GetValuesList() const { return values; }
    const char* GetClass() const { return klass; }

    OptionString key;
    OptionString klass;  // always empty for entries made here
    HashList<OptionValue>* values;
};

// Priorities by name.
enum OptionPriority {
    PRIORITY_WIDGET_DEFAULT = 20,
    PRIORITY_STARTUP_FILE = 40,
    PRIORITY_USER_DEFAULT = 60,
    PRIORITY_INTERACTIVE = 80
};

// Create and delete the database (the package does this once per process,
// through InitOptionDatabase and DeleteOptionDatabase of core/stores.h). The
// first store also creates it.
void InitializeOptionList();
void DeleteOptionList();
// The database itself (none before it is created).
HashList<OptionEntry>* GetOptionDatabase();

// Stores a value of a pattern at a priority, replacing the value of the same
// priority.
// priority. `interp` is the interpreter that stores it (none: the package).
void UpdateDatabase(const char* key, const char* value, int priority, Tcl_Interp* interp = nullptr);
// The interpreter that stored the effective value of the first of the key's
// aliases that has an entry; none for the package's own values and for keys
// without one. A value of an interpreter that is gone belongs to nobody.
Tcl_Interp* GetOptionInterp(const char* key);
// The values an interpreter stored outlive it but reach no other one.
void ForgetOptionInterp(Tcl_Interp* interp);
// The effective value of the first of the key's aliases (the key split at
// "," and ":") that has an entry; none when there is none. The key is plain
// text. The text stays valid until the database changes.
const char* GetOptionString(const char* key);
// Its decimal value (held to the int range), -1 when there is none. A stored
// "-1" gives -1 as well: test GetOptionString to tell them apart.
int GetOptionInt(const char* key);
// Its value as a number, 0.0 when there is none.
double GetOptionFloat(const char* key);

// The priority of a name (whole, ignoring case), -1 for any other name.
int GetPriorityFromName(const char* name);
// A text of digits only gives its value (held to the int range; the empty
// text gives 0), any other text its name's priority.
int GetPriorityValue(const char* text);
// The priority in decimal.
std::string PriorityKey(int priority);

// Reads a file of pairs and stores them at the priority: 0 after reading,
// 1 when the file cannot be opened, is no regular file, or cannot be read to
// its end (nothing is stored then).
int LoadOptionFile(const char* path, int priority, Tcl_Interp* interp = nullptr);
// Writes the header and every pattern with its effective value. Mode "w"
// makes a new file, "a" appends. 0 after writing, 1 when the file cannot be
// opened or written.
int SaveOptionFile(const char* path, const char* mode);

// Listings, each record appended to the result as one list element:
// {key class value {{value priority} ...}}.
int ListRecord(Tcl_Interp* interp, const OptionEntry* entry);
// The record of the entry named exactly by the key, if any.
int ListDatabaseRecords(Tcl_Interp* interp, const char* key);
int ListDatabase(Tcl_Interp* interp);

// Option add|clear|get|readfile|writefile|list ... (OptionCommand is declared
// with the top-level commands.)

}  // namespace brennic
