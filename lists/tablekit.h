// The virtual table the Table widget is built on: a grid of rows and
// columns that holds no cell data. It keeps the sizes of its rows and
// columns, which of them the user may resize, its features (header and
// footer rows and columns, divider lines, selection modes) and its cell
// styles, scrolls, and draws only the cells in view, asking draw_cell for
// each. Header cells are numbered -1 and footer cells -2.
//
// Flv_Style is one cell style: each attribute is either defined or left to
// the styles under it. get_style merges the global style, the header or
// footer style, the row's, the column's and the cell's, in that order.
//
// This file uses FLTK only, never Tcl.
#pragma once
#include <FL/Enumerations.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Scrollbar.H>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace brennic {

// Feature bits.
enum : unsigned int {
    FLVF_ROW_HEADER = 0x1,
    FLVF_ROW_FOOTER = 0x2,
    FLVF_ROW_DIVIDER = 0x4,
    FLVF_COL_HEADER = 0x8,
    FLVF_COL_FOOTER = 0x10,
    FLVF_COL_DIVIDER = 0x20,
    FLVF_MULTI_SELECT = 0x40,
    FLVF_ROW_SELECT = 0x80,
    FLVF_PERSIST_SELECT = 0x100,
    FLVF_FULL_RESIZE = 0x200,
};

// Header and footer numbers of a row or column.
constexpr int FLV_HEADER = -1;
constexpr int FLV_FOOTER = -2;

// One attribute of a style: a value and whether it is defined.
template <class T> class StyleValue {
public:
    StyleValue() = default;
    explicit StyleValue(T initial) : value_(initial) {}
    void set(T v) {
        value_ = v;
        defined_ = true;
    }
    T get() const { return value_; }
    bool defined() const { return defined_; }
    void clear() { defined_ = false; }
    // Takes the other's value when it is defined.
    void merge(const StyleValue& other) {
        if (other.defined_) set(other.value_);
    }

private:
    T value_{};
    bool defined_ = false;
};

struct Flv_Style {
    StyleValue<Fl_Color> background;
    StyleValue<Fl_Color> foreground;
    StyleValue<Fl_Boxtype> frame;
    StyleValue<Fl_Align> align;
    StyleValue<Fl_Font> font;
    StyleValue<int> font_size;
    StyleValue<bool> locked;
    StyleValue<int> width;
    StyleValue<int> height;
    StyleValue<bool> resizable;
    StyleValue<Fl_Color> border_color;
    StyleValue<int> border_spacing;
    StyleValue<int> x_margin;
    StyleValue<int> y_margin;

    // Takes every attribute the other defines.
    void merge(const Flv_Style& other);
    // Whether any attribute is defined.
    bool any_defined() const;
};

// The sizes along one axis (rows or columns): one size per line and where
// each line starts, kept as running sums built again only after a change,
// so that finding the first line in view never walks every line.
class TableAxis {
public:
    // The most lines an axis takes: larger counts are held to it.
    static constexpr int MAX_LINES = 1 << 21;

    int count() const { return static_cast<int>(sizes_.size()); }
    // New lines take the default size and are resizable; a count below 0
    // is 0, one above MAX_LINES is MAX_LINES.
    void count(int n, int defaultSize);
    // The size of line i; 0 outside the lines.
    int size(int i) const;
    // Sets the size of line i (below 0: 0); a line outside is ignored.
    void size(int i, int v);
    bool resizable(int i) const;
    void resizable(int i, bool flag);
    // Where line i starts from the first line's start; i == count() gives
    // the total.
    int64_t start(int i) const;
    int64_t total() const { return start(count()); }
    // The line holding position p (0 <= p < total()), -1 outside.
    int line_at(int64_t p) const;

private:
    void build() const;
    std::vector<int> sizes_;
    std::vector<bool> resizable_;
    mutable std::vector<int64_t> starts_;
    mutable bool dirty_ = true;
};

class Flv_Table : public Fl_Group {
public:
    // Why the callback was called.
    enum Why { WHY_NONE = 0, WHY_ROW_CHANGED, WHY_COL_CHANGED, WHY_SELECTION_CHANGED, WHY_RESIZED };

    Flv_Table(int x, int y, int w, int h, const char* label = nullptr);
    ~Flv_Table() override;
    Flv_Table(const Flv_Table&) = delete;
    Flv_Table& operator=(const Flv_Table&) = delete;

