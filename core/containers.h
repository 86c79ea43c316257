// The package's containers: HashList<T>, a table of objects keyed by text
// over a Tcl hash table; VectorList<T>, a growable array of pointers;
// StringTable<T>, a VectorList of String texts; their iterators; and
// OptionTable, one table of option names of a widget or a colour scheme.
//
// None copies the objects it holds. A container deletes an object only when
// it was built owning and the operation carries the delete flag (or is
// Flush(1) or the destructor). Single thread, no locking.
//
// Keys and texts given through a format are never cut, however long; keys
// that come from a script are passed through "%s" or the raw forms
// (FindKey, FindAliasedKey, AddString).
#pragma once
#include <tcl.h>

#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/command.h"
#include "core/dstrings.h"
#include "core/listutil.h"

namespace brennic {

// Deletes an element of a container. The element's class must be complete
// wherever a container that deletes it is made or destroyed: deleting an
// incomplete class would skip its destructor.
template <class T> void DeleteElement(T* object) {
    static_assert(sizeof(T) > 0, "the element class must be complete where its container is used");
    delete object;
}

// ---- HashList -------------------------------------------------------------

template <class T> class HashList {
public:
    explicit HashList(int owns = 1) : table(new Tcl_HashTable), search(new Tcl_HashSearch), owns(owns) {
        Tcl_InitHashTable(table, TCL_STRING_KEYS);
    }
    virtual ~HashList() {
        Flush(1);
        Tcl_DeleteHashTable(table);
        delete table;
        delete search;
    }
    HashList(const HashList&) = delete;
    HashList& operator=(const HashList&) = delete;

    // Stores the object under the key, creating the entry when it is new.
    // An object already stored under the key is replaced, not deleted.
    Tcl_HashEntry* Add(const char* key, T* object) {
        if (!key) return nullptr;
        int isNew = 0;
        Tcl_HashEntry* entry = Tcl_CreateHashEntry(table, key, &isNew);
        Tcl_SetHashValue(entry, static_cast<ClientData>(object));
        if (isNew) ++items;
        modified = 1;
        return entry;
    }
    // The object stored under the formatted key, or none.
    T* Find(const char* format, ...) BRENNIC_PRINTF(2, 3) {
        va_list args;
        va_start(args, format);
        std::string key = FormatTextV(format, args);
        va_end(args);
        return FindKey(key.c_str());
    }
    // The object stored under the key itself, or none.
    T* FindKey(const char* key) { return Content(FindEntry(key)); }
    Tcl_HashEntry* FindEntry(const char* key) { return key ? Tcl_FindHashEntry(table, key) : nullptr; }
    T* Content(Tcl_HashEntry* entry) const {
        return entry ? static_cast<T*>(Tcl_GetHashValue(entry)) : nullptr;
    }
    const char* Key(Tcl_HashEntry* entry) const {
        return entry ? static_cast<const char*>(Tcl_GetHashKey(table, entry)) : nullptr;
    }
    // An object is stored under the key.
    int Contains(const char* key) { return FindKey(key) != nullptr; }

    void Delete(const char* key, int flag) { DeleteEntry(FindEntry(key), flag); }
    // Takes the entry out of the table, then deletes its object when the
    // flag is set and the list owns its objects.
    void DeleteEntry(Tcl_HashEntry* entry, int flag) {
        if (!entry) return;
        T* object = Content(entry);
        Tcl_DeleteHashEntry(entry);
        --items;
        modified = 1;
        if (flag && owns && object) DeleteElement(object);
    }
    // Deletes the first entry until there is none (an object's destructor may
    // delete other entries of the list).
    void Flush(int flag) {
        Tcl_HashSearch walk;
        while (Tcl_HashEntry* entry = Tcl_FirstHashEntry(table, &walk)) DeleteEntry(entry, flag);
        modified = 1;
    }

    // A walk with the list's own search record (iterators have their own).
    Tcl_HashEntry* FirstEntry() {
        searching = 1;
        return Tcl_FirstHashEntry(table, search);
    }
    Tcl_HashEntry* NextEntry() { return searching ? Tcl_NextHashEntry(search) : FirstEntry(); }

    int GetItemsInContainer() const { return items; }
    int IsModified() const { return modified; }
    void SetModified(int flag) { modified = flag; }
    int Owns() const { return owns; }

    // The object of the first of the formatted key's aliases (the key split
    // at "," and ":") that is stored, or none.
    T* FindAliased(const char* format, ...) BRENNIC_PRINTF(2, 3) {
        va_list args;
        va_start(args, format);
        std::string key = FormatTextV(format, args);
        va_end(args);
        return FindAliasedKey(key.c_str());
    }
    T* FindAliasedKey(const char* key) {
        char* aliases = Split(key, ",:");
        T* found = nullptr;
        for (int i = 0; !found; ++i) {
            const char* alias = ListIndex(aliases, i);
            if (!alias) break;
            found = FindKey(alias);
        }
        free(aliases);
        return found;
    }

    Tcl_HashTable* GetTable() const { return table; }

private:
    Tcl_HashTable* table;
    Tcl_HashSearch* search;
    int items = 0;
    int owns;
    int modified = 0;
    int searching = 0;
};

// A walk over a HashList: construct, test, Current(), ++, test again. Each
// iterator has its own search, so walks may nest; a walk may delete the
// entry it stands on but no other, and adds no entry.
template <class T> class HashListIterator {
public:
    explicit HashListIterator(HashList<T>* list) : list(list) {}
    explicit HashListIterator(HashList<T>& list) : list(&list) {}
    virtual ~HashListIterator() = default;
    HashListIterator(const HashListIterator&) = delete;
    HashListIterator& operator=(const HashListIterator&) = delete;

    // The loop test; the first test takes the first entry.
    operator int() {
        if (!started) Start();
        return entry != nullptr;
    }
    virtual int operator++() {
        if (!started) Start();
        if (entry) entry = Tcl_NextHashEntry(&search);
        return entry != nullptr;
    }
    virtual int operator++(int) { return ++*this; }

    T* Current() const { return list ? list->Content(entry) : nullptr; }
    const char* Key() const { return list ? list->Key(entry) : nullptr; }
    Tcl_HashEntry* Entry() const { return entry; }

private:
    void Start() {
        started = 1;
        entry = list ? Tcl_FirstHashEntry(list->GetTable(), &search) : nullptr;
    }

    HashList<T>* list;
    Tcl_HashEntry* entry = nullptr;
    int started = 0;
    Tcl_HashSearch search;
};

// ---- VectorList -----------------------------------------------------------

template <class T> class VectorList {
public:
    // `grow` slots are added when the list is full; with grow 0 a full list
    // drops its oldest element instead (a list of capacity 0 holds one).
    explicit VectorList(int initial = 10, int grow = 10, int owns = 1)
        : initial(initial > 0 ? initial : 0), grow(grow > 0 ? grow : 0), owns(owns) {
        if (this->initial == 0 && this->grow == 0) this->initial = 1;
        items = Allocate(this->initial);
        capacity = items ? this->initial : 0;
    }
    virtual ~VectorList() {
        DeleteAll(owns);
        delete[] items;
    }
    VectorList(const VectorList&) = delete;
    VectorList& operator=(const VectorList&) = delete;

    // Index of the new element; -1 when the list could not grow.
    int Add(T* item) {
        if (count >= capacity) {
            if (grow > 0 || capacity == 0) {
                long long wanted = static_cast<long long>(capacity) + (grow > 0 ? grow : 1);
                if (wanted > INT_MAX) return -1;
                int bigger = static_cast<int>(wanted);
                T** slots = Allocate(bigger);
                if (!slots) return -1;
                for (int i = 0; i < count; ++i) slots[i] = items[i];
                delete[] items;
                items = slots;
                capacity = bigger;
            } else {
                T* oldest = items[0];
                for (int i = 1; i < count; ++i) items[i - 1] = items[i];
                --count;
                if (owns && oldest && oldest != item) DeleteElement(oldest);
            }
        }
        items[count] = item;
        return count++;
    }
    // Takes the first slot holding the pointer out (the later ones move
    // down), then deletes the element when the flag is set and the list owns
    // its elements. Nothing when it is absent.
    void Detach(T* item, int flag) {
        int index = IndexOf(item);
        if (index < 0) return;
        Remove(index);
        if (flag && owns && item) DeleteElement(item);
    }
    T* Remove(T* item) {
        Detach(item, 0);
        return item;
    }
    // The element at the index, taken out without deleting it; none outside.
    T* Remove(int index) {
        if (index < 0 || index >= count) return nullptr;
        T* item = items[index];
        for (int i = index + 1; i < count; ++i) items[i - 1] = items[i];
        --count;
        return item;
    }
    T* GetEntry(int index) const { return index >= 0 && index < count ? items[index] : nullptr; }
    T* operator[](int index) const { return GetEntry(index); }
    int GetItemsInContainer() const { return count; }
    int IndexOf(const T* item) const {
        for (int i = 0; i < count; ++i)
            if (items[i] == item) return i;
        return -1;
    }
    int Capacity() const { return capacity; }

    // Empties the list (deleting the elements when the flag is set and the
    // list owns them) and shrinks a grown array back to its first size.
    void Flush(int flag) {
        DeleteAll(flag && owns);
        if (capacity > initial) {
            if (T** slots = Allocate(initial)) {
                delete[] items;
                items = slots;
                capacity = initial;
            }
        }
    }

private:
    static T** Allocate(int n) { return n > 0 ? new (std::nothrow) T*[static_cast<size_t>(n)]() : nullptr; }
    // The elements leave the list before any is deleted: a destructor may
    // look at the list.
    void DeleteAll(int destroy) {
        std::vector<T*> gone(items, items + count);
        count = 0;
        if (destroy)
            for (T* item : gone) DeleteElement(item);
    }

    T** items = nullptr;
    int capacity = 0;
    int count = 0;
    int initial;
    int grow;
    int owns;
};

// A position in a VectorList. The index may leave the list; the iterator is
// then invalid (false, no Current) until it is moved back.
template <class T> class VectorListIterator {
public:
    explicit VectorListIterator(VectorList<T>* list) : list(list) {}
    explicit VectorListIterator(VectorList<T>& list) : list(&list) {}
    virtual ~VectorListIterator() = default;

    operator int() const { return list && index >= 0 && index < list->GetItemsInContainer(); }
    T* Current() const { return list ? list->GetEntry(index) : nullptr; }
    int Index() const { return index; }
    void SetIndex(int i) { index = i; }

    virtual int Next() {
        ++index;
        return *this;
    }
    virtual int Prev() {
        --index;
        return *this;
    }
    virtual int operator++() { return Next(); }
    virtual int operator++(int) { return Next(); }
    virtual int operator--() { return Prev(); }
    virtual int operator--(int) { return Prev(); }
    virtual int operator+=(int n) {
        index += n;
        return *this;
    }
    virtual int operator-=(int n) {
        index -= n;
        return *this;
    }

    T* SetTop() {
        index = 0;
        return Current();
    }
    T* SetBottom() {
        int n = list ? list->GetItemsInContainer() : 0;
        index = n > 0 ? n - 1 : 0;
        return Current();
    }

protected:
    int Count() const { return list ? list->GetItemsInContainer() : 0; }

    int index = 0;
    VectorList<T>* list;
};

// After the last element comes the first; before the first stays the first.
// On an empty list the index stays at 0 (and the iterator is invalid).
template <class T> class CircularVectorListIterator : public VectorListIterator<T> {
public:
    using VectorListIterator<T>::VectorListIterator;

    int Next() override {
        int n = this->Count();
        this->index = n > 0 ? (((this->index + 1) % n) + n) % n : 0;
        return *this;
    }
    int Prev() override {
        if (this->index > 0) --this->index;
        if (this->index < 0) this->index = 0;
        return *this;
    }
    int operator++() override { return Next(); }
    int operator++(int) override { return Next(); }
    int operator--() override { return Prev(); }
    int operator--(int) override { return Prev(); }
};

// ---- Strings --------------------------------------------------------------

// An owned copy of a text (none becomes the empty text). No Tcl: static
// instances are safe.
class String {
public:
    explicit String(const char* text = "");
    String(const String& other);
    String& operator=(const String& other);
    String& operator=(const char* text);
    virtual ~String();

