// The virtual table and its cell styles.
#include "lists/tablekit.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace brennic {

namespace {
// The largest size one row or column takes, in pixels.
constexpr int MAX_LINE_SIZE = 1 << 20;
// Beyond new rows, this sets the distance the scroll bars move per line step and, times three, per
// vertical wheel notch.
constexpr int DEFAULT_ROW_HEIGHT = 20;
constexpr int DEFAULT_COL_WIDTH = 60;
// The table's own frame, on every side.
constexpr int FRAME = 2;

// Every stored size passes through here, so a drag that works out to -20 is kept as 0 and the
// running sums never go backwards.
int HeldSize(int v) { return v < 0 ? 0 : v > MAX_LINE_SIZE ? MAX_LINE_SIZE : v; }
}  // namespace

// ---- Styles -----------------------------------------------------------------------

void Flv_Style::merge(const Flv_Style& o) {
    // The attributes are listed by hand, here and in any_defined. A field added to Flv_Style but
    // not to this list would be lost whenever get_style builds a cell's style.
    background.merge(o.background);
    foreground.merge(o.foreground);
    frame.merge(o.frame);
    align.merge(o.align);
    font.merge(o.font);
    font_size.merge(o.font_size);
    locked.merge(o.locked);
    width.merge(o.width);
    height.merge(o.height);
    resizable.merge(o.resizable);
    border_color.merge(o.border_color);
    border_spacing.merge(o.border_spacing);
    x_margin.merge(o.x_margin);
    y_margin.merge(o.y_margin);
}

bool Flv_Style::any_defined() const {
    // Tests the defined flags, not the values, so an attribute explicitly set to 0 still counts.
    return background.defined() || foreground.defined() || frame.defined() || align.defined() || font.defined() ||
           font_size.defined() || locked.defined() || width.defined() || height.defined() || resizable.defined() ||
           border_color.defined() || border_spacing.defined() || x_margin.defined() || y_margin.defined();
}

// ---- One axis ---------------------------------------------------------------------

void TableAxis::count(int n, int defaultSize) {
    // The count is held before the casts below, since a negative one would turn into a huge
    // size_t.
    n = n < 0 ? 0 : n > MAX_LINES ? MAX_LINES : n;
    sizes_.resize(static_cast<size_t>(n), HeldSize(defaultSize));
    resizable_.resize(static_cast<size_t>(n), true);
    dirty_ = true;
}

int TableAxis::size(int i) const { return i >= 0 && i < count() ? sizes_[static_cast<size_t>(i)] : 0; }

void TableAxis::size(int i, int v) {
    if (i < 0 || i >= count()) return;
    sizes_[static_cast<size_t>(i)] = HeldSize(v);
    // The starts of all later lines are now stale; build makes them again at the next question, so
    // setting many sizes in a row costs one rebuild.
    dirty_ = true;
}

bool TableAxis::resizable(int i) const { return i >= 0 && i < count() && resizable_[static_cast<size_t>(i)]; }

void TableAxis::resizable(int i, bool flag) {
    if (i >= 0 && i < count()) resizable_[static_cast<size_t>(i)] = flag;
}

// Called first by each method that reads starts_. It is const, with starts_ and dirty_ mutable, so
// that the const lookups can refresh the sums on demand.
void TableAxis::build() const {
    if (!dirty_) return;
    // One entry more than there are lines, the last holding the total: sizes 20, 0, 30 give 0, 20,
    // 20, 50.
    starts_.resize(sizes_.size() + 1);
    // 64 bits are needed because 2^21 lines of up to 2^20 pixels each add up to 2^41.
    int64_t at = 0;
    for (size_t i = 0; i < sizes_.size(); ++i) {
        starts_[i] = at;
        at += sizes_[i];
    }
    starts_[sizes_.size()] = at;
    dirty_ = false;
}

int64_t TableAxis::start(int i) const {
    build();
    if (i < 0) return 0;
    // Callers ask for start(i + 1) to get the end of line i, so the number just past the last line
    // must be valid.
    if (i > count()) i = count();
    return starts_[static_cast<size_t>(i)];
}

