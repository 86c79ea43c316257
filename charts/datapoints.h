// The points of the XY plots and the ordered store that keeps them.
//
// A DataPoint is one point of a plot: x, y and a value z, the symbol and
// colours it is drawn with, a label and a tag text. Every point made gets
// the next number of a process-wide serial counter as its default tags
// (the first point ever made is tagged 1).
//
// PointStore keeps the points in ascending order of x, comparing the "%g"
// texts of x as numbers with a tolerance of 1e-6, so that points whose x
// print alike are equal. Points with equal x are all kept; they are visited
// as the first one added, then the others from the most recent back to the
// second. The store owns its points.
#pragma once
#include <FL/Enumerations.H>

#include <memory>
#include <string>
#include <vector>

namespace brennic {

class DataPoint {
public:
    // Symbol 0 (point), visible, the colour for the symbol, the joining line
    // and the label, a clear label background, the label above the point.
    DataPoint(double x, double y, double z, Fl_Color colour, const char* label, unsigned int lineStyle);

    double X() const { return x_; }
    double Y() const { return y_; }
    double Z() const { return z_; }
    // Stores x and rewrites the key.
    void X(double x);
    void Y(double y) { y_ = y; }
    void Z(double z) { z_ = z; }
    const char* GetKey() const { return key_.c_str(); }

    const char* Tags() const { return tags_.c_str(); }
    void SetTags(const char* tags) { tags_ = tags ? tags : ""; }
    const char* Label() const { return label_.c_str(); }
    void SetLabel(const char* label) { label_ = label ? label : ""; }

    // Whether a tag query selects the point: none does, and so does every
    // query for a point without tags. Otherwise the query and the point's
    // tags are both read as comma-separated words, and one word of the query
    // must equal one of the point's words (case counts).
    int HasTag(const char* query) const;

    // The serial number the next point will take.
    static int NextSerial();

    int symbol = 0;
    int visible = 1;
    Fl_Color colour;
    unsigned int lineStyle;
    Fl_Color lineColour;
    Fl_Color labelColour;
    Fl_Color labelBackground;
    Fl_Align labelAlignment;

private:
    std::string key_;
    double x_, y_, z_;
    std::string label_;
    std::string tags_;
};

class PointStore {
public:
    // Takes the point over and puts it in its place.
    void Add(std::unique_ptr<DataPoint> point);
    void Add(DataPoint* point) { Add(std::unique_ptr<DataPoint>(point)); }
    // Deletes every point.
    void Flush() { points_.clear(); }
    // The point at a position of the order (from 0), none outside.
    DataPoint* GetEntry(int i) const {
        return i >= 0 && i < GetItemsInContainer() ? points_[static_cast<size_t>(i)].get() : nullptr;
    }
    int GetItemsInContainer() const { return static_cast<int>(points_.size()); }

    // The order of two points: -1, 0 or 1 by their keys read as numbers.
    static int Compare(const DataPoint& a, const DataPoint& b);

    // Visits every point in order.
    template <class F> void ForEach(F visit) const {
        for (const auto& p : points_) visit(*p);
    }

private:
    std::vector<std::unique_ptr<DataPoint>> points_;
};

}  // namespace brennic
