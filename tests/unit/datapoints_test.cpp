// The points of the XY plots: their order in the store, equal keys, tag
// queries and the serial numbers behind the default tags.
#include <gtest/gtest.h>

#include <string>

#include "charts/datapoints.h"

namespace brennic {
namespace {

DataPoint* At(double x, const char* label = "") { return new DataPoint(x, 0, 0, FL_BLACK, label, 0); }

std::string Order(const PointStore& store) {
    std::string s;
    store.ForEach([&s](const DataPoint& p) { s += std::string(p.Label()) + " "; });
    return s;
}

TEST(PointStore, AscendingXWithEqualKeysInOneRun) {
    PointStore store;
    store.Add(At(3, "c"));
    store.Add(At(1, "a"));
    store.Add(At(2, "b"));
    EXPECT_EQ(Order(store), "a b c ");
    // x that print alike under "%g" are equal: the first one added leads,
    // then the others from the most recent back.
    store.Add(At(1.0000001, "p2"));
    store.Add(At(1, "p3"));
    EXPECT_EQ(store.GetItemsInContainer(), 5);
    EXPECT_EQ(Order(store), "a p3 p2 b c ");
    EXPECT_EQ(store.GetEntry(5), nullptr);
    EXPECT_EQ(store.GetEntry(-1), nullptr);
}

TEST(PointStore, FlushEmptiesButSerialsGoOn) {
    PointStore store;
    store.Add(At(1));
    int next = DataPoint::NextSerial();
    store.Flush();
    EXPECT_EQ(store.GetItemsInContainer(), 0);
    DataPoint p(0, 0, 0, FL_BLACK, nullptr, 0);
    EXPECT_EQ(std::string(p.Tags()), std::to_string(next));
    EXPECT_STREQ(p.Label(), "");
}

TEST(DataPoint, KeyFollowsX) {
    DataPoint p(1.5, 2, 3, FL_RED, "l", 0);
    EXPECT_STREQ(p.GetKey(), "1.5");
    p.X(1234567.0);
    EXPECT_STREQ(p.GetKey(), "1.23457e+06");
}

TEST(DataPoint, TagQueriesMatchWholeWords) {
    DataPoint p(0, 0, 0, FL_BLACK, nullptr, 0);
    p.SetTags("5");
    struct Case {
        const char* query;
        int expected;
    } cases[] = {{nullptr, 1}, {"5", 1}, {"x,5", 1}, {"15", 0}, {"6", 0}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(p.HasTag(c.query), c.expected) << (c.query ? c.query : "none");
    // A point whose tags hold several words is found by each of them.
    p.SetTags("a,b");
    EXPECT_EQ(p.HasTag("b"), 1);
    EXPECT_EQ(p.HasTag("a,b"), 1);
    EXPECT_EQ(p.HasTag("ab"), 0);
    p.SetTags("");
    EXPECT_EQ(p.HasTag("anything"), 1);
}

}  // namespace
}  // namespace brennic