int TableAxis::line_at(int64_t p) const {
    build();
    // This also turns away an axis without lines, whose total is 0, before the search below.
    if (p < 0 || p >= total()) return -1;
    // The last start not after p; lines of size 0 are passed over.
    auto it = std::upper_bound(starts_.begin(), starts_.end() - 1, p);
    return static_cast<int>(it - starts_.begin()) - 1;
}

// ---- The table --------------------------------------------------------------------

Flv_Table::Flv_Table(int x, int y, int w, int h, const char* label) : Fl_Group(x, y, w, h, label) {
    box(FL_DOWN_BOX);
    color(FL_BACKGROUND2_COLOR);
    selection_color(FL_SELECTION_COLOR);
    int s = scrollbar_width();
    // The Fl_Group constructor has made this the current group, so both bars become its children
    // on creation and are deleted with it.
    vscroll_ = new Fl_Scrollbar(x + w - s - FRAME, y + FRAME, s, h - s - 2 * FRAME);
    vscroll_->type(FL_VERTICAL);
    vscroll_->callback(scrolled, this);
    hscroll_ = new Fl_Scrollbar(x + FRAME, y + h - s - FRAME, w - s - 2 * FRAME, s);
    hscroll_->type(FL_HORIZONTAL);
    hscroll_->callback(scrolled, this);
    // Closes the group, or widgets created afterwards would become children of the table.
    end();
    resizable(nullptr);
    update_scrollbars();
}

Flv_Table::~Flv_Table() = default;

int Flv_Table::scrollbar_width() const { return Fl::scrollbar_size(); }

void Flv_Table::rows(int n) {
    rows_.count(n, DEFAULT_ROW_HEIGHT);
    // A selection past the new end moves to the last row without a callback; with no rows left it
    // becomes -1, which means none.
    if (row_ >= rows()) row_ = anchor_row_ = rows() - 1;
    redraw();
}

void Flv_Table::cols(int n) {
    cols_.count(n, DEFAULT_COL_WIDTH);
    if (col_ >= cols()) col_ = anchor_col_ = cols() - 1;
    redraw();
}

int Flv_Table::row_height(int r) const {
    if (r == FLV_HEADER) return header_height_;
    if (r == FLV_FOOTER) return footer_height_;
    return rows_.size(r);
}

// The size comes first and the line second, the reverse of TableAxis::size. The scroll position is
// not adjusted here; draw and handle clamp it before they use it.
void Flv_Table::row_height(int h, int r) {
    if (r == FLV_HEADER)
        header_height_ = HeldSize(h);
    else if (r == FLV_FOOTER)
        footer_height_ = HeldSize(h);
    else
        rows_.size(r, h);
    redraw();
}

int Flv_Table::col_width(int c) const {
    if (c == FLV_HEADER) return header_width_;
    if (c == FLV_FOOTER) return footer_width_;
    return cols_.size(c);
}

void Flv_Table::col_width(int w, int c) {
    if (c == FLV_HEADER)
        header_width_ = HeldSize(w);
    else if (c == FLV_FOOTER)
        footer_width_ = HeldSize(w);
    else
        cols_.size(c, w);
    redraw();
}

void Flv_Table::feature(unsigned int bits) {
    feature_ = bits;
    redraw();
}

bool Flv_Table::select_cell(int r, int c) {
    if (r < 0 || r >= rows() || c < 0 || c >= cols()) return false;
    // Shift is read from the event FLTK is handling now, so a call from program code is affected
    // by it too. Extending leaves the anchor alone, and the range then runs from the anchor to the
    // new cell.
    bool extend = (feature_ & FLVF_MULTI_SELECT) && (Fl::event_state() & FL_SHIFT) && anchor_row_ >= 0;
    if (!extend) {
        anchor_row_ = r;
        anchor_col_ = c;
    }
    // A row change takes precedence when both numbers change; selecting the same cell again still
    // reports WHY_SELECTION_CHANGED.
    Why why = r != row_ ? WHY_ROW_CHANGED : c != col_ ? WHY_COL_CHANGED : WHY_SELECTION_CHANGED;
    row_ = r;
    col_ = c;
    redraw();
    // Comes after the new position is stored, so that the callback reads the new row() and col().
    notify(why);
    return true;
}

