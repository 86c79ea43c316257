// HashList, VectorList, their iterators, String, StringTable, OptionTable.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "core/containers.h"

namespace brennic {
namespace {

// An object that counts its deletions.
struct Tracked {
    // The counter belongs to the test and must outlive the object, since the destructor writes
    // through the pointer. With the default null pointer a deletion goes uncounted.
    explicit Tracked(int id, int* deleted = nullptr) : id(id), deleted(deleted) {}
    // Virtual because a list of Tracked deletes its objects through a Tracked pointer, and Parent
    // below has a destructor of its own that must run then.
    virtual ~Tracked() {
        if (deleted) ++*deleted;
    }
    int id;
    int* deleted;
};

// ---- HashList -------------------------------------------------------------

TEST(HashList, AddUnderAnExistingKeyReplacesWithoutDeleting) {
    int deleted = 0;
    HashList<Tracked> list;
    EXPECT_EQ(list.IsModified(), 0);
    auto* first = new Tracked(1, &deleted);
    auto* second = new Tracked(2, &deleted);
    ASSERT_NE(list.Add("k", first), nullptr);
    EXPECT_EQ(list.IsModified(), 1);
    list.SetModified(0);
    // The second Add swaps the content under "k" in place: the count stays 1 and the modified
    // flag, cleared just before, is raised again. The list no longer refers to the first object,
    // so the test has to delete it itself.
    list.Add("k", second);
    EXPECT_EQ(list.IsModified(), 1);
    EXPECT_EQ(list.GetItemsInContainer(), 1);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(list.Find("%s", "k"), second);
    delete first;
    EXPECT_EQ(deleted, 1);
}

TEST(HashList, FindDeleteContains) {
    int deleted = 0;
    HashList<Tracked> list;
    list.Add("a.1", new Tracked(1, &deleted));
    list.Add("a.2", new Tracked(2, &deleted));
    // Find builds its key from a printf format, here "%s.%d" with "a" and 2 giving "a.2", while
    // FindKey takes the key as it stands.
    EXPECT_EQ(list.Find("%s.%d", "a", 2)->id, 2);
    EXPECT_EQ(list.Find("%s", "a.3"), nullptr);
    EXPECT_EQ(list.FindKey("a.1")->id, 1);
    EXPECT_EQ(list.FindKey(nullptr), nullptr);
    EXPECT_TRUE(list.Contains("a.1"));
    // A key matches as a whole; "a" is merely the start of both stored keys.
    EXPECT_FALSE(list.Contains("a"));
    EXPECT_STREQ(list.Key(list.FindEntry("a.2")), "a.2");
    EXPECT_EQ(list.Content(nullptr), nullptr);

    // The flag is cleared first so that the check below can show that deleting an absent key does
    // not count as a change.
    list.SetModified(0);
    list.Delete("absent", 1);
    EXPECT_EQ(list.GetItemsInContainer(), 2);
    EXPECT_EQ(list.IsModified(), 0);

    // The pointer has to be fetched before the entry goes. Delete with 0 removes just the entry
    // and leaves the object to the caller, so the counter stays 0 until the explicit delete, and
    // the Delete with 1 then brings it to 2.
    Tracked* kept = list.FindKey("a.1");
    list.Delete("a.1", 0);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(list.GetItemsInContainer(), 1);
    EXPECT_EQ(list.IsModified(), 1);
    delete kept;
    list.Delete("a.2", 1);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(list.GetItemsInContainer(), 0);
}

TEST(HashList, LongKeysDoNotCollide) {
    // The two keys differ only after 300 shared characters, so any cut at a fixed length below
    // that would make them one entry and the count 1.
    std::string common(300, 'p');
    std::string one = common + ".one";
    std::string two = common + ".two";
    HashList<Tracked> list;
    list.Add(one.c_str(), new Tracked(1));
    list.Add(two.c_str(), new Tracked(2));
    EXPECT_EQ(list.GetItemsInContainer(), 2);
    EXPECT_EQ(list.Find("%s", one.c_str())->id, 1);
    EXPECT_EQ(list.Find("%s.two", common.c_str())->id, 2);
    // Neither the first 255 characters nor the whole shared part is a key, so a lookup must not
    // succeed on a prefix.
    EXPECT_EQ(list.Find("%s", common.substr(0, 255).c_str()), nullptr);
    EXPECT_EQ(list.Find("%s", common.c_str()), nullptr);
    // The alias text is 916 characters long and its first two names are absent, so the match is
    // found only if the text is split without being cut and the search goes on to the last name.
    std::string aliases = common + ".none," + common + ".zero:" + two;
    EXPECT_EQ(list.FindAliased("%s", aliases.c_str())->id, 2);
}

TEST(HashList, FindAliasedTakesTheFirstAliasPresent) {
    HashList<Tracked> list;
    list.Add("bg", new Tracked(1));
    list.Add("background", new Tracked(2));
    // Comma and colon both separate aliases. The order in the query decides, not the order of
    // adding: "background" was added second and still wins over "bg".
    EXPECT_EQ(list.FindAliased("%s", "background,bg:couleurfond")->id, 2);
    EXPECT_EQ(list.FindAliased("%s", "x,bg")->id, 1);
    EXPECT_EQ(list.FindAliased("%s", "couleurfond:fond"), nullptr);
    EXPECT_EQ(list.FindAliasedKey("zz:background")->id, 2);
    EXPECT_EQ(list.FindAliasedKey(nullptr), nullptr);
}

// A parent whose destructor deletes its children's entries, as a container
// widget does through the registry.
struct Parent : Tracked {
    // The list is borrowed and must still exist when the parent is deleted. Children are held as
    // keys and not as pointers, so one that is already gone is just an absent key to Delete.
    Parent(int id, int* deleted, HashList<Tracked>* list, std::vector<std::string> children)
        : Tracked(id, deleted), list(list), children(std::move(children)) {}
    ~Parent() override {
        for (const std::string& c : children) list->Delete(c.c_str(), 1);
    }
    HashList<Tracked>* list;
    std::vector<std::string> children;
};

TEST(HashList, FlushSurvivesDestructorsThatDeleteOtherEntries) {
    int deleted = 0;
    {
        HashList<Tracked> list;
        for (int i = 0; i < 20; ++i)
            list.Add(("c" + std::to_string(i)).c_str(), new Tracked(i, &deleted));
        std::vector<std::string> all;
        for (int i = 0; i < 20; ++i) all.push_back("c" + std::to_string(i));
        // A hash table has no promised order, so Flush may reach the parent before, between or
        // after its children. In each case the 20 children and the parent must be deleted once
        // each, which gives 21.
        list.Add("parent", new Parent(99, &deleted, &list, all));
        list.Flush(1);
        EXPECT_EQ(deleted, 21);
        EXPECT_EQ(list.GetItemsInContainer(), 0);
        EXPECT_EQ(list.FirstEntry(), nullptr);
        // Shows that the list can be used again after Flush. The inner scope ends the list's life
        // before the last check, and this object raises the count from 21 to 22.
        list.Add("late", new Tracked(100, &deleted));
    }
    EXPECT_EQ(deleted, 22);  // the destructor deletes what is left
}

TEST(HashList, FlushWithoutTheFlagKeepsTheObjects) {
    int deleted = 0;
    Tracked a(1, &deleted);
    HashList<Tracked> list;
    list.Add("a", &a);
    // The object lives on the stack, so the list must let go of it before its own destructor runs,
    // because that deletes whatever is still held.
    list.Flush(0);
    EXPECT_EQ(list.GetItemsInContainer(), 0);
    EXPECT_EQ(deleted, 0);
}

TEST(HashListIterator, WalksAreIndependent) {
    HashList<Tracked> list;
    for (int i = 0; i < 5; ++i) list.Add(("k" + std::to_string(i)).c_str(), new Tracked(i));
    int pairs = 0;
    std::set<std::string> keys;
    // Each iterator keeps its own position, so five outer steps with five inner ones give 25
    // pairs. The set of keys shows that the outer walk was neither cut short nor sent back by the
    // inner ones.
    for (HashListIterator<Tracked> outer(list); outer; ++outer) {
        keys.insert(outer.Key());
        for (HashListIterator<Tracked> inner(&list); inner; inner++) ++pairs;
    }
    EXPECT_EQ(pairs, 25);
    EXPECT_EQ(keys.size(), 5u);
    // The list's own walk is not disturbed by iterators either.
    int own = 0;
    // FirstEntry and NextEntry take no position from the caller, so the list itself remembers it.
    // A complete iterator walk inside each step must leave that position alone.
    for (Tcl_HashEntry* e = list.FirstEntry(); e; e = list.NextEntry()) {
        HashListIterator<Tracked> it(list);
        while (it) ++it;
        ++own;
    }
    EXPECT_EQ(own, 5);
}

TEST(HashListIterator, AWalkMayDeleteTheEntryItStandsOn) {
    int deleted = 0;
    HashList<Tracked> list;
    for (int i = 0; i < 10; ++i) list.Add(("k" + std::to_string(i)).c_str(), new Tracked(i, &deleted));
    int seen = 0;
    for (HashListIterator<Tracked> it(list); it; ++it) {
        ASSERT_NE(it.Current(), nullptr);
        // The entry is gone when the loop reaches ++it, so the iterator must not need it to find
        // the next one. Ids 0, 2, 4, 6 and 8 are deleted: ten entries are seen, five objects are
        // deleted and five stay.
        if (it.Current()->id % 2 == 0) list.DeleteEntry(it.Entry(), 1);
        ++seen;
    }
    EXPECT_EQ(seen, 10);
    EXPECT_EQ(deleted, 5);
    EXPECT_EQ(list.GetItemsInContainer(), 5);
}

TEST(HashListIterator, EmptyAndNoList) {
    HashList<Tracked> list;
    HashListIterator<Tracked> it(list);
    EXPECT_FALSE(it);
    EXPECT_EQ(it.Current(), nullptr);
    EXPECT_EQ(it.Key(), nullptr);
    // A null list behaves as an empty one: the iterator is false from the start, and advancing it
    // is allowed and leaves it false.
    HashListIterator<Tracked> none(static_cast<HashList<Tracked>*>(nullptr));
    EXPECT_FALSE(none);
    EXPECT_FALSE(++none);
}

// ---- VectorList -----------------------------------------------------------

std::vector<int> Ids(const VectorList<Tracked>& list) {
    std::vector<int> ids;
    for (int i = 0; i < list.GetItemsInContainer(); ++i) ids.push_back(list[i]->id);
    return ids;
}

TEST(VectorList, FullListWithoutGrowthDropsTheOldest) {
    int deleted = 0;
    // The arguments are the capacity, the growth step and whether the list owns its objects.
    VectorList<Tracked> list(3, 0, 1);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(list.Add(new Tracked(i, &deleted)), i - 1);
    // With no growth the full list gives up its entry at index 0 and the others move down, so the
    // new object lands at index 2, the value Add returns. As the list is an owner, the dropped
    // object is deleted.
    EXPECT_EQ(list.Add(new Tracked(4, &deleted)), 2);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Ids(list), std::vector<int>({2, 3, 4}));
    EXPECT_EQ(list.Capacity(), 3);
}

TEST(VectorList, NotOwningDropsWithoutDeleting) {
    int deleted = 0;
    Tracked a(1, &deleted), b(2, &deleted);
    {
        // Both objects are on the stack, so neither the drop caused by the second Add nor the
        // list's destructor may delete them. The scope ends the list before the counter is read.
        VectorList<Tracked> list(1, 0, 0);
        list.Add(&a);
        EXPECT_EQ(list.Add(&b), 0);
        EXPECT_EQ(list[0], &b);
    }
    EXPECT_EQ(deleted, 0);
}

TEST(VectorList, CapacityZeroWithoutGrowthHoldsOne) {
    int deleted = 0;
    // A capacity of 0 that cannot grow still gives one place, so the second Add replaces the first
    // object instead of failing.
    VectorList<Tracked> list(0, 0, 1);
    EXPECT_EQ(list.Add(new Tracked(1, &deleted)), 0);
    EXPECT_EQ(list.Add(new Tracked(2, &deleted)), 0);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Ids(list), std::vector<int>({2}));
    // With a growth step of 5 the capacity goes from 0 to 5 and then to 10, enough for the seven
    // objects.
    VectorList<Tracked> growing(0, 5, 1);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(growing.Add(new Tracked(i)), i);
    EXPECT_EQ(growing.Capacity(), 10);
}

