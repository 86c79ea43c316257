// The Scalebar command: the stretchable scroll bar and its widget kind.
#include "widgets/scalebar.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <climits>

#include "core/wrapper.h"
#include "widgets/valuators.h"

namespace brennic {

namespace {

// Saturates instead of wrapping: a sum past either end of int becomes INT_MAX or INT_MIN. The line
// arithmetic in scrollvalue and handle is done in long long and narrowed through here.
int ClampInt(long long v) { return static_cast<int>(std::min<long long>(INT_MAX, std::max<long long>(INT_MIN, v))); }

// A fill slider has no free-standing knob: drawSlider takes its length from the value and ignores
// slider_size().
bool IsFill(int type) { return type == FL_VERT_FILL_SLIDER || type == FL_HOR_FILL_SLIDER; }
// The nice types get a minimum slider length 4 pixels greater, a mark across the slider and a 4
// pixel groove as track.
bool IsNice(int type) { return type == FL_VERT_NICE_SLIDER || type == FL_HOR_NICE_SLIDER; }

}  // namespace

Fl_Scalebar::Fl_Scalebar(int x, int y, int w, int h, const char* label) : Fl_Scrollbar(x, y, w, h, label) {}

// Reads the double kept by Fl_Slider, so a fractional position set through the value option is cut
// here and not in storage.
int Fl_Scalebar::value() const { return TruncatedInt(Fl_Slider::value()); }

// The steps build on each other: extra_ comes from the bar's shape, then the covered lines, the
// range that must hold them, and last the fraction, bounds and position. The slider's fraction and
// the bounds must come from the same two counts, since handle works the line count back out of
// them.
int Fl_Scalebar::scrollvalue(int pos, int size, int first, int total) {
    step(1, 1);
    int length = horizontal() ? w() : h();
    int thickness = horizontal() ? h() : w();
    // The lines of three thicknesses of slider: the slider takes 3 thickness
    // of the track's length - 2 thickness (the arrows). A bar with no room
    // beyond that adds none.
    long long extra = 0;
    // Solves extra / (total + extra) = 3 thickness / (length - 2 thickness), the share of a slider
    // with no lines of its own. With length 200, thickness 20 and total 100, extra is 100 * 60 /
    // 100 = 60, and 60/160 of the 160 pixel track is 60 pixels. The test also keeps the divisor
    // above zero.
    if (length >= 3 * thickness && length - 5 * thickness > 0)
        extra = static_cast<long long>(total) * 3 * thickness / (length - 5 * thickness);
    extra_ = ClampInt(extra);
    size_ = size;
    long long lines = static_cast<long long>(size) + extra_;
    // The range is stretched when the slider would end past it. With first 0, total 100, extra 60,
    // size 10 and pos 95, the slider ends at 165, beyond 160, so the range becomes 165 lines and
    // the maximum below comes out as 95, exactly pos.
    long long all = static_cast<long long>(first) + total + extra_ < pos + lines ? pos + lines - first
                                                                               : static_cast<long long>(total) + extra_;
    // A slider covering the whole range fills the track; this branch also answers 1 for zero lines
    // of zero, where the division would give NaN.
    slider_size(lines < all ? static_cast<double>(lines) / static_cast<double>(all) : 1.0);
    // The maximum is the last position of the slider's near end, not the last line. Hence maximum
    // - minimum + size_ + extra_ gives the full line count again.
    bounds(first, static_cast<double>(first) + static_cast<double>(all - lines));
    return Fl_Scrollbar::value(pos);
}

// A press is classified first. If it hit a handle, press, drag and release are used up here and
// the base class does not see them; arrows, paging and dragging the slider's middle go on to
// Fl_Scrollbar::handle, with state_ kept for drawing.
int Fl_Scalebar::handle(int event) {
    bool across = horizontal();
    int pointer = across ? Fl::event_x() : Fl::event_y();
    if (event == FL_PUSH) {
        int start = across ? x() : y();
        int length = across ? w() : h();
        int thickness = across ? h() : w();
        int trackStart = start, track = length;
        state_ = NOTHING;
        // Below three thicknesses there are no arrows, so the whole length counts as track.
        if (length >= 3 * thickness) {
            if (pointer < start + thickness) {
                state_ = FIRST_ARROW;
            } else if (pointer > start + length - thickness) {
                state_ = SECOND_ARROW;
            } else {
                trackStart = start + thickness;
                track = length - 2 * thickness;
            }
        }
        // Recomputes the slider's pixel length S and start xx within the track, with a zero range
        // centred as in drawSlider.
        if (state_ == NOTHING) {
            int pos = pointer - trackStart;
            int S = static_cast<int>(slider_size() * track + 0.5);
            double range = maximum() - minimum();
            double val = range == 0 ? 0.5 : (Fl_Slider::value() - minimum()) / range;
            int xx = val > 1 ? track - S : (val < 0 ? 0 : static_cast<int>((track - S) * val + 0.5));
            // Handles need a slider of at least 2.5 thicknesses, the ratio drawSlider uses for
            // showing them. With thickness 20, S 60 and xx 40, positions 40 to 57 hit the first
            // handle, 82 to 99 the second, and the rest scrolls.
            if (S < 2.5 * thickness)
                state_ = SCROLLING;
            else if (xx <= pos && pos < xx + thickness - 2)
                state_ = FIRST_HANDLE;
            else if (pos < xx + S - thickness + 2 || pos >= xx + S)
                state_ = SCROLLING;
            else
                state_ = SECOND_HANDLE;
            // Later drags measure from this snapshot and not from the previous event, so rounding
            // does not add up over a long drag.
            if (state_ == FIRST_HANDLE || state_ == SECOND_HANDLE) {
                pressPosition_ = pointer;
                pressValue_ = value();
                pressSize_ = size_;
                pressTrack_ = track;
            }
        }
    }
    // The press itself also runs through this block, with a delta of 0.
    if (state_ == FIRST_HANDLE || state_ == SECOND_HANDLE) {
        if (event == FL_PUSH || event == FL_DRAG) {
            // A track without length would divide by zero below; the event is swallowed instead.
            if (pressTrack_ <= 0) return 1;
            long long lines = static_cast<long long>(maximum() - minimum()) + size_ + extra_;
            // Converts pixels to lines, positive when the pointer moves left or up. With 160 lines
            // on a 160 pixel track, 10 pixels left is 10 lines: the first handle then adds them to
            // the size, the second takes them away.
            long long delta = (static_cast<long long>(pressPosition_) - pointer) * lines / pressTrack_;
            // Leaves extra_ out because scrollvalue adds its own; passing it along would lengthen
            // the range at each drag step.
            int total = ClampInt(static_cast<long long>(maximum() - minimum()) + size_);
            int before = value(), beforeSize = size_;
            int first = TruncatedInt(minimum());
            if (state_ == FIRST_HANDLE) {
                // The far end stays: the slider stops at the first line and
                // at no lines.
                delta = std::min<long long>(delta, static_cast<long long>(pressValue_) - first);
                // A delta below -size would make the size negative.
                delta = std::max<long long>(delta, -static_cast<long long>(pressSize_));
                scrollvalue(ClampInt(pressValue_ - delta), ClampInt(pressSize_ + delta), first, total);
            } else {
                // The near end stays: the slider stops at no lines and at
                // the last line.
                delta = std::min<long long>(delta, pressSize_);
                long long end = static_cast<long long>(pressValue_) + pressSize_ - delta;
                // With first 0, total 100, value 30, size 20 and delta -60 the end would be 110;
                // delta becomes -50, giving size 70 and an end at 100.
                if (end - first > total) delta = static_cast<long long>(pressValue_) + pressSize_ - first - total;
                scrollvalue(pressValue_, ClampInt(pressSize_ - delta), first, total);
            }
            damage(FL_DAMAGE_ALL);
            // The callback runs directly, without consulting when(), and is left out when rounding
            // or a limit kept both numbers as they were.
            if (value() != before || size_ != beforeSize) do_callback();
            return 1;
        }
        // The base class did not get this press, so it does not get the release either. Clearing
        // state_ lets the handle be drawn raised again.
        if (event == FL_RELEASE) {
            damage(FL_DAMAGE_ALL);
            state_ = NOTHING;
            return 1;
        }
        return Fl_Scrollbar::handle(event);
    }
    // Ends an arrow or scrolling press; full damage is needed because draw paints the arrows only
    // then.
    if (event == FL_RELEASE) {
        state_ = NOTHING;
        damage(FL_DAMAGE_ALL);
    }
    return Fl_Scrollbar::handle(event);
}

Fl_Boxtype Fl_Scalebar::SliderBox() const {
    if (slider()) return slider();
    int b = box();
    // FLTK's box types come in raised and sunken pairs with the raised one even, so clearing the
    // low bit turns FL_DOWN_BOX (3) into FL_UP_BOX (2). No box and the flat box have no raised
    // partner and take FL_UP_BOX.
    return b <= 1 ? FL_UP_BOX : static_cast<Fl_Boxtype>(b & ~1);
}

void Fl_Scalebar::draw() {
    if (damage() & FL_DAMAGE_ALL) draw_box();
    int X = x() + Fl::box_dx(box()), Y = y() + Fl::box_dy(box());
    int W = w() - Fl::box_dw(box()), H = h() - Fl::box_dh(box());
    // The arrows are squares as wide as the bar is thick, one at each end, and the slider gets
    // what lies between. A shorter bar is left to Fl_Slider::draw, without arrows or handles.
    if (horizontal() && W >= 3 * H) {
        drawSlider(X + H, Y, W - 2 * H, H);
        if (damage() & FL_DAMAGE_ALL) DrawArrows(X, Y, W, H);
    } else if (!horizontal() && H >= 3 * W) {
        drawSlider(X, Y + W, W, H - 2 * W);
        if (damage() & FL_DAMAGE_ALL) DrawArrows(X, Y, W, H);
    } else {
        Fl_Slider::draw(X, Y, W, H);
    }
}

void Fl_Scalebar::DrawArrows(int X, int Y, int W, int H) {
    Fl_Boxtype sliderBox = SliderBox();
    Fl_Color arrow = active_r() ? labelcolor() : fl_color_average(labelcolor(), FL_GRAY, 0.33f);
    if (horizontal()) {
        draw_box(state_ == FIRST_ARROW ? FL_DOWN_BOX : sliderBox, X, Y, H, H, color());
        draw_box(state_ == SECOND_ARROW ? FL_DOWN_BOX : sliderBox, X + W - H, Y, H, H, color());
        fl_color(arrow);
        // For H = 19 the triangle is 5 wide and 10 high, starting 6 from the left and 4 from the
        // top of its square. The minimum of 1 keeps a triangle in very small arrows.
        int w1 = std::max(1, (H - 4) / 3);
        int x1 = X + (H - w1 - 1) / 2;
        int y1 = Y + (H - 2 * w1 - 1) / 2;
        fl_polygon(x1, y1 + w1, x1 + w1, y1 + 2 * w1, x1 + w1, y1);
        // Moves the same triangle place into the square at the far end.
        x1 += W - H;
        fl_polygon(x1, y1, x1, y1 + 2 * w1, x1 + w1, y1 + w1);
    } else {
        draw_box(state_ == FIRST_ARROW ? FL_DOWN_BOX : sliderBox, X, Y, W, W, color());
        draw_box(state_ == SECOND_ARROW ? FL_DOWN_BOX : sliderBox, X, Y + H - W, W, W, color());
        fl_color(arrow);
        int w1 = std::max(1, (W - 4) / 3);
        int x1 = X + (W - 2 * w1 - 1) / 2;
        int u = (W - w1 - 1) / 2;
        fl_polygon(x1, Y + u + w1, x1 + 2 * w1, Y + u + w1, x1 + w1, Y + u);
        u += H - W;
        fl_polygon(x1, Y + u, x1 + w1, Y + u + w1, x1 + 2 * w1, Y + u);
    }
}

void Fl_Scalebar::drawSlider(int X, int Y, int W, int H) {
    double range = maximum() - minimum();
    double val = range == 0 ? 0.5 : (Fl_Slider::value() - minimum()) / range;
    // NaN fails both comparisons, so the test of val against itself catches it and puts the slider
    // at the start.
    val = val > 1 ? 1 : (val < 0 || !(val == val) ? 0 : val);
    bool across = horizontal();
    int ww = across ? W : H;
    int kind = type();
    int xx, S;
    if (IsFill(kind)) {
        S = static_cast<int>(val * ww + 0.5);
        // With reversed bounds the fill runs from the value to the far end. For minimum 100,
        // maximum 0, value 25 and 100 pixels, val is 0.75, so the fill starts at 75 and is 25
        // long.
        if (maximum() < minimum()) {
            xx = S;
            S = ww - S;
        } else {
            xx = 0;
        }
    } else {
        S = static_cast<int>(slider_size() * ww + 0.5);
        // Keeps a tiny fraction visible: at thickness 20 the slider is at least 11 pixels long, or
        // 15 for the nice types.
        int least = (across ? H : W) / 2 + 1;
        if (IsNice(kind)) least += 4;
        if (S < least) S = least;
        xx = static_cast<int>(val * (ww - S) + 0.5);
    }
    int sx = across ? X + xx : X, sy = across ? Y : Y + xx;
    int sw = across ? S : W, sh = across ? H : S;

    // Without full damage just the strips before and after the slider are repainted. The clips are
    // essential, since drawSliderBg then redraws the box of the whole widget.
    if (damage() & FL_DAMAGE_ALL) {
        drawSliderBg(X, Y, W, H);
    } else if (across) {
        if (sx > X) {
            fl_push_clip(X, Y, sx - X, H);
            drawSliderBg(X, Y, W, H);
            fl_pop_clip();
        }
        if (sx + sw < X + W) {
            fl_push_clip(sx + sw, Y, X + W - sx - sw, H);
            drawSliderBg(X, Y, W, H);
            fl_pop_clip();
        }
    } else {
        if (sy > Y) {
            fl_push_clip(X, Y, W, sy - Y);
            drawSliderBg(X, Y, W, H);
            fl_pop_clip();
        }
        if (sy + sh < Y + H) {
            fl_push_clip(X, sy + sh, W, Y + H - sy - sh);
            drawSliderBg(X, Y, W, H);
            fl_pop_clip();
        }
    }

    Fl_Boxtype sliderBox = SliderBox();
    if (IsNice(kind)) {
        draw_box(sliderBox, sx, sy, sw, sh, FL_GRAY);
        // The mark is 4 or 5 pixels, whichever matches the slider's parity, so it sits centred: at
        // sh = 15 it is 5 high with 5 above and 5 below.
        if (kind == FL_VERT_NICE_SLIDER)
            draw_box(FL_THIN_DOWN_BOX, sx + 2, sy + (sh - 4) / 2, sw - 4, (sh - 4) % 2 + 4, color());
        else
            draw_box(FL_THIN_DOWN_BOX, sx + (sw - 4) / 2, sy + 2, (sw - 4) % 2 + 4, sh - 4, color());
    } else {
        if (sw > 0 && sh > 0) draw_box(sliderBox, sx, sy, sw, sh, color());
        // The knobs are inset by 2 pixels, which is why the hit zones in handle stop 2 short of a
        // full thickness.
        if (across && sh > 6 && sw >= 2.5 * sh) {
            draw_box(state_ == FIRST_HANDLE ? FL_DOWN_BOX : sliderBox, sx + 2, sy + 2, sh - 4, sh - 4, color());
            draw_box(state_ == SECOND_HANDLE ? FL_DOWN_BOX : sliderBox, sx + sw - sh + 2, sy + 2, sh - 4, sh - 4,
                     color());
        } else if (!across && sw > 6 && sh >= 2.5 * sw) {
            draw_box(state_ == FIRST_HANDLE ? FL_DOWN_BOX : sliderBox, sx + 2, sy + 2, sw - 4, sw - 4, color());
            draw_box(state_ == SECOND_HANDLE ? FL_DOWN_BOX : sliderBox, sx + 2, sy + sh - sw + 2, sw - 4, sw - 4,
                     color());
        }
    }
    draw_label(sx, sy, sw, sh);
}

void Fl_Scalebar::drawSliderBg(int X, int Y, int W, int H) {
    // Under full damage draw has already painted the box, and repeating it here would wipe nothing
    // but cost a second drawing.
    if (!(damage() & FL_DAMAGE_ALL)) draw_box();
    Fl_Color groove = active_r() ? FL_BLACK : FL_INACTIVE_COLOR;
    if (type() == FL_VERT_NICE_SLIDER)
        draw_box(FL_THIN_DOWN_BOX, X + W / 2 - 2, Y, 4, H, groove);
    else if (type() == FL_HOR_NICE_SLIDER)
        draw_box(FL_THIN_DOWN_BOX, X, Y + H / 2 - 2, W, 4, groove);
}

// ---- The widget kind ----------------------------------------------------------

namespace {

using ScalebarSide = WidgetWrapper<Fl_Scalebar>;
using ScalebarRow = SliderRows<ScalebarSide, 4, 5>;

// "size" is the standard table's font size; the slider's fraction is reached
// as slidersize.
const KindOption<ScalebarSide> scalebar_options[] = {
    {"value", "0", [](ScalebarSide& s, const char* t) { s.Fl_Slider::value(FiniteNumber(t)); },
     [](ScalebarSide& s, DynamicString& r) { return r.Set("%d", s.value()); }},
    {"step", "0", ScalebarRow::Step, ScalebarRow::ReadStep},
    {"min", "0", ScalebarRow::Min, ScalebarRow::ReadMin},
    {"max", "100", ScalebarRow::Max, ScalebarRow::ReadMax},
    {"orientation", "horizontal", ScalebarRow::Type, ScalebarRow::ReadOrientation},
    {"sliderstyle", "normal", ScalebarRow::Type, ScalebarRow::ReadStyle},
    {"size,slidersize", "1", ScalebarRow::Size, ScalebarRow::ReadSize},
    {"sliderrelief", "none", ScalebarRow::Relief, ScalebarRow::ReadRelief},
    {""},
};

class ScalebarWidget : public WidgetKind<ScalebarSide> {
public:
    ScalebarWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
        : WidgetKind(interp, registry, path, StandardWidgetCommand, scalebar_options) {
        width = 200;
        SetLabel("%s", "");
        SetClass("Scalebar,Scrollbar");
    }
};

}  // namespace

// The class given to CreateKind is what makes this command produce scale bars; the arguments pass
// through unchanged.
int ScalebarCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ScalebarWidget>(cd, interp, argc, argv);
}

}  // namespace brennic
