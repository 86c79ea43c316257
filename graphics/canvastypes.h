// The ten canvas item types: circle, rectangle, triangle, quadrangle, arc,
// line, picture, text, point and curve. Each sets its starting geometry,
// may add options of its own, draws itself, may replace the box hit test,
// and writes a one-line text form of itself.
#pragma once
#include <cstdio>
#include <string>

#include "graphics/canvasitem.h"
#include "images/photo.h"

namespace brennic {
namespace canvas {

class Circle : public Item {
public:
    explicit Circle(WidgetBase* owner);
    void DrawItem() override;
    int IsInside(Point windowPoint) override;
    void SaveItem(FILE* file) override;
    int SetValue(const char* name, const char* value) override;
    const char* GetValue(const char* name) override;
    HitShape GetHitShape() override;
    Bounds PaintBounds() override;
    KeywordTable OwnOptions() const override;
    // The radius drawn and hit: radius times the length of the scale.
    double DrawnRadius() const;

private:
    float radius_ = 40;
    int fill_ = 1;
};

// The filled forms of the closed shapes: a triangle (3 vertices) and a
// quadrangle (4) share everything but their vertex count.
class Polygon : public Item {
public:
    Polygon(int type, WidgetBase* owner, int corners);
    void DrawItem() override;
    int IsInside(Point windowPoint) override;
    int SetValue(const char* name, const char* value) override;
    const char* GetValue(const char* name) override;
    HitShape GetHitShape() override;
    Bounds PaintBounds() override;
    KeywordTable OwnOptions() const override;

protected:
    int corners_;
    int fill_ = 0;
};

class Triangle : public Polygon {
public:
    explicit Triangle(WidgetBase* owner);
    void SaveItem(FILE* file) override;
};

class Quadrangle : public Polygon {
public:
    explicit Quadrangle(WidgetBase* owner);
    void SaveItem(FILE* file) override;
};

class Rectangle : public Item {
public:
    explicit Rectangle(WidgetBase* owner);
    void DrawItem() override;
    void SaveItem(FILE* file) override;
    int SetValue(const char* name, const char* value) override;
    const char* GetValue(const char* name) override;
    Bounds PaintBounds() override;
    KeywordTable OwnOptions() const override;

private:
    int fill_ = 0;
};

class Arc : public Item {
public:
    explicit Arc(WidgetBase* owner);
    void DrawItem() override;
    void SaveItem(FILE* file) override;
    int SetValue(const char* name, const char* value) override;
    const char* GetValue(const char* name) override;
    Bounds PaintBounds() override;
    KeywordTable OwnOptions() const override;

private:
    int fill_ = 1;
    float from_ = 0;
    float to_ = 75;
};

class Line : public Item {
public:
    explicit Line(WidgetBase* owner);
    void DrawItem() override;
    int IsInside(Point windowPoint) override;
    void SaveItem(FILE* file) override;
    int SetValue(const char* name, const char* value) override;
    const char* GetValue(const char* name) override;
    int Intersects(Item* other) override;
    HitShape GetHitShape() override;
    Bounds PaintBounds() override;
    KeywordTable OwnOptions() const override;
};

class Picture : public Item {
public:
    explicit Picture(WidgetBase* owner);
    void DrawItem() override;
    void SaveItem(FILE* file) override;
    int SetValue(const char* name, const char* value) override;
    const char* GetValue(const char* name) override;
    Bounds PaintBounds() override;
    KeywordTable OwnOptions() const override;
    // Loads the file (none: the current name); 0, or TCL_ERROR with
    // "Image file %s not found!" appended.
    int LoadAnImage(const char* name);
    Fl_Photo& Photo() { return photo_; }

private:
    Fl_Photo photo_{nullptr, 1, 0};
    Point from_, to_;
    int center_ = 0;
};

class Text : public Item {
public:
    explicit Text(WidgetBase* owner);
    void DrawItem() override;
    int IsInside(Point windowPoint) override;
    void SaveItem(FILE* file) override;
    int SetValue(const char* name, const char* value) override;
    const char* GetValue(const char* name) override;
    Bounds PaintBounds() override;
    KeywordTable OwnOptions() const override;
    // Replaces the text (none keeps it) and measures it again.
    void SetText(const char* text);

private:
    Fl_Font font_;
    int size_ = 10;
    std::string text_ = "Text";
};

class APoint : public Item {
public:
    explicit APoint(WidgetBase* owner);
    void DrawItem() override;
    int IsInside(Point windowPoint) override;
    void SaveItem(FILE* file) override;
    HitShape GetHitShape() override;
    Bounds PaintBounds() override;
};

class Curve : public Item {
public:
    explicit Curve(WidgetBase* owner);
    void DrawItem() override;
    int IsInside(Point) override { return 0; }
    void SaveItem(FILE* file) override;
    HitShape GetHitShape() override { return HitShape(); }
};

// Bytes per pixel of a colormode word ("rgb" 1, anything else 3) and back.
int GetDepth(const char* word);
const char* GetDepthName(int depth);

// The create table's rows, in order: circle, rectangle, triangle,
// quadrangle, arc, line, image, text, point, curve. Each row has one name
// counter for the process, taken (and advanced) by every item made.
int CreateTypeCount();
const char* CreateTypeWord(int row);
Item* MakeItem(int row, WidgetBase* owner);

}  // namespace canvas
}  // namespace brennic