bool Flv_Table::is_selected(int r, int c) const {
    if (row_ < 0 || r < 0 || c < 0) return false;
    // Without the persist feature the selection shows only while the table itself has the focus,
    // which is why handle redraws on focus changes.
    if (!(feature_ & FLVF_PERSIST_SELECT) && Fl::focus() != this) return false;
    // The anchor may lie on either side of the current cell: anchor row 7 and current row 3 give
    // the range 3 to 7.
    int r0 = std::min(row_, anchor_row_), r1 = std::max(row_, anchor_row_);
    int c0 = std::min(col_, anchor_col_), c1 = std::max(col_, anchor_col_);
    if (!(feature_ & FLVF_MULTI_SELECT)) r0 = r1 = row_, c0 = c1 = col_;
    if (r < r0 || r > r1) return false;
    // With row selection the column is ignored, so whole rows of the range count as selected.
    return (feature_ & FLVF_ROW_SELECT) || (c >= c0 && c <= c1);
}

void Flv_Table::get_style(Flv_Style& style, int r, int c) const {
    // Each merge overwrites what came before, so the most specific style must come last: a column
    // background beats a row background, and a cell's beats both.
    style = global_style;
    if (r == FLV_HEADER || c == FLV_HEADER) style.merge(header_style_);
    if (r == FLV_FOOTER || c == FLV_FOOTER) style.merge(footer_style_);
    // Uses find because indexing would add an empty entry for each cell drawn, and this method is
    // const. The key may be -1 or -2, so a header row can have a row style too.
    auto row = row_styles_.find(r);
    if (row != row_styles_.end()) style.merge(row->second);
    auto col = col_styles_.find(c);
    if (col != col_styles_.end()) style.merge(col->second);
    auto cell = cell_styles_.find({r, c});
    if (cell != cell_styles_.end()) style.merge(cell->second);
}

void Flv_Table::body_area(int& bx, int& by, int& bw, int& bh) const {
    // Room for both scroll bars is taken off even when there is nothing to scroll. With w() 300,
    // bars of 16 and a row header of 60, the body is 300 - 16 - 4 - 60 = 220 wide.
    int s = scrollbar_width();
    bx = x() + FRAME;
    by = y() + FRAME;
    bw = w() - s - 2 * FRAME;
    bh = h() - s - 2 * FRAME;
    if (feature_ & FLVF_ROW_HEADER) bx += header_width_, bw -= header_width_;
    if (feature_ & FLVF_ROW_FOOTER) bw -= footer_width_;
    if (feature_ & FLVF_COL_HEADER) by += header_height_, bh -= header_height_;
    if (feature_ & FLVF_COL_FOOTER) bh -= footer_height_;
    if (bw < 0) bw = 0;
    if (bh < 0) bh = 0;
}

// The horizontal position comes first. Any values may be passed, since they are clamped before the
// redraw.
void Flv_Table::scroll_to(int64_t l, int64_t t) {
    top_ = t;
    left_ = l;
    clamp_scroll();
    redraw();
}

void Flv_Table::clamp_scroll() {
    int bx, by, bw, bh;
    body_area(bx, by, bw, bh);
    // The furthest scroll puts the last row's bottom at the body's bottom: 2000 pixels of rows in
    // a 300 pixel body stop at 1700. Rows that all fit give 0.
    int64_t maxTop = std::max<int64_t>(0, rows_.total() - bh);
    int64_t maxLeft = std::max<int64_t>(0, cols_.total() - bw);
    top_ = std::clamp<int64_t>(top_, 0, maxTop);
    left_ = std::clamp<int64_t>(left_, 0, maxLeft);
    update_scrollbars();
}