    int rows() const { return rows_.count(); }
    void rows(int n);
    int cols() const { return cols_.count(); }
    void cols(int n);

    // Row r's height (r may be a header or footer row); 0 for a row that
    // does not exist.
    int row_height(int r) const;
    void row_height(int h, int r);
    virtual int col_width(int c) const;
    virtual void col_width(int w, int c);
    bool row_resizable(int r) const { return rows_.resizable(r); }
    void row_resizable(bool flag, int r) { rows_.resizable(r, flag); }
    bool col_resizable(int c) const { return cols_.resizable(c); }
    void col_resizable(bool flag, int c) { cols_.resizable(c, flag); }

    unsigned int feature() const { return feature_; }
    void feature(unsigned int bits);

    int scrollbar_width() const;
    Why why_event() const { return why_; }

    // The selected cell (-1 for none) and, with multi_select, the anchor of
    // the selected range.
    int row() const { return row_; }
    int col() const { return col_; }
    // Selects the cell when it lies in the table; false when it does not.
    bool select_cell(int r, int c);
    bool is_selected(int r, int c) const;

    // Whether a row or column number names a line, a header or a footer.
    bool valid_row(int r) const { return r >= FLV_FOOTER && r < rows(); }
    bool valid_col(int c) const { return c >= FLV_FOOTER && c < cols(); }

    // The styles: the global one, and those kept for a header, a footer, a
    // row, a column and a cell (made when first asked for).
    Flv_Style global_style;
    Flv_Style& header_style() { return header_style_; }
    Flv_Style& footer_style() { return footer_style_; }
    Flv_Style& row_style(int r) { return row_styles_[r]; }
    Flv_Style& col_style(int c) { return col_styles_[c]; }
    Flv_Style& cell_style(int r, int c) { return cell_styles_[{r, c}]; }
    // The style that applies to a cell, merged.
    virtual void get_style(Flv_Style& style, int r, int c) const;

    // Scrolling, in pixels from the first row and column.
    int64_t top() const { return top_; }
    int64_t left() const { return left_; }
    void scroll_to(int64_t left, int64_t top);
    // The first and last row and column in view (last < first when none).
    void visible_rows(int& first, int& last) const;
    void visible_cols(int& first, int& last) const;

    void draw() override;
    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;

protected:
    // Draws a cell's box, background and dividers, and narrows the
    // rectangle to where its text goes. Offset is the horizontal offset at
    // which the text is drawn.
    virtual void draw_cell(int offset, int& x, int& y, int& w, int& h, int r, int c);
    // Set by a draw_cell that finds the table going: no further cell is drawn.
    bool abandon_draw_ = false;

private:
    // The scrolled area (inside the box, headers and footers aside).
    void body_area(int& x, int& y, int& w, int& h) const;
    // Holds the scroll position inside the sizes and sets the scroll bars.
    void clamp_scroll();
    void update_scrollbars();
    static void scrolled(Fl_Widget* w, void* data);
    void draw_band(int r0, int r1, int c0, int c1, int bx, int by, int bw, int bh);
    // The cell under a point: false when there is none.
    bool cell_at(int px, int py, int& r, int& c) const;
    // A column (or row) boundary under a point that may be dragged: -1 none.
    int resizable_col_at(int px, int py) const;
    int resizable_row_at(int px, int py) const;
    void notify(Why why);

    TableAxis rows_;
    TableAxis cols_;
    int header_height_ = 20, footer_height_ = 20;
    int header_width_ = 60, footer_width_ = 60;
    unsigned int feature_ = 0;
    Flv_Style header_style_, footer_style_;
    std::map<int, Flv_Style> row_styles_;
    std::map<int, Flv_Style> col_styles_;
    std::map<std::pair<int, int>, Flv_Style> cell_styles_;
    Fl_Scrollbar* vscroll_ = nullptr;
    Fl_Scrollbar* hscroll_ = nullptr;
    int64_t top_ = 0, left_ = 0;
    int row_ = -1, col_ = -1, anchor_row_ = -1, anchor_col_ = -1;
    Why why_ = WHY_NONE;
    // A drag that resizes: the line and which axis (0 none, 1 column, 2 row).
    int drag_kind_ = 0, drag_line_ = -1, drag_from_ = 0, drag_size_ = 0;
};

}  // namespace brennic