TEST(VectorList, GrowthAndFlush) {
    int deleted = 0;
    VectorList<Tracked> list(5, 100, 1);
    for (int i = 0; i < 6; ++i) list.Add(new Tracked(i, &deleted));
    // The sixth Add finds five places taken and adds the step of 100. Flush later brings the
    // capacity back to the initial 5.
    EXPECT_EQ(list.Capacity(), 105);
    EXPECT_EQ(Ids(list), std::vector<int>({0, 1, 2, 3, 4, 5}));
    list.Flush(1);
    EXPECT_EQ(deleted, 6);
    EXPECT_EQ(list.GetItemsInContainer(), 0);
    EXPECT_EQ(list.Capacity(), 5);
    Tracked kept(7, &deleted);
    list.Add(&kept);
    // The stack object is declared after the list and so dies before it. Emptying the list without
    // deletion keeps the owning destructor from touching it.
    list.Flush(0);
    EXPECT_EQ(deleted, 6);
}

TEST(VectorList, AFailedGrowthAddsNothing) {
    // Growing would need 1 + INT_MAX places, more than an int can hold. Add then returns -1 and
    // leaves the list as it was, and the caller still owns the object it offered, hence the delete
    // at the end.
    VectorList<Tracked> list(1, INT_MAX, 1);
    EXPECT_EQ(list.Add(new Tracked(1)), 0);
    auto* extra = new Tracked(2);
    EXPECT_EQ(list.Add(extra), -1);
    EXPECT_EQ(list.GetItemsInContainer(), 1);
    delete extra;
}