void Flv_Table::update_scrollbars() {
    int s = scrollbar_width();
    vscroll_->resize(x() + w() - s - FRAME, y() + FRAME, s, std::max(0, h() - s - 2 * FRAME));
    hscroll_->resize(x() + FRAME, y() + h() - s - FRAME, std::max(0, w() - s - 2 * FRAME), s);
    int bx, by, bw, bh;
    body_area(bx, by, bw, bh);
    auto set = [](Fl_Scrollbar* bar, int64_t total, int view, int64_t at) {
        double range = static_cast<double>(std::max<int64_t>(0, total - view));
        bar->bounds(0, range);
        // The slider's length is the visible share, 300 of 2000 giving 0.15, but at least 0.08 so
        // that it can still be grabbed in a very long table.
        bar->slider_size(total > 0 && view < total ? std::max(0.08, static_cast<double>(view) / total) : 1.0);
        bar->linesize(DEFAULT_ROW_HEIGHT);
        // Setting the value from code does not run the bar's callback, so scrolled and scroll_to
        // do not call each other endlessly.
        bar->value(static_cast<double>(at));
        if (range > 0)
            bar->activate();
        else
            bar->deactivate();
    };
    set(vscroll_, rows_.total(), bh, top_);
    set(hscroll_, cols_.total(), bw, left_);
}

void Flv_Table::scrolled(Fl_Widget* w, void* data) {
    auto* table = static_cast<Flv_Table*>(data);
    auto* bar = static_cast<Fl_Scrollbar*>(w);
    auto at = static_cast<int64_t>(bar->value());
    // One callback serves both bars; the axis that did not move is passed back unchanged.
    if (bar == table->vscroll_)
        table->scroll_to(table->left_, at);
    else
        table->scroll_to(at, table->top_);
}

void Flv_Table::visible_rows(int& first, int& last) const {
    int bx, by, bw, bh;
    body_area(bx, by, bw, bh);
    first = rows_.line_at(top_);
    // Looks up the last visible pixel, held to the last pixel of the rows. With rows of 20, top_
    // 50 and a body of 100, first is 2 and last is line_at(149) = 7. The -2 keeps last below first
    // after first is raised to 0.
    last = first < 0 ? -2 : rows_.line_at(std::min(top_ + bh - 1, rows_.total() - 1));
    if (bh <= 0) first = 0, last = -1;
    if (first < 0) first = 0;
}

void Flv_Table::visible_cols(int& first, int& last) const {
    int bx, by, bw, bh;
    body_area(bx, by, bw, bh);
    first = cols_.line_at(left_);
    last = first < 0 ? -2 : cols_.line_at(std::min(left_ + bw - 1, cols_.total() - 1));
    if (bw <= 0) first = 0, last = -1;
    if (first < 0) first = 0;
}

// Leaves the text area in the reference parameters and the font and colour set in FLTK, so an
// override can call this first and then draw its text.
void Flv_Table::draw_cell(int, int& cx, int& cy, int& cw, int& ch, int r, int c) {
    Flv_Style style;
    get_style(style, r, c);
    bool edge = r < 0 || c < 0;
    bool selected = is_selected(r, c);
    // A style's own background beats the defaults, but the selection colour on the next line beats
    // both.
    Fl_Color back = style.background.defined() ? style.background.get() : edge ? FL_BACKGROUND_COLOR : color();
    if (selected) back = selection_color();
    Fl_Boxtype frame = style.frame.defined() ? style.frame.get() : edge ? FL_THIN_UP_BOX : FL_FLAT_BOX;
    fl_draw_box(frame, cx, cy, cw, ch, back);
    if (!edge) {
        fl_color(style.border_color.defined() ? style.border_color.get() : FL_DARK3);
        if (feature_ & FLVF_ROW_DIVIDER) fl_xyline(cx, cy + ch - 1, cx + cw - 1);
        if (feature_ & FLVF_COL_DIVIDER) fl_yxline(cx + cw - 1, cy, cy + ch - 1);
    }
    int mx = style.x_margin.defined() ? style.x_margin.get() : 2;
    int my = style.y_margin.defined() ? style.y_margin.get() : 1;
    cx += mx;
    cy += my;
    cw = std::max(0, cw - 2 * mx);
    ch = std::max(0, ch - 2 * my);
    Fl_Color fore = style.foreground.defined() ? style.foreground.get() : FL_FOREGROUND_COLOR;
    // Picks a readable text colour against the selection background, since the styled foreground
    // was chosen for another one.
    fl_color(selected ? fl_contrast(fore, back) : fore);
    fl_font(style.font.defined() ? style.font.get() : FL_HELVETICA,
            style.font_size.defined() && style.font_size.get() > 0 ? style.font_size.get() : FL_NORMAL_SIZE);
}

