// The spoke plot behind the RadialPlot command: every data point is a line
// from the centre, at an angle clockwise from twelve o'clock and as long as
// its value's place in the plotted range. Rings and spokes of a grid can be
// drawn behind, the range stands in the top-left corner, a turtle drawing
// lies over the plot, and the mouse highlights the spoke nearest to it and
// selects it on a click. Each point keeps running statistics of the values
// it was given.
#pragma once
#include <FL/Enumerations.H>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bases.h"
#include "graphics/turtle.h"

namespace brennic {

class RadialDataPoint {
public:
    // Colours by name, the style by line-style words, visible as a boolean
    // word, the width as an integer held to 0 .. 6.
    RadialDataPoint(double value, double angle, const char* colour, const char* style, const char* visible,
                    const char* highlightColour, const char* width);

    double Value() const { return value; }
    double Max() const { return maximum; }
    double Min() const { return minimum; }
    int Count() const { return count; }
    // The value while fewer than two were given, else sum / count.
    double Mean() const;
    // The population standard deviation of the values given (0 for one).
    double StdDev() const;
    // Takes a further value into the running statistics.
    void Update(double v);

    int Visible() const { return visible; }
    int Visible(int flag);
    int Selected() const { return selected; }
    int Select(int flag);
    int Highlight() const { return highlight; }
    int Highlight(int flag);
    void SetTag(const char* text) { tag = text ? text : ""; }
    const char* Tag() const { return tag.c_str(); }
    // No text, "all" (any case) and a point without tag match; otherwise
    // one comma-separated piece of the text must occur in the tag.
    int HasTag(const char* text) const;
    // Value, line style, colour or visibility differ.
    bool operator!=(const RadialDataPoint& o) const;

    double value = 0, previous = 0, maximum = 0, minimum = 0, sum = 0, sumSquares = 0, angle = 0;
    int count = 1;
    int lineStyle = 0;
    int lineWidth = 0;
    int visible = 1;
    int selected = 0;
    Fl_Color colour, highlightColour;
    std::string tag;
    int highlight = 0;
};

// The length of a spoke of radius r for a value, the range being maximum -
// minimum: 0 for a value outside what the radius holds. On a log scale a
// value of 0 or below has no spoke, and a range of 1 or less is drawn
// linearly.
int SpokeLength(double value, double minimum, double range, int radius, bool logScale);

// The range of the plotted values after a drawing pass.
struct RadialRange {
    double minimum = 1e13, maximum = -1e13;
    void Take(const std::vector<double>& values, bool sticky);
};

class Fl_Radial : public BoxBase {
public:
    Fl_Radial(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);

    void draw() override;
    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;

    // ---- Options (setters answer whether the value changed) -------------
    int Grid(int flag);
    int Grid() const { return grid_; }
    int AutoAngle(int flag);
    int AutoAngle() const { return autoAngle_; }
    int GridColor(Fl_Color c);
    Fl_Color GridColor() const { return gridColour_; }
    int GridBackground(Fl_Color c);
    Fl_Color GridBackground() const { return gridBackground_; }
    int GridLines(int flag);
    int GridLines() const { return gridLines_; }
    int GridRadii(int n);
    int GridRadii() const { return gridRadii_; }
    int GridLineColor(Fl_Color c);
    Fl_Color GridLineColor() const { return gridLineColour_; }
    int Sticky(int flag);
    int Sticky() const { return sticky_; }
    int AutoScale(int flag);
    int AutoScale() const { return autoScale_; }
    // Also sets autoscale to the opposite of the new flag.
    int LogScale(int flag);
    int LogScale() const { return logScale_; }
    // Autoscale exactly when both bounds are 0 and log scale is off.
    void SetMin(double v);
    void SetMax(double v);
    // Widths outside 0 .. 6 are ignored; the width is every point's too.
    int LineWidth(int w);
    int LineWidth() const { return lineWidth_; }
    void MotionSelection(int flag) { motionSelection_ = flag; }
    int MotionSelection() const { return motionSelection_; }
    void FadeValue(int flag) { fadeValue_ = flag; }
    int FadeValue() const { return fadeValue_; }
    void SetDrawing(const char* program);
    const char* GetDrawing() const { return turtle_.GetDrawing(); }
    int HighlightChanged() const { return highlightChanged_; }
    void HighlightChanged(int flag) { highlightChanged_ = flag; }
    int SelectionButton() const { return selectionButton_; }

    // ---- Statistics of the last drawing -----------------------------------
    double GetMin() const { return range_.minimum; }
    double GetMax() const { return range_.maximum; }
    double GetTotal() const { return total_; }
    double GetMean() const { return mean_; }
    double GetVar() const { return variance_; }
    int Count() const { return static_cast<int>(points_.size()); }
    RadialDataPoint* GetPoint(int i) const {
        return i >= 0 && i < Count() ? points_[static_cast<size_t>(i)].get() : nullptr;
    }

    // ---- Points -----------------------------------------------------------
    // Add, Clear and Delete redraw and run the widget callback.
    void Add(std::unique_ptr<RadialDataPoint> p);
    void Clear();
    // Removes every point the tags match; 1 when one went.
    int DeleteMatching(const char* tags);
    // Updates the point with the new point's tag (or, without one, its
    // exact angle) or adds it; 1 when a point changed or came.
    int Replace(std::unique_ptr<RadialDataPoint> p);
    RadialDataPoint* Find(double angle) const;
    RadialDataPoint* Find(const char* tags) const;
    RadialDataPoint* Selected() const;
    RadialDataPoint* Highlighted() const;
    double GetSelectedValue() const;
    void ClearSelected();

    // The mouse angle at a pixel: 0 at twelve o'clock, clockwise.
    double MouseAngle(int x, int y) const;
    // Highlights the spokes near the mouse angle.
    void HighlightAt(int x, int y);
    // The range and statistics of the points, as a drawing computes them.
    void ComputeRange();
    int Radius() { return ClientWidth() / 2 - 10; }
    TPoint Origin() const { return origin_; }

    // Called after selections (the owner's highlight command).
    std::function<void()> onSelect;
    void SelectionCallback();

private:
    void Layout();
    void BoundsSet();
    void DrawPoint(const RadialDataPoint& p, double angle, int length, bool faded);
    void DrawSpoke(double angle, int length, int width, int style, Fl_Color colour);
    void DrawRange();
    void DrawGridBackground(int r);
    void DrawGridLines(int r);
    void Circle(int r, bool filled);

    Turtle turtle_{0, 0};
    int grid_ = 1;
    int autoAngle_ = 1;
    int logScale_ = 0;
    Fl_Color gridColour_;
    Fl_Color gridBackground_;
    std::vector<std::unique_ptr<RadialDataPoint>> points_;
    TPoint origin_;
    RadialRange range_;
    // The next autoscaled range is taken from the points alone.
    bool fresh_ = true;
    double total_ = 0, mean_ = 0, variance_ = 0;
    int autoScale_ = 1;
    int sticky_ = 1;
    int gridLines_ = 1;
    int gridRadii_ = 8;
    Fl_Color gridLineColour_;
    int highlightChanged_ = 0;
    int motionSelection_ = 0;
    int selectionButton_ = -1;
    int fadeValue_ = 1;
    int lineWidth_ = 0;
};

}  // namespace brennic