TEST(VectorList, DetachAndRemove) {
    int deleted = 0;
    VectorList<Tracked> list(4, 4, 1);
    Tracked* items[4];
    for (int i = 0; i < 4; ++i) list.Add(items[i] = new Tracked(i, &deleted));
    Tracked stranger(9, &deleted);
    // The flag asks for deletion, but an object that is not in the list must be left alone; this
    // one is on the stack.
    list.Detach(&stranger, 1);
    EXPECT_EQ(list.GetItemsInContainer(), 4);
    list.Detach(items[1], 1);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Ids(list), std::vector<int>({0, 2, 3}));
    // Remove hands the object back without deleting it, whether it is named by pointer or by
    // index. After this call the list holds 2 and 3, so index 1 below is the object with id 3.
    EXPECT_EQ(list.Remove(items[0]), items[0]);
    EXPECT_EQ(deleted, 1);
    delete items[0];
    EXPECT_EQ(list.Remove(1), items[3]);
    delete items[3];
    EXPECT_EQ(list.Remove(5), nullptr);
    EXPECT_EQ(list.Remove(-1), nullptr);
    EXPECT_EQ(Ids(list), std::vector<int>({2}));
    EXPECT_EQ(list.GetEntry(1), nullptr);
    EXPECT_EQ(list[-1], nullptr);
    EXPECT_EQ(list.IndexOf(items[2]), 0);
}