// One band of cells: rows r0..r1 and columns c0..c1 (a header or footer
// stands for itself), the band's first cell placed at the scrolled origin.
void Flv_Table::draw_band(int r0, int r1, int c0, int c1, int bx, int by, int bw, int bh) {
    if (bw <= 0 || bh <= 0) return;
    fl_push_clip(bx, by, bw, bh);
    // Header and footer lines have no place in the running sums and do not scroll along their own
    // axis, so they sit at the band's origin.
    auto rowTop = [&](int r) -> int64_t { return r < 0 ? by : by + rows_.start(r) - top_; };
    auto colLeft = [&](int c) -> int64_t { return c < 0 ? bx : bx + cols_.start(c) - left_; };
    // A header or footer band has r0 equal to r1 and runs once. For body bands the row count is
    // tested again on each pass.
    for (int r = r0; r <= r1 && (r0 < 0 || r < rows()); ++r) {
        int rh = row_height(r);
        if (rh <= 0) continue;
        int cy = static_cast<int>(rowTop(r));
        for (int c = c0; c <= c1 && (c0 < 0 || c < cols()); ++c) {
            int cw = col_width(c);
            if (cw <= 0) continue;
            // Copies are passed because draw_cell narrows its rectangle; cy and rh must stay
            // intact for the next cell in the row.
            int cx = static_cast<int>(colLeft(c)), cyy = cy, ww = cw, hh = rh;
            fl_push_clip(cx, cyy, ww, hh);
            draw_cell(0, cx, cyy, ww, hh, r, c);
            fl_pop_clip();
            // Leaves by break, after the cell's clip is popped, so that the band's clip is popped
            // below as well and FLTK's clip stack stays balanced.
            if (abandon_draw_) break;
        }
        if (abandon_draw_) break;
    }
    fl_pop_clip();
}

void Flv_Table::draw() {
    abandon_draw_ = false;
    clamp_scroll();
    // When only a scroll bar needs repainting, the cells are left as they are and the bars alone
    // are updated.
    if (damage() & ~FL_DAMAGE_CHILD) {
        draw_box();
        int bx, by, bw, bh;
        body_area(bx, by, bw, bh);
        int rf, rl, cf, cl;
        visible_rows(rf, rl);
        visible_cols(cf, cl);
        fl_push_clip(x() + FRAME, y() + FRAME, w() - scrollbar_width() - 2 * FRAME,
                     h() - scrollbar_width() - 2 * FRAME);
        fl_color(color());
        fl_rectf(x() + FRAME, y() + FRAME, w() - 2 * FRAME, h() - 2 * FRAME);
        bool rh = feature_ & FLVF_ROW_HEADER, rfo = feature_ & FLVF_ROW_FOOTER;
        bool ch = feature_ & FLVF_COL_HEADER, cfo = feature_ & FLVF_COL_FOOTER;
        // Headers lie directly before the body and footers directly after it, so their origins
        // follow from body_area.
        int hx = bx - header_width_, fx = bx + bw, hy = by - header_height_, fy = by + bh;
        // The body, then the column headers and footers, the row headers
        // and footers, and the corners.
        draw_band(rf, rl, cf, cl, bx, by, bw, bh);
        if (ch) draw_band(FLV_HEADER, FLV_HEADER, cf, cl, bx, hy, bw, header_height_);
        if (cfo) draw_band(FLV_FOOTER, FLV_FOOTER, cf, cl, bx, fy, bw, footer_height_);
        if (rh) draw_band(rf, rl, FLV_HEADER, FLV_HEADER, hx, by, header_width_, bh);
        if (rfo) draw_band(rf, rl, FLV_FOOTER, FLV_FOOTER, fx, by, footer_width_, bh);
        if (rh && ch) draw_band(FLV_HEADER, FLV_HEADER, FLV_HEADER, FLV_HEADER, hx, hy, header_width_, header_height_);
        if (rfo && ch) draw_band(FLV_HEADER, FLV_HEADER, FLV_FOOTER, FLV_FOOTER, fx, hy, footer_width_, header_height_);
        if (rh && cfo) draw_band(FLV_FOOTER, FLV_FOOTER, FLV_HEADER, FLV_HEADER, hx, fy, header_width_, footer_height_);
        if (rfo && cfo) draw_band(FLV_FOOTER, FLV_FOOTER, FLV_FOOTER, FLV_FOOTER, fx, fy, footer_width_, footer_height_);
        fl_pop_clip();
        if (abandon_draw_) return;
        // The corner between the scroll bars.
        int s = scrollbar_width();
        fl_color(FL_BACKGROUND_COLOR);
        fl_rectf(x() + w() - s - FRAME, y() + h() - s - FRAME, s, s);
        // The bars come last because draw_box has painted over the whole widget, bars included.
        draw_children();
    } else {
        update_child(*vscroll_);
        update_child(*hscroll_);
    }
}