    const char* GetText() const { return text; }
    operator const char*() const { return text; }
    // Exact, case-sensitive.
    bool operator==(const char* other) const;
    bool operator!=(const char* other) const { return !(*this == other); }

private:
    char* text;
};

inline bool operator==(const char* text, const String& s) { return s == text; }
inline bool operator!=(const char* text, const String& s) { return s != text; }

// A VectorList of owned String texts, growing by 100.
template <class T = String> class StringTable : public VectorList<T> {
public:
    explicit StringTable(int initial = 10) : VectorList<T>(initial, 100, 1) {}
    // A copy of each of the other table's texts, in order.
    StringTable(const StringTable& other, int initial = 10) : VectorList<T>(initial, 100, 1) {
        for (int i = 0; i < other.GetItemsInContainer(); ++i)
            if (const T* s = other.GetEntry(i)) AddString(static_cast<const char*>(*s));
    }
    StringTable& operator=(const StringTable&) = delete;

    using VectorList<T>::Add;
    // Appends the formatted text; its index, -1 when the table could not grow.
    int Add(const char* format, ...) BRENNIC_PRINTF(2, 3) {
        va_list args;
        va_start(args, format);
        std::string text = FormatTextV(format, args);
        va_end(args);
        return AddString(text.c_str());
    }
    // Appends a copy of the text, unformatted.
    int AddString(const char* text) {
        T* s = new T(text);
        int index = VectorList<T>::Add(s);
        if (index < 0) delete s;
        return index;
    }
    // The first text equal to this one (case-sensitive), or none.
    T* Find(const char* text) const {
        if (!text) return nullptr;
        for (int i = 0; i < this->GetItemsInContainer(); ++i) {
            T* s = this->GetEntry(i);
            if (s && *s == text) return s;
        }
        return nullptr;
    }
    // Takes the first equal text out; with the flag it is deleted (none is
    // returned), without it the caller receives it.
    T* Delete(const char* text, int flag) {
        T* s = Find(text);
        if (!s) return nullptr;
        this->Detach(s, flag);
        return flag ? nullptr : s;
    }
    void Clear() { this->Flush(1); }
};

template <class T = String> class StringTableIterator : public VectorListIterator<T> {
public:
    using VectorListIterator<T>::VectorListIterator;
};

// ---- OptionTable ----------------------------------------------------------

class OptionIndex;

// The set function answers the option protocol's codes; the get function the
// value or none.
using OptionSetFunction = int (*)(void* owner, const char* name, const char* value);
using OptionGetFunction = const char* (*)(void* owner, const char* name);

// One table of option names (keyword entries ended by ""), with the
// functions that set and query them for tables that carry their own.
class OptionTable {
public:
    explicit OptionTable(const char* const* names) : names(names) {}
    OptionTable(const char* const* names, OptionSetFunction set, OptionGetFunction get)
        : names(names), set(set), get(get) {}
    virtual ~OptionTable() = default;

    const char* const* names;
    OptionSetFunction set = nullptr;
    OptionGetFunction get = nullptr;
    // The hashed index of the names, found on first use (the option walk
    // looks every name up in every table).
    mutable const OptionIndex* index = nullptr;
};

}  // namespace brennic