TEST(VectorListIterator, LeavesTheRangeAndComesBack) {
    VectorList<Tracked> list(3, 3, 1);
    for (int i = 0; i < 3; ++i) list.Add(new Tracked(i));
    VectorListIterator<Tracked> it(list);
    EXPECT_TRUE(it);
    EXPECT_EQ(it.Current()->id, 0);
    // The iterator may stand outside the list, where it is false and Current is null. The steps
    // here lead from 0 to -1, back to 0, then to 2, 3, 2 and -1.
    EXPECT_FALSE(--it);
    EXPECT_EQ(it.Index(), -1);
    EXPECT_EQ(it.Current(), nullptr);
    // The postfix form reports the state after the move: it started at -1, outside the range, and
    // is true because it has reached 0.
    EXPECT_TRUE(it++);
    EXPECT_TRUE(it += 2);
    EXPECT_EQ(it.Current()->id, 2);
    EXPECT_FALSE(it.Next());
    EXPECT_TRUE(it.Prev());
    EXPECT_FALSE(it -= 3);
    EXPECT_EQ(it.SetBottom()->id, 2);
    EXPECT_EQ(it.SetTop()->id, 0);
    std::vector<int> walked;
    for (VectorListIterator<Tracked> w(&list); w; ++w) walked.push_back(w.Current()->id);
    EXPECT_EQ(walked, std::vector<int>({0, 1, 2}));

    VectorList<Tracked> empty;
    VectorListIterator<Tracked> e(empty);
    EXPECT_FALSE(e);
    // There is no last entry to go to, and the index stays at 0 rather than becoming -1.
    EXPECT_EQ(e.SetBottom(), nullptr);
    EXPECT_EQ(e.Index(), 0);
}