void Flv_Table::resize(int nx, int ny, int nw, int nh) {
    // Skips Fl_Group::resize, which would move the children itself; the bars are placed by
    // update_scrollbars, reached through scroll_to.
    Fl_Widget::resize(nx, ny, nw, nh);
    scroll_to(left_, top_);
}

bool Flv_Table::cell_at(int px, int py, int& r, int& c) const {
    int bx, by, bw, bh;
    body_area(bx, by, bw, bh);
    if (px < bx || px >= bx + bw || py < by || py >= by + bh) return false;
    r = rows_.line_at(top_ + (py - by));
    c = cols_.line_at(left_ + (px - bx));
    // Blank space beyond the last row or column lies inside the body but has no line there, so it
    // gives false.
    return r >= 0 && c >= 0;
}

int Flv_Table::resizable_col_at(int px, int py) const {
    int bx, by, bw, bh;
    body_area(bx, by, bw, bh);
    // Column edges are normally dragged in the column header band; full resize adds the body.
    bool inHeader = (feature_ & FLVF_COL_HEADER) && py >= by - header_height_ && py < by;
    bool anywhere = (feature_ & FLVF_FULL_RESIZE) && py >= by && py < by + bh;
    if (!(inHeader || anywhere) || px < bx || px > bx + bw) return -1;
    int64_t p = left_ + (px - bx);
    int c = cols_.line_at(p);
    if (c < 0) c = cols() - 1, p = std::min<int64_t>(p, cols_.total());
    // Near the right edge of column c, or the left edge of it (then c - 1).
    if (c >= 0 && cols_.start(c + 1) - p <= 3 && cols_.resizable(c)) return c;
    // Catches the edge from its other side. With columns of 60, p = 62 lies in column 1, 2 pixels
    // past its start, and gives column 0. It also lets a column of width 0 be dragged open again,
    // as line_at never returns it.
    if (c > 0 && p - cols_.start(c) <= 3 && cols_.resizable(c - 1)) return c - 1;
    return -1;
}

int Flv_Table::resizable_row_at(int px, int py) const {
    int bx, by, bw, bh;
    body_area(bx, by, bw, bh);
    // The mirror of the column test: row edges are dragged in the row header band.
    bool inHeader = (feature_ & FLVF_ROW_HEADER) && px >= bx - header_width_ && px < bx;
    bool anywhere = (feature_ & FLVF_FULL_RESIZE) && px >= bx && px < bx + bw;
    if (!(inHeader || anywhere) || py < by || py > by + bh) return -1;
    int64_t p = top_ + (py - by);
    int r = rows_.line_at(p);
    if (r < 0) r = rows() - 1, p = std::min<int64_t>(p, rows_.total());
    if (r >= 0 && rows_.start(r + 1) - p <= 3 && rows_.resizable(r)) return r;
    if (r > 0 && p - rows_.start(r) <= 3 && rows_.resizable(r - 1)) return r - 1;
    return -1;
}

