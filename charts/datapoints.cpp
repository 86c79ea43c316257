// The points of the XY plots and their ordered store.
#include "charts/datapoints.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "events/values.h"

namespace brennic {

namespace {

// Shared by every plot of the process; never reset.
int serial_counter = 0;

std::string KeyOf(double x) {
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%g", x);
    return buffer;
}

// The comma-separated words of a text (empty words dropped).
std::vector<std::string> Words(const char* text) {
    std::vector<std::string> words;
    std::string word;
    for (const char* p = text;; ++p) {
        if (!*p || *p == ',') {
            if (!word.empty()) words.push_back(word);
            word.clear();
            if (!*p) break;
        } else {
            word += *p;
        }
    }
    return words;
}

}  // namespace

DataPoint::DataPoint(double x, double y, double z, Fl_Color c, const char* label, unsigned int style)
    : colour(c), lineStyle(style), lineColour(c), labelColour(c), labelBackground(GetColor("clear")),
      labelAlignment(FL_ALIGN_TOP), key_(KeyOf(x)), x_(x), y_(y), z_(z), label_(label ? label : "") {
    tags_ = std::to_string(++serial_counter);
}

void DataPoint::X(double x) {
    x_ = x;
    key_ = KeyOf(x);
}

int DataPoint::NextSerial() { return serial_counter + 1; }

int DataPoint::HasTag(const char* query) const {
    if (!query || tags_.empty()) return 1;
    std::vector<std::string> mine = Words(tags_.c_str());
    for (const std::string& word : Words(query))
        if (std::find(mine.begin(), mine.end(), word) != mine.end()) return 1;
    return 0;
}

int PointStore::Compare(const DataPoint& a, const DataPoint& b) {
    double d = strtod(a.GetKey(), nullptr) - strtod(b.GetKey(), nullptr);
    if (d < -1e-6) return -1;
    if (d > 1e-6) return 1;
    return 0;
}

void PointStore::Add(std::unique_ptr<DataPoint> point) {
    if (!point) return;
    // The first point not before the new one: an equal one keeps its place
    // at the head of its run and the new one follows it directly.
    auto at = std::lower_bound(points_.begin(), points_.end(), point,
                               [](const std::unique_ptr<DataPoint>& e, const std::unique_ptr<DataPoint>& p) {
                                   return Compare(*e, *p) < 0;
                               });
    if (at != points_.end() && Compare(**at, *point) == 0) ++at;
    points_.insert(at, std::move(point));
}

}  // namespace brennic