TEST(CircularVectorListIterator, WrapsForwardAndStopsBackward) {
    VectorList<OptionString> history(3, 0, 1);
    history.Add(new OptionString("a"));
    history.Add(new OptionString("b"));
    history.Add(new OptionString("c"));
    CircularVectorListIterator<OptionString> it(history);
    it += 2;
    EXPECT_STREQ(*it.Current(), "c");
    // Forward from the last index, 2, leads to 0. Backward from 0 stays there and still counts as
    // valid, unlike in the plain iterator, which goes to -1.
    EXPECT_TRUE(++it);
    EXPECT_EQ(it.Index(), 0);
    EXPECT_TRUE(--it);
    EXPECT_EQ(it.Index(), 0);
    it.Next();
    it++;
    EXPECT_STREQ(*it.Current(), "c");
    it.Next();
    EXPECT_EQ(it.Index(), 0);
    it.Prev();
    it--;
    EXPECT_EQ(it.Index(), 0);
    // Through the base class, too.
    VectorListIterator<OptionString>& base = it;
    // The wrapping must hold for calls made through the base type, so the stepping has to be
    // virtual. From an index of -4 a step forward lands on 0, not on -3.
    base.SetIndex(2);
    ++base;
    EXPECT_EQ(it.Index(), 0);
    base.SetIndex(-4);
    base.Next();
    EXPECT_EQ(it.Index(), 0);
}

TEST(CircularVectorListIterator, EmptyListStaysAtZero) {
    VectorList<OptionString> empty(0, 0, 1);
    CircularVectorListIterator<OptionString> it(empty);
    // Wrapping must not make an empty list look filled: each step gives false and the index stays
    // 0.
    EXPECT_FALSE(++it);
    EXPECT_FALSE(it.Next());
    EXPECT_FALSE(it++);
    EXPECT_EQ(it.Index(), 0);
    EXPECT_FALSE(--it);
    EXPECT_EQ(it.Index(), 0);
    EXPECT_EQ(it.Current(), nullptr);
}

// ---- String and StringTable -----------------------------------------------

TEST(String, OwnedCopies) {
    char buffer[] = "text";
    String s(buffer);
    // Changing the buffer afterwards shows that the String holds its own copy of the characters.
    buffer[0] = 'n';
    EXPECT_STREQ(s, "text");
    EXPECT_TRUE(s == "text");
    EXPECT_FALSE(s == "Text");
    EXPECT_TRUE(s != nullptr);
    std::string same("text");
    // The two texts lie at different addresses, so this holds only if the characters are compared
    // and not the pointers.
    EXPECT_TRUE(same.c_str() == s);
    String copy(s);
    s = "other";
    EXPECT_STREQ(copy.GetText(), "text");
    copy = s;
    EXPECT_STREQ(copy, "other");
    String none(nullptr);
    EXPECT_STREQ(none, "");
}