void Flv_Table::notify(Why why) {
    // Stored first so that the callback can ask why_event.
    why_ = why;
    do_callback();
}

int Flv_Table::handle(int event) {
    // Sizes may have changed since the last draw.
    clamp_scroll();
    int ex = Fl::event_x(), ey = Fl::event_y();
    switch (event) {
        case FL_PUSH: {
            // The scroll bars get the press first, so a click on them neither selects a cell nor
            // starts a resize.
            if (Fl_Group::handle(event)) return 1;
            int line = resizable_col_at(ex, ey);
            if (line >= 0) {
                // Keeps the size and pointer position at the press. Drag events work from these
                // instead of adding small steps, so the edge does not drift from the pointer.
                drag_kind_ = 1, drag_line_ = line, drag_from_ = ex, drag_size_ = col_width(line);
                return 1;
            }
            line = resizable_row_at(ex, ey);
            if (line >= 0) {
                drag_kind_ = 2, drag_line_ = line, drag_from_ = ey, drag_size_ = row_height(line);
                return 1;
            }
            int r, c;
            if (Fl::visible_focus()) take_focus();
            if (cell_at(ex, ey, r, c)) {
                select_cell(r, c);
                return 1;
            }
            return 0;
        }
        case FL_DRAG:
            if (drag_kind_ == 1) {
                // A column of 60 pressed at x = 100 becomes 90 at x = 130; at x = 20 it works out
                // to -20, which is held to 0.
                col_width(drag_size_ + ex - drag_from_, drag_line_);
                return 1;
            }
            if (drag_kind_ == 2) {
                row_height(drag_size_ + ey - drag_from_, drag_line_);
                return 1;
            }
            break;
        case FL_RELEASE:
            if (drag_kind_) {
                drag_kind_ = 0;
                // The callback hears of a resize once, when the button is released, not at each
                // step of the drag.
                notify(WHY_RESIZED);
                return 1;
            }
            break;
        case FL_MOUSEWHEEL:
            scroll_to(left_ + Fl::event_dx() * DEFAULT_COL_WIDTH, top_ + Fl::event_dy() * 3 * DEFAULT_ROW_HEIGHT);
            return 1;
        case FL_FOCUS:
        case FL_UNFOCUS:
            redraw();
            return 1;
        case FL_KEYBOARD: {
            // Without cells the clamps below would get an upper limit of -1, under their lower
            // limit of 0.
            if (rows() <= 0 || cols() <= 0) break;
            int r = row_ < 0 ? 0 : row_, c = col_ < 0 ? 0 : col_;
            switch (Fl::event_key()) {
                case FL_Up: --r; break;
                case FL_Down: ++r; break;
                case FL_Left: --c; break;
                case FL_Right: ++c; break;
                // Other keys go to the group before the selection is touched.
                default: return Fl_Group::handle(event);
            }
            // At the edge of the table the clamp keeps the same cell, so pressing Up in row 0
            // selects it again and still runs the callback.
            if (!select_cell(std::clamp(r, 0, rows() - 1), std::clamp(c, 0, cols() - 1))) return 1;
            // Keep the selected cell in view.
            int bx, by, bw, bh;
            body_area(bx, by, bw, bh);
            int64_t t = top_, l = left_;
            if (rows_.start(row_) < t) t = rows_.start(row_);
            // Scrolls just far enough: row 10 of 20 pixel rows ends at 220, so a body of 100
            // showing the top moves to 120. As this test follows the one for the upper edge, a row
            // taller than the body ends with its bottom in view.
            if (rows_.start(row_ + 1) > t + bh) t = rows_.start(row_ + 1) - bh;
            if (cols_.start(col_) < l) l = cols_.start(col_);
            if (cols_.start(col_ + 1) > l + bw) l = cols_.start(col_ + 1) - bw;
            scroll_to(l, t);
            return 1;
        }
        default:
            break;
    }
    return Fl_Group::handle(event);
}

}  // namespace brennic