std::vector<std::string> Texts(const StringTable<String>& table) {
    std::vector<std::string> texts;
    for (int i = 0; i < table.GetItemsInContainer(); ++i) texts.emplace_back(*table.GetEntry(i));
    return texts;
}

TEST(StringTable, AddFindDelete) {
    StringTable<String> table(2);
    EXPECT_EQ(table.Add("%s.%d", "w", 1), 0);
    EXPECT_EQ(table.AddString("Button"), 1);
    // AddString stores the text as it is, percent sign included, whereas Add treats its first
    // argument as a format.
    EXPECT_EQ(table.AddString("100%d"), 2);  // grows by 100
    EXPECT_EQ(table.Capacity(), 102);
    EXPECT_EQ(Texts(table), std::vector<std::string>({"w.1", "Button", "100%d"}));
    EXPECT_EQ(table.Find("button"), nullptr);
    ASSERT_NE(table.Find("Button"), nullptr);
    EXPECT_EQ(table.Find(nullptr), nullptr);
    // With 0 the removed object is returned and the caller must delete it. With 1 the table
    // deletes it and returns null, the same answer as for an absent text.
    String* taken = table.Delete("Button", 0);
    ASSERT_NE(taken, nullptr);
    EXPECT_STREQ(*taken, "Button");
    delete taken;
    EXPECT_EQ(table.Delete("w.1", 1), nullptr);
    EXPECT_EQ(table.Delete("absent", 1), nullptr);
    EXPECT_EQ(Texts(table), std::vector<std::string>({"100%d"}));
    table.Clear();
    EXPECT_EQ(table.GetItemsInContainer(), 0);
    EXPECT_EQ(table.Capacity(), 2);
}

TEST(StringTable, LongTextsAreWhole) {
    // The stored texts differ only in their last, 401st character, so a shortened copy or
    // comparison would confuse them.
    std::string big(400, 'b');
    StringTable<String> table;
    table.Add("%s1", big.c_str());
    table.Add("%s2", big.c_str());
    EXPECT_NE(table.Find((big + "1").c_str()), nullptr);
    EXPECT_NE(table.Find((big + "2").c_str()), nullptr);
    EXPECT_EQ(table.Find(big.substr(0, 255).c_str()), nullptr);
}

TEST(StringTable, CopyAndIterate) {
    StringTable<String> table;
    table.AddString("a");
    table.AddString("b");
    StringTable<String> copy(table, 1);
    // The source is cleared before the copy is read, which shows that the copy has its own texts.
    table.Clear();
    EXPECT_EQ(Texts(copy), std::vector<std::string>({"a", "b"}));
    std::string walked;
    for (StringTableIterator<String> it(copy); it; ++it) walked += *it.Current();
    EXPECT_EQ(walked, "ab");
    // The table also takes String objects of its own.
    copy.Add(new String("c"));
    EXPECT_EQ(copy.GetItemsInContainer(), 3);
}

// ---- OptionTable ----------------------------------------------------------

int SetAnswer(void*, const char*, const char*) { return 3; }
// Hands the name back so that the test can see which argument reached the function.
const char* GetAnswer(void*, const char* name) { return name; }

TEST(OptionTable, NamesAloneOrWithFunctions) {
    // The table keeps the pointer it is given, as the address comparison below shows, so the array
    // must live at least as long as the tables built on it.
    static const char* const names[] = {"value:valeur", "state", ""};
    OptionTable plain(names);
    EXPECT_EQ(plain.names, names);
    EXPECT_EQ(plain.set, nullptr);
    EXPECT_EQ(plain.get, nullptr);
    OptionTable with(names, SetAnswer, GetAnswer);
    EXPECT_EQ(with.set(nullptr, "value", "1"), 3);
    EXPECT_STREQ(with.get(nullptr, "state"), "state");
    VectorList<OptionTable> tables(4, 4, 1);
    tables.Add(new OptionTable(names));
    tables.Add(new OptionTable(names, SetAnswer, GetAnswer));
    EXPECT_EQ(tables[1]->set, &SetAnswer);
}

}  // namespace
}  // namespace brennic
