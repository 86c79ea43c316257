// The XYPlot command and the drawing of the plot kinds.
#include "charts/xyplot.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <cmath>
#include <cstring>

#include "core/brennic.h"
#include "core/listutil.h"
#include "core/message.h"
#include "events/values.h"
#include "widgets/valuators.h"

namespace brennic {

// ---- The FLTK side ---------------------------------------------------------------

Fl_XYPlotBase::Fl_XYPlotBase(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : BoxBase(owner, x, y, w, h, label) {
    // The label doubles as the plot title. SetArea must come before SetBounds, which reads the
    // page size from it.
    title = label ? label : "";
    SetArea(x, y, w, h);
    SetBounds();
}

// The turtle works in page coordinates starting at (0, 0), so its bounds depend on the page's size
// and not on its place; DrawDrawing adds the origin.
void Fl_XYPlotBase::SetBounds() { turtle_.SetBounds(TRect(0, 0, PageWidth(), PageHeight())); }

void Fl_XYPlotBase::resize(int x, int y, int w, int h) {
    Fl_Widget::resize(x, y, w, h);
    // The engine keeps its own copy of the rectangle. Without this, Xord, Yord and the page
    // queries would answer for the old place until the next drawing.
    SetArea(x, y, w, h);
    SetBounds();
}

void Fl_XYPlotBase::SetLabelText(const char* text) {
    title = text ? text : "";
    // copy_label makes FLTK keep its own copy, so the caller's text need not outlive the call.
    copy_label(text);
}

void Fl_XYPlotBase::SetDrawing(const char* program) {
    turtle_.SetDrawing(program);
    {
        // The guard covers the evaluation only and is released at the end of the block, before the
        // redraw is asked for.
        WidgetTreeGuard lock;
        turtle_.Eval(program);
    }
    redraw();
}

// Uses the axis's label command when there is one and a live owner to run it for, else the number
// format. Running a script here means the widget can be destroyed in the middle of a drawing,
// which callers learn from drawing_.
std::string Fl_XYPlotBase::TickLabel(int axis, double value) {
    const std::string& command = axis == X_AXIS ? xLabelCommand : yLabelCommand;
    const std::string& format = axis == X_AXIS ? xFormat : yFormat;
    WidgetBase* owner = GetOwner();
    if (command.empty() || !owner || !drawing_) return FormatNumber(format.c_str(), value, kTickLabelSize);
    Tcl_Interp* interp = owner->GetInterp();
    std::string script = ExpandLabelScript(axis, value, command.c_str());
    // Lets the code after the script find out whether the widget survived it.
    WidgetBase::Dispatch guard(owner);
    // A drawing can happen while another command is running, so the interpreter's result and error
    // state are put aside and restored after the script.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    std::string text;
    if (Tcl_EvalEx(interp, script.c_str(), -1, TCL_EVAL_GLOBAL) == TCL_OK) {
        // Copied before the restore below, which replaces the interpreter's result.
        text = Tcl_GetStringResult(interp);
    } else {
        // A failing label script falls back to the number format, and its error message goes away
        // with the restored state.
        text = FormatNumber(format.c_str(), value, kTickLabelSize);
    }
    Tcl_RestoreInterpState(interp, saved);
    // Clearing the flag ends the tick loops and makes draw return before it walks the points.
    if (!guard.Alive()) drawing_ = false;
    if (text.size() >= static_cast<size_t>(kTickLabelSize)) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to a
        // character's first byte. If a two-byte character lies at bytes 251 and 252, n goes from
        // 252 to 251 and the whole character is dropped.
        size_t n = kTickLabelSize - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        text.resize(n);
    }
    return text;
}

// The order matters: the area must be set before anything is mapped to pixels, and the scales must
// be computed before the axes and zero lines read them. The means and variances are asked for only
// when a fit will be drawn, and ComputeCorrelation relies on them later.
void Fl_XYPlotBase::DrawBackground() {
    SetArea(x(), y(), w(), h());
    Fl_Box::draw();
    ComputeScaling(HasFit() && fit);
    DrawAxes();
    DrawZeroLines();
}

void Fl_XYPlotBase::DrawAxes() {
    const int left = PageXOrigin(), top = PageYOrigin(), pw = PageWidth(), ph = PageHeight();
    const int bottom = top + ph;
    const int xs = XStep(), ys = YStep();
    // Tick values are written only from two points on; with fewer, the ticks and grid lines appear
    // without numbers.
    const bool labels = Count() >= 2;
    const AxisRange &xr = Range(X_AXIS), &yr = Range(Y_AXIS);
    int tw, th;
    fl_color(plotBackground);
    // The plot area reaches 4 pixels past the page at the top and right, so symbols on those edges
    // still lie on the plot background.
    fl_rectf(left, top - 4, pw + 4, ph + 4);
    fl_color(labelcolor());
    fl_font(labelfont(), labelsize());
    // x axis with its arrowhead.
    const int right = left + pw + 20;
    fl_line(left - 20, bottom, right, bottom);
    fl_line(right - 10, bottom - 2, right, bottom);
    fl_line(right - 10, bottom + 2, right, bottom);
    // A step of 0 means no ticks, so it is tested before the loop can run without advancing. A
    // page 280 wide with step 25 has ticks from 25 to 275. drawing_ is tested each time because a
    // label script may have ended the widget.
    for (int t = xs; xs > 0 && t <= pw && drawing_; t += xs) {
        fl_line(left + t, bottom, left + t, bottom + 5);
        if (grid) {
            fl_color(gridColour);
            fl_line(left + t, bottom, left + t, top);
            // The colour is global FLTK state, so it is put back for the next tick mark.
            fl_color(labelcolor());
        }
        if (labels) {
            // The width times the scale is the number of pixels per unit that TickValue expects.
            std::string text = TickLabel(X_AXIS, TickValue(t, xr.minimum, pw * xr.scale));
            // Colour and font are set again after TickLabel, since a script run there can change
            // FLTK's drawing state. The font must be right before the text is measured.
            fl_color(labelcolor());
            fl_font(labelfont(), labelsize());
            MeasureText(text.c_str(), tw, th);
            // Half the width is taken off so that the text is centred under its tick.
            fl_draw(text.c_str(), left + t - (tw >> 1), bottom + th + 6);
        }
    }
    if (!xTitle.empty()) {
        MeasureText(xTitle.c_str(), tw, th);
        // Centred on the page and placed one text height lower than the tick values.
        fl_draw(xTitle.c_str(), left + ((pw - tw) >> 1), bottom + 2 * th + 8);
    }
    // y axis with its arrowhead.
    const int T = top - 20;
    fl_line(left, T, left, bottom + 20);
    fl_line(left, T, left - 2, T + 10);
    fl_line(left, T, left + 2, T + 10);
    // Works like the x loop but counts upward from the bottom, so t is subtracted from it.
    for (int t = ys; ys > 0 && t <= ph && drawing_; t += ys) {
        fl_line(left - 5, bottom - t, left, bottom - t);
        if (grid) {
            fl_color(gridColour);
            fl_line(left, bottom - t, left + pw, bottom - t);
            fl_color(labelcolor());
        }
        if (labels) {
            std::string text = TickLabel(Y_AXIS, TickValue(t, yr.minimum, ph * yr.scale));
            fl_color(labelcolor());
            fl_font(labelfont(), labelsize());
            MeasureText(text.c_str(), tw, th);
            // Ends 6 pixels left of the axis; half the height is added to the baseline to centre
            // the text on its tick.
            fl_draw(text.c_str(), left - tw - 6, bottom + (th >> 1) - t);
        }
    }
    // After a script has ended the widget, the titles below must not be drawn from it.
    if (!drawing_) return;
    if (!yTitle.empty()) {
        // One character under the other, each centred in its cell.
        MeasureText(yTitle.c_str(), tw, th);
        // Characters are counted, not bytes, since a UTF-8 character can take several bytes and
        // the column needs one cell for each.
        int n = fl_utf_nb_char(reinterpret_cast<const unsigned char*>(yTitle.c_str()), static_cast<int>(yTitle.size()));
        if (n > 0) {
            int cell = tw / n, column = ClientX() + 10;
            // Centres the whole column on the page: 6 characters of height 14 on 320 pixels leave
            // (320 - 84) / 2 = 118 above, so the first baseline is 132 below the top.
            int baseline = top + ((ph - th * n) >> 1) + th;
            for (const char* p = yTitle.c_str(); *p;) {
                int len = fl_utf8len1(*p);
                // At least one byte is taken, so the loop moves on in any case.
                if (len <= 0) len = 1;
                std::string one(p, static_cast<size_t>(len));
                int cw, ch;
                MeasureText(one.c_str(), cw, ch);
                fl_draw(one.c_str(), column + ((cell - cw) >> 1), baseline);
                baseline += th;
                p += len;
            }
        }
    }
    if (!title.empty()) {
        MeasureText(title.c_str(), tw, th);
        fl_draw(title.c_str(), left + ((pw - tw) >> 1), top - 20);
    }
}

void Fl_XYPlotBase::DrawZeroLines() {
    const AxisRange &xr = Range(X_AXIS), &yr = Range(Y_AXIS);
    int tw, th;
    // The line is drawn only when 0 lies strictly inside the range; at a limit it would fall on
    // the edge of the page.
    if (zeroX && xr.minimum < 0 && 0 < xr.maximum) {
        int X = Xord(0), top = Yord(yr.maximum);
        fl_color(zeroLineColour);
        fl_line_style(static_cast<int>(zeroLineStyle));
        fl_line(X, Yord(yr.minimum), X, top);
        // The line style is global in FLTK and stays in force until changed, so it goes back to
        // solid before anything else is drawn.
        fl_line_style(FL_SOLID);
        const char* text = "X = 0";
        MeasureText(text, tw, th);
        fl_color(plotBackground);
        // Clears a patch of the line for the upright text. With height 14 the five baselines run
        // from top + 18 to top + 46 in steps of 7, and the patch from top + 4 to top + 50.
        fl_rectf(X - (tw >> 1), top + 4, tw, 3 * th + 4);
        fl_color(zeroLineColour);
        int baseline = top + th + 4;
        for (const char* p = text; *p; ++p) {
            char one[2] = {*p, 0};
            int cw, ch;
            MeasureText(one, cw, ch);
            fl_draw(one, X - (cw >> 1), baseline);
            baseline += th >> 1;
        }
    }
    if (zeroY && yr.minimum < 0 && 0 < yr.maximum) {
        int Y = Yord(0), right = Xord(xr.maximum);
        fl_color(zeroLineColour);
        fl_line_style(static_cast<int>(zeroLineStyle));
        fl_line(Xord(xr.minimum), Y, right, Y);
        fl_line_style(FL_SOLID);
        const char* text = "Y = 0";
        MeasureText(text, tw, th);
        // Keeps the text inside the right end of the line; the patch below is 2 pixels wider on
        // both sides so that the line does not touch the letters.
        int tx = right - tw - 4, baseline = Y + (th >> 1) - 2;
        fl_color(plotBackground);
        fl_rectf(tx - 2, baseline - th + 2, tw + 4, th);
        fl_color(zeroLineColour);
        fl_draw(text, tx, baseline);
    }
}

void Fl_XYPlotBase::DrawGraph() {
    // Forgets the last point of the previous drawing, so the first point of this one is not joined
    // to it. Points are then drawn in stored order, which is also the order the lines follow.
    previousX_ = previousY_ = previousSymbol_ = -1;
    firstOfPass_ = true;
    for (int i = 0; DataPoint* p = Points().GetEntry(i); ++i) Plot(*p);
}

void Fl_XYPlotBase::Plot(DataPoint& p) {
    // A hidden point returns before the previous position is updated, so a line joins its visible
    // neighbours across the gap.
    if (!p.visible) return;
    int X = Xord(p.X()), Y = Yord(p.Y());
    fl_color(p.colour);
    DrawSymbol(X, Y, p.symbol);
    // Only points that follow each other with the same symbol are joined, so a change of symbol
    // begins a new line. The line takes the colour and style of the later point.
    if (line && !firstOfPass_ && previousSymbol_ == p.symbol) {
        fl_color(p.lineColour);
        fl_line_style(static_cast<int>(p.lineStyle));
        fl_line(previousX_, previousY_, X, Y);
        fl_line_style(FL_SOLID);
    }
    if (*p.Label()) DrawPointLabel(p, X, Y);
    // Updated last, because the line above still needs the position of the point before.
    previousX_ = X;
    previousY_ = Y;
    previousSymbol_ = p.symbol;
    firstOfPass_ = false;
}

// The numbers are those of GetSymbol, and each shape stays within 2 pixels of the point. Any other
// number draws nothing.
void Fl_XYPlotBase::DrawSymbol(int X, int Y, int s) {
    switch (s) {
        case 0: fl_circle(X, Y, 1); break;
        case 1:
            fl_line(X - 2, Y - 2, X + 2, Y + 2);
            fl_line(X - 2, Y + 2, X + 2, Y - 2);
            break;
        case 2:
            fl_line(X - 2, Y, X + 2, Y);
            fl_line(X, Y - 2, X, Y + 2);
            break;
        case 3: fl_circle(X, Y, 2); break;
        case 4:
            fl_line(X, Y - 2, X - 2, Y + 2);
            fl_line(X - 2, Y + 2, X + 2, Y + 2);
            fl_line(X, Y - 2, X + 2, Y + 2);
            break;
        case 5: fl_rect(X - 2, Y - 2, 5, 5); break;
        case 6: fl_pie(X - 2, Y - 2, 5, 5, 0, 360); break;
        default: break;
    }
}

void Fl_XYPlotBase::DrawPointLabel(const DataPoint& p, int X, int Y) {
    const int left = PageXOrigin(), top = PageYOrigin(), right = left + PageWidth(), bottom = top + PageHeight();
    fl_font(textFont, textSize);
    int w, h;
    MeasureText(p.Label(), w, h);
    int tx, ty;
    Fl_Align a = p.labelAlignment;
    // The alignment is a set of bits tested in the order top, bottom, left, right, so top combined
    // with left is treated as top. With none of the four, the label is centred on the point.
    if (a & FL_ALIGN_TOP) {
        tx = X - (w >> 1);
        ty = Y - 4;
        // A label that would pass the edge moves to the other side of the point: with the page top
        // at 40, Y = 42 and h = 14, ty = 38 becomes 58.
        if (ty < top) ty = Y + h + 2;
        // With the left edge at 60, X = 65 and w = 30, tx = 50 becomes 69, just right of the
        // point.
        if (tx < left) tx = X + 4;
        if (tx > right) tx = X - w - 4;
    } else if (a & FL_ALIGN_BOTTOM) {
        tx = X - (w >> 1);
        ty = Y + h + 2;
        if (ty > bottom) ty = Y - 4;
        if (tx < left) tx = X + 4;
        if (tx > right) tx = X - w - 4;
    } else if (a & FL_ALIGN_LEFT) {
        tx = X - w - 4;
        ty = Y + (h >> 1) - 2;
        if (tx < left) tx = X + 4;
    } else if (a & FL_ALIGN_RIGHT) {
        tx = X + 4;
        ty = Y + (h >> 1) - 2;
        if (tx > right) tx = X - w - 4;
    } else {
        tx = X - (w >> 1);
        ty = Y + (h >> 1);
    }
    // A label moved aside can still be too long for the page, so the rest is cut at its edges.
    fl_push_clip(left, top, PageWidth(), PageHeight());
    // A "clear" label background is painted in the plot's colour, which covers lines and grid
    // behind the text.
    fl_color(p.labelBackground == GetColor("clear") ? plotBackground : p.labelBackground);
    // The rectangle ends 2 pixels below the baseline, to take in part of the letters that hang
    // under it.
    fl_rectf(tx, ty - h + 2, w, h);
    fl_color(p.labelColour);
    fl_draw(p.Label(), tx, ty);
    fl_pop_clip();
}

void Fl_XYPlotBase::DrawDrawing() {
    // A widget smaller than its margins has no page, so there is nothing to clip to or draw in.
    if (PageWidth() <= 0 || PageHeight() <= 0) return;
    fl_push_clip(PageXOrigin(), PageYOrigin(), PageWidth(), PageHeight());
    // Moves the turtle's page coordinates to the place of the page in the window.
    turtle_.Draw(TPoint(PageXOrigin(), PageYOrigin()));
    fl_pop_clip();
}

void Fl_XYPlotBase::draw() {
    // No FLTK events while the plot walks its points.
    WidgetTreeGuard lock;
    // Set anew for each drawing; TickLabel clears it when a label script ends the widget.
    drawing_ = true;
    DrawBackground();
    // Tested before the points are walked, since they belong to the plot that the script may have
    // destroyed.
    if (!drawing_) return;
    DrawGraph();
    // Comes last, so the turtle's figures lie over the points.
    DrawDrawing();
}

void Fl_XYPlot::draw() {
    WidgetTreeGuard lock;
    drawing_ = true;
    DrawBackground();
    if (!drawing_) return;
    if (fit) {
        // Must follow DrawBackground, whose ComputeScaling supplies the means and variances, and
        // precede the three calls below, which read the slope, intercept and sums. All of this is
        // drawn before the points, so the points stay on top.
        ComputeCorrelation();
        DrawFit();
        DrawBounds();
        DisplayModel();
    }
    DrawGraph();
    DrawDrawing();
}

void Fl_XYPlot::DrawFit() {
    const AxisRange& xr = Range(X_AXIS);
    // Without points an automatic range is still crossed and there is no line to show.
    if (Count() == 0) return;
    fl_push_clip(PageXOrigin(), PageYOrigin(), PageWidth(), PageHeight());
    fl_color(fitColour);
    fl_line_style(static_cast<int>(fitLineStyle));
    // The fit is straight, so its two ends are enough. They can lie above or below the page, hence
    // the clip.
    fl_line(Xord(xr.minimum), Yord(YPrime(xr.minimum)), Xord(xr.maximum), Yord(YPrime(xr.maximum)));
    fl_line_style(FL_SOLID);
    fl_pop_clip();
}

void Fl_XYPlot::DrawBounds() {
    const AxisRange& xr = Range(X_AXIS);
    // The band is curved and drawn as 20 straight pieces: a range of 0 to 10 gives a step of 0.5.
    // A range without width gives no positive step and is turned away by the next test.
    double step = (xr.maximum - xr.minimum) / 20;
    if (!HasBand() || !(step > 0) || !std::isfinite(step)) return;
    fl_push_clip(PageXOrigin(), PageYOrigin(), PageWidth(), PageHeight());
    fl_color(fitColour);
    fl_line_style(static_cast<int>(fitLineStyle));
    int ux = 0, uy = 0, ly = 0;
    for (int i = 0; i <= 20; ++i) {
        double x = xr.minimum + i * step;
        double half = BandHalfWidth(x);
        int X = Xord(x), U = Yord(YPrime(x) + half), L = Yord(YPrime(x) - half);
        // The first round only records where both curves start; each later one draws from the
        // recorded ends.
        if (i > 0) {
            fl_line(ux, uy, X, U);
            fl_line(ux, ly, X, L);
        }
        ux = X;
        uy = U;
        ly = L;
    }
    fl_line_style(FL_SOLID);
    fl_pop_clip();
}

void Fl_XYPlot::DisplayModel() {
    std::string model = ModelText();
    int w, h;
    MeasureText(model.c_str(), w, h);
    // The place is reckoned from the right and bottom edges, so the longer the model text, the
    // further left it starts. The correlation goes below it at the same left edge.
    int left = PageXOrigin() + PageWidth() - w - 10;
    int baseline = PageYOrigin() + PageHeight() - h - 20;
    fl_color(plotBackground);
    fl_rectf(left, baseline - h, w, h);
    fl_color(FL_BLACK);
    fl_font(textFont, textSize);
    fl_draw(model.c_str(), left, baseline);
    // Moves down by the height of the first line before h is measured again for the second.
    baseline += h;
    std::string text = CorrelationText();
    MeasureText(text.c_str(), w, h);
    fl_color(plotBackground);
    fl_rectf(left, baseline - h, w, h);
    fl_color(FL_BLACK);
    fl_draw(text.c_str(), left, baseline);
}

// ---- The widget object -----------------------------------------------------------

namespace {

using Side = Fl_XYPlotBase;
// Positions of rows in plot_options, counted from 0. Adding, removing or moving a row before them
// means changing these numbers too.
enum Row { kValueRow = 16, kPageXRow = 30, kPageYRow = 31 };

const char* ColourName(Fl_Color c) { return GetColorName(c); }

// Each row gives the names, the default text, how the text is applied to the plot and how its
// present value is answered. A null apply function makes Create skip the row. The row "plottitle"
// must stay the last before the empty end row, because the PlotWidget constructor finds it by that
// position.
const KindOption<Side> plot_options[] = {
    {"textfont", "helv", [](Side& s, const char* t) { s.textFont = GetFont(t); },
     [](Side& s, DynamicString&) { return GetFontName(s.textFont); }},
    {"textsize", "10", [](Side& s, const char* t) { s.textSize = IntegerValue(t); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.textSize); }},
    {"textbackground", "clear", [](Side& s, const char* t) { s.textBackground = GetColor(t); },
     [](Side& s, DynamicString&) { return ColourName(s.textBackground); }},
    {"textcolor", "black", [](Side& s, const char* t) { s.textForeground = GetColor(t); },
     [](Side& s, DynamicString&) { return ColourName(s.textForeground); }},
    {"xlabel", "X Axis", [](Side& s, const char* t) { s.xTitle = t; },
     [](Side& s, DynamicString&) { return s.xTitle.c_str(); }},
    {"ylabel", "Y Axis", [](Side& s, const char* t) { s.yTitle = t; },
     [](Side& s, DynamicString&) { return s.yTitle.c_str(); }},
    {"xformat", "%6.1f", [](Side& s, const char* t) { s.xFormat = t; },
     [](Side& s, DynamicString&) { return s.xFormat.c_str(); }},
    {"yformat", "%6.1f", [](Side& s, const char* t) { s.yFormat = t; },
     [](Side& s, DynamicString&) { return s.yFormat.c_str(); }},
    {"valuegradient,vg", "false", [](Side& s, const char* t) { s.valueGradient = BoolValue(t); },
     [](Side& s, DynamicString&) { return BooleanName(s.valueGradient); }},
    {"line", "false", [](Side& s, const char* t) { s.line = BoolValue(t); },
     [](Side& s, DynamicString&) { return BooleanName(s.line); }},
    {"fit", "false",
     [](Side& s, const char* t) {
         // A plot kind without a fit takes the option silently and answers an empty text, so a
         // script can use the same options for every kind.
         if (s.HasFit()) s.fit = BoolValue(t);
     },
     [](Side& s, DynamicString&) { return s.HasFit() ? BooleanName(s.fit) : ""; }},
    {"plotbackground", "white", [](Side& s, const char* t) { s.plotBackground = GetColor(t); },
     [](Side& s, DynamicString&) { return ColourName(s.plotBackground); }},
    {"grid", "false", [](Side& s, const char* t) { s.SetGrid(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.grid); }},
    {"gridcolor", "gray80", [](Side& s, const char* t) { s.gridColour = GetColor(t); },
     [](Side& s, DynamicString&) { return ColourName(s.gridColour); }},
    {"fitcolor", "orange",
     [](Side& s, const char* t) {
         if (s.HasFit()) s.fitColour = GetColor(t);
     },
     [](Side& s, DynamicString&) { return s.HasFit() ? ColourName(s.fitColour) : ""; }},
    {"fitlinestyle", "dash",
     [](Side& s, const char* t) {
         if (s.HasFit()) s.fitLineStyle = static_cast<unsigned>(GetLineStyle(t));
     },
     [](Side& s, DynamicString&) { return s.HasFit() ? GetLineStyleName(static_cast<int>(s.fitLineStyle)) : ""; }},
    // Applied on configure only (SetTableOption); answers nothing.
    {"value", "", nullptr, [](Side&, DynamicString&) { return ""; }},
    {"autolabel", "false", [](Side& s, const char* t) { s.SetAutoLabel(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.GetAutoLabel()); }},
    {"autolabelformat", "%g", [](Side& s, const char* t) { s.autoLabelFormat = t; },
     [](Side& s, DynamicString&) { return s.autoLabelFormat.c_str(); }},
    {"linestyle", "solid", [](Side& s, const char* t) { s.defaultLineStyle = static_cast<unsigned>(GetLineStyle(t)); },
     [](Side& s, DynamicString&) { return GetLineStyleName(static_cast<int>(s.defaultLineStyle)); }},
    {"xrange", "", [](Side& s, const char* t) { s.SetXRange(t); },
     [](Side& s, DynamicString& r) {
         // Answers the limits in force and the scale. For an automatic axis these are what the
         // last ComputeScaling found, not the text that was configured.
         const AxisRange& a = s.Range(XYPlotEngine::X_AXIS);
         return r.Set("%6.1f %6.1f %6.1f", a.minimum, a.maximum, a.scale);
     }},
    {"yrange", "", [](Side& s, const char* t) { s.SetYRange(t); },
     [](Side& s, DynamicString& r) {
         const AxisRange& a = s.Range(XYPlotEngine::Y_AXIS);
         return r.Set("%6.1f %6.1f %6.1f", a.minimum, a.maximum, a.scale);
     }},
    {"zrange", "", [](Side& s, const char* t) { s.SetZRange(t); },
     [](Side& s, DynamicString& r) {
         const AxisRange& a = s.Range(XYPlotEngine::Z_AXIS);
         return r.Set("%6.1f %6.1f %6.1f", a.minimum, a.maximum, a.scale);
     }},
    {"zerox", "false", [](Side& s, const char* t) { s.zeroX = BoolValue(t); },
     [](Side& s, DynamicString&) { return BooleanName(s.zeroX); }},
    {"zeroy", "false", [](Side& s, const char* t) { s.zeroY = BoolValue(t); },
     [](Side& s, DynamicString&) { return BooleanName(s.zeroY); }},
    {"zerolinestyle", "dash", [](Side& s, const char* t) { s.zeroLineStyle = static_cast<unsigned>(GetLineStyle(t)); },
     [](Side& s, DynamicString&) { return GetLineStyleName(static_cast<int>(s.zeroLineStyle)); }},
    {"zerolinecolor", "black", [](Side& s, const char* t) { s.zeroLineColour = GetColor(t); },
     [](Side& s, DynamicString&) { return ColourName(s.zeroLineColour); }},
    {"gridlines", "11,11", [](Side& s, const char* t) { s.SetGridFactors(t); },
     [](Side& s, DynamicString& r) { return r.Set("%6.2f %6.2f", s.XGridFactor(), s.YGridFactor()); }},
    {"drawing", "ht", [](Side& s, const char* t) { s.SetDrawing(t); },
     [](Side& s, DynamicString&) { return s.GetDrawing(); }},
    {"pagegeometry", "", nullptr,
     [](Side& s, DynamicString& r) {
         // The page follows from the widget's rectangle and the margins, so this option can be
         // asked for but has nothing to apply.
         return r.Set("%d %d %d %d", s.PageXOrigin(), s.PageYOrigin(), s.PageWidth(), s.PageHeight());
     }},
    // Both answered by GetTableOption from the stored number.
    {"pagex"},
    {"pagey"},
    {"xlabelcommand", "", [](Side& s, const char* t) { s.xLabelCommand = t; },
     [](Side& s, DynamicString&) { return s.xLabelCommand.c_str(); }},
    {"ylabelcommand", "", [](Side& s, const char* t) { s.yLabelCommand = t; },
     [](Side& s, DynamicString&) { return s.yLabelCommand.c_str(); }},
    // The default is the path (the constructor).
    {"plottitle", "", [](Side& s, const char* t) { s.title = t; },
     [](Side& s, DynamicString&) { return s.title.c_str(); }},
    {""},
};

// The row numbers are the cases of the switch in Add; both must be changed together.
const char* const feature_names[] = {"x", "y", "value,v,z", "symbol", "color", "label,text", "tag,tags",
                                     "linestyle", "labelcolor,fg", "labelalign,justify,align,place",
                                     "labelbackground,bg", ""};
// The row number is cast to an Axis in Bounds, so the order must be x, y, z.
const char* const bound_names[] = {"x", "y", "z,value,v", ""};

// The client data is a WidgetBase pointer, so it is cast back to that type first; going straight
// to the derived class could give a wrong address.
PlotWidget* Plot(ClientData cd) { return static_cast<PlotWidget*>(static_cast<WidgetBase*>(cd)); }

// The tag query of word i, none past the end.
const char* Query(int argc, const char* argv[], int i) { return i < argc ? argv[i] : nullptr; }

// Applies a change to the points of every tag query from word `first` on
// (all points when there is none), then redraws.
template <class F> void ForQueries(Fl_XYPlotBase& plot, int argc, const char* argv[], int first, F change) {
    if (first >= argc) {
        // A null query selects every point.
        plot.ForTagged(nullptr, change);
    } else {
        // A point that several queries select gets the same change more than once.
        for (int i = first; i < argc; ++i) plot.ForTagged(argv[i], change);
    }
    plot.redraw();
}

// The plot of a widget whose FLTK side exists; none otherwise.
Fl_XYPlotBase* FltkPlot(ClientData cd) { return Plot(cd)->Fltk(); }

int Add(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Fl_XYPlotBase* plot = FltkPlot(cd);
    // Six words are the command, the subcommand and two options with their values, the least that
    // can give both x and y.
    if (argc < 6) return ErrorMessage(interp, MSG_INSUFFICIENT_ARGUMENTS, argv[0], argv[1]);
    if (!plot) return TCL_OK;
    // The point stays outside the plot until all options are read, so an error return frees it and
    // leaves the plot as it was.
    auto point = std::make_unique<DataPoint>(0, 0, 0, FL_BLACK, nullptr, plot->defaultLineStyle);
    for (int i = 2; i < argc; i += 2) {
        if (argv[i][0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[1], argv[i]);
        int row = FindOption(argv[i] + 1, feature_names);
        if (row < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[1], argv[i]);
        // Tested before argv[i + 1] is read, which would otherwise lie past the given words.
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[1], argv[i]);
        const char* v = argv[i + 1];
        DataPoint& p = *point;
        switch (row) {
            case 0: p.X(FiniteNumber(v)); break;
            case 1: p.Y(FiniteNumber(v)); break;
            case 2: p.Z(FiniteNumber(v)); break;
            case 3: p.symbol = GetSymbol(v); break;
            case 4: p.colour = GetColor(v); break;
            case 5: p.SetLabel(v); break;
            case 6: p.SetTags(v); break;
            case 7: p.lineStyle = static_cast<unsigned>(GetLineStyle(v)); break;
            case 8: p.labelColour = GetColor(v); break;
            case 9: p.labelAlignment = GetAlignment(v); break;
            case 10: p.labelBackground = GetColor(v); break;
            default: break;
        }
    }
    // Hands ownership of the finished point to the store.
    plot->Points().Add(std::move(point));
    plot->redraw();
    // The answer is the number of points after the addition.
    return Return(interp, "%d", plot->Count());
}

int Bounds(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Fl_XYPlotBase* plot = FltkPlot(cd);
    // Without options the command answers the names it knows.
    if (argc < 3) return ListOptions(interp, argv[1], bound_names);
    for (int i = 2; i < argc; i += 2) {
        if (argv[i][0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[1], argv[i]);
        int row = FindOption(argv[i] + 1, bound_names);
        if (row < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[1], argv[i]);
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[1], argv[i]);
        // Each pair takes effect as it is read, so pairs before a faulty one stay in force. One
        // word makes the axis automatic and two fix it, as in SetRange.
        if (plot) plot->SetRange(static_cast<XYPlotEngine::Axis>(row), argv[i + 1]);
    }
    if (plot) plot->redraw();
    return TCL_OK;
}

int Clear(ClientData cd, Tcl_Interp*, int, const char*[]) {
    if (Fl_XYPlotBase* plot = FltkPlot(cd)) {
        plot->Clear();
        plot->redraw();
    }
    return TCL_OK;
}

int Closest(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return ErrorMessage(interp, MSG_INSUFFICIENT_ARGUMENTS, argv[0], argv[1]);
    Fl_XYPlotBase* plot = FltkPlot(cd);
    // Pixels in the same coordinates as Xord and Yord, which include the widget's place and the
    // margin, not counted from the page's corner.
    int x = IntegerValue(argv[2]), y = IntegerValue(argv[3]);
    DynamicString out;
    out.AppendElement("%d %d", x, y);
    if (DataPoint* p = plot ? plot->ClosestPoint(x, y, Query(argc, argv, 4)) : nullptr) {
        out.AppendElement("%g %g %g", p->X(), p->Y(), p->Z());
        out.AppendElementString(p->Tags());
    } else {
        // Replaces the element appended above, so without a point the answer is just the two
        // numbers.
        out.Set("%d %d", x, y);
    }
    return out.SetResult(interp);
}

// The subcommands that set one field of the selected points from word 2.
template <class Set>
int SetField(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[], const char* what, Set set) {
    // The value is word 2 and the tag queries begin at word 3; without queries all points change.
    if (argc < 3) return Error(interp, "%s : No %s specified for the %s function!", argv[0], what, argv[1]);
    if (Fl_XYPlotBase* plot = FltkPlot(cd)) {
        const char* v = argv[2];
        ForQueries(*plot, argc, argv, 3, [&](DataPoint& p) { set(p, v); });
    }
    return TCL_OK;
}

// Completes the message of the two label colour commands, as in "No color specified for the
// labelcolor function!".
const char* const no_color = "color";

// Sets the colour of the symbol only; Plot draws the joining line in the point's separate line
// colour.
int Color(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SetField(cd, interp, argc, argv, "color name",
                    [](DataPoint& p, const char* v) { p.colour = GetColor(v); });
}
// With "clear", the label is drawn on the plot's background colour.
int LabelBackground(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SetField(cd, interp, argc, argv, no_color,
                    [](DataPoint& p, const char* v) { p.labelBackground = GetColor(v); });
}
int LabelColor(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SetField(cd, interp, argc, argv, no_color, [](DataPoint& p, const char* v) { p.labelColour = GetColor(v); });
}
// The stored bits choose the branch in DrawPointLabel that places the label.
int LabelAlign(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SetField(cd, interp, argc, argv, "alignment",
                    [](DataPoint& p, const char* v) { p.labelAlignment = GetAlignment(v); });
}
// The style is that of the line leading to the point from the one before, and it shows only while
// the plot's line option is on.
int LineStyle(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SetField(cd, interp, argc, argv, "line style name",
                    [](DataPoint& p, const char* v) { p.lineStyle = static_cast<unsigned>(GetLineStyle(v)); });
}
// Unknown names give symbol 0. A change can also break or join lines, since Plot connects only
// neighbours with equal symbols.
int Symbol(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SetField(cd, interp, argc, argv, "symbol name",
                    [](DataPoint& p, const char* v) { p.symbol = GetSymbol(v); });
}

int Count(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    Fl_XYPlotBase* plot = FltkPlot(cd);
    return Return(interp, "%d", plot ? plot->Count() : 0);
}

// Hidden points keep their place in the store and still count for the ranges, the fit and the
// number of points.
int Hide(ClientData cd, Tcl_Interp*, int argc, const char* argv[]) {
    if (Fl_XYPlotBase* plot = FltkPlot(cd)) ForQueries(*plot, argc, argv, 2, [](DataPoint& p) { p.visible = 0; });
    return TCL_OK;
}

int Show(ClientData cd, Tcl_Interp*, int argc, const char* argv[]) {
    if (Fl_XYPlotBase* plot = FltkPlot(cd)) ForQueries(*plot, argc, argv, 2, [](DataPoint& p) { p.visible = 1; });
    return TCL_OK;
}

int List(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Fl_XYPlotBase* plot = FltkPlot(cd);
    if (!plot) return TCL_OK;
    DynamicString out;
    if (argc < 3) {
        plot->ListPoints(out, nullptr);
    } else {
        // The points come query by query, so one that two queries select is listed twice.
        for (int i = 2; i < argc; ++i) plot->ListPoints(out, argv[i]);
    }
    return out.SetResult(interp);
}

int Statistics(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    Fl_XYPlotBase* plot = FltkPlot(cd);
    if (!plot || !plot->HasFit()) return TCL_OK;
    // With the fit switched off, only the number of points is answered.
    if (!plot->fit) return Return(interp, "Count %d", plot->Count());
    // From the current points, not those of the last drawing.
    plot->ComputeScaling(true);
    // Reads the means and variances just computed, so the two calls must stay in this order.
    plot->ComputeCorrelation();
    DynamicString out;
    // The deviations are roots of variances divided by n. ComputeScaling holds these at 0 or
    // above, so the roots exist.
    out.Set("Count %d X mean %g X Std deviation %g Y mean %g Y Std deviation %g Correlation %g Beta %g Intercept %g",
            plot->Count(), plot->meanX, std::sqrt(plot->varX), plot->meanY, std::sqrt(plot->varY),
            plot->correlation, plot->slope, plot->intercept);
    return out.AppendResult(interp);
}

const CommandEntry plot_commands[] = {
    {"add", Add, 1},
    {"bounds,range,limits", Bounds, 1},
    configure_row,
    cget_row,
    {"clear", Clear, 1},
    {"closest", Closest, 1},
    {"color", Color, 1},
    {"count", Count, 1},
    {"hide", Hide, 1},
    {"labelbackground", LabelBackground, 1},
    {"labelcolor", LabelColor, 1},
    {"labelalign", LabelAlign, 1},
    {"linestyle", LineStyle, 1},
    {"list", List, 1},
    {"statistics", Statistics, 1},
    {"symbol", Symbol, 1},
    {"show", Show, 1},
};

}  // namespace

int PlotWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, plot_commands, TableSize(plot_commands));
}

PlotWidget::PlotWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path,
                       const char* classList, Maker make)
    : WidgetKind(interp, registry, path, PlotWidgetCommand, plot_options), make_(make) {
    width = 400;
    height = 400;
    alignment = GetAlignment("centered");
    relief = GetRelief("sunken");
    // The last row but one, since the empty row ends the table: the plot title starts as the
    // widget's path.
    SetKindOption(TableSize(plot_options) - 2, path);
    SetClass(classList);
}

int PlotWidget::Create(int argc, const char* argv[]) {
    // Runs before the FLTK side exists, so SetTableOption only stores the texts; the loop below
    // applies them.
    if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
    make_(this, x, y, width, height, GetLabel());
    Fl_XYPlotBase* plot = Fltk();
    // The plot is looked up again after its making and may be absent, in which case creation
    // fails.
    if (!plot || IsDestroyed()) return 0;
    for (int i = 0; *plot_options[i].names; ++i) {
        if (!plot_options[i].apply) continue;
        // A copy, so the text stays valid even if applying it changes the stored one.
        std::string text(StoredText(i));
        plot_options[i].apply(*plot, text.c_str());
    }
    std::string variable(GetVariable());
    // Comes after the options, so that points made from the variable already get the configured
    // line style and automatic labels.
    SyncVariable("value", variable.c_str());
    // Reading the variable can run traces, and these may destroy the widget, so it is checked
    // before the plot is used again.
    if (IsDestroyed() || !Fltk()) return 0;
    plot->callback(WidgetCallback, this);
    if (plot->visible()) plot->redraw();
    return 1;
}

int PlotWidget::SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) {
    // The base class stores the text first; what follows only adds the effects that need the plot.
    int r = WidgetKind::SetTableOption(table, entry, name, value);
    Fl_XYPlotBase* plot = Fltk();
    // The row numbers below mean something only for this class's own table, and a call without a
    // value changes nothing.
    if (table.names != OptionNames() || !value || !plot) return r;
    switch (entry) {
        case kValueRow: {
            // The value name tells which point takes the value, in the form SetValue reads, such
            // as "data(1,2)".
            std::string valueName(GetValueName());
            if (plot->SetValue(valueName.c_str(), value)) plot->redraw();
            break;
        }
        case kPageXRow:
            // Answers at once with the pixel counted from the page's left edge: 5 in a range of 0
            // to 10 on a page 280 wide gives "140 ". The blank keeps it apart from a following
            // pagey answer in the same result.
            Tcl_AppendResult(GetInterp(), FormatText("%d ", plot->Xord(FiniteNumber(value)) - plot->PageXOrigin()).c_str(),
                             nullptr);
            break;
        case kPageYRow:
            // Counted from the page's top edge, so larger values give smaller numbers.
            Tcl_AppendResult(GetInterp(), FormatText("%d ", plot->Yord(FiniteNumber(value)) - plot->PageYOrigin()).c_str(),
                             nullptr);
            break;
        default:
            break;
    }
    return r;
}

const char* PlotWidget::GetTableOption(const OptionTable& table, int entry, const char* name) {
    Fl_XYPlotBase* plot = Fltk();
    if (table.names == OptionNames() && plot && (entry == kPageXRow || entry == kPageYRow)) {
        // Reckoned afresh from the stored number, so the answer follows later changes of range and
        // size.
        double v = FiniteNumber(StoredText(entry));
        int d = entry == kPageXRow ? plot->Xord(v) - plot->PageXOrigin() : plot->Yord(v) - plot->PageYOrigin();
        return ResultBuffer().Set("%d", d);
    }
    return WidgetKind::GetTableOption(table, entry, name);
}

int PlotWidget::SyncVariable(const char*, const char* variable) {
    // Without a variable there is nothing to read and the answer is 0; the other paths answer 1.
    if (!variable || !*variable) return 0;
    Fl_XYPlotBase* plot = Fltk();
    if (!plot) return 1;
    Tcl_Interp* interp = GetInterp();
    // The evaluations and variable reads below can run script code that destroys this widget.
    Dispatch guard(this);
    // The element names, sorted; every name is passed as a word of its own.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    Tcl_Obj* names = nullptr;
    // Built as separate words and run without parsing, so a variable name with blanks or brackets
    // is taken literally.
    Tcl_Obj* words[3] = {Tcl_NewStringObj("::array", -1), Tcl_NewStringObj("names", -1),
                         Tcl_NewStringObj(variable, -1)};
    // Tcl needs the caller to hold a reference to each word during the evaluation; the matching
    // releases follow below.
    for (Tcl_Obj* w : words) Tcl_IncrRefCount(w);
    if (Tcl_EvalObjv(interp, 3, words, TCL_EVAL_GLOBAL) == TCL_OK) {
        // The result is the list of names. The reference taken next keeps it alive when the second
        // evaluation replaces the interpreter's result.
        Tcl_Obj* sort[2] = {Tcl_NewStringObj("::lsort", -1), Tcl_GetObjResult(interp)};
        for (Tcl_Obj* w : sort) Tcl_IncrRefCount(w);
        if (Tcl_EvalObjv(interp, 2, sort, TCL_EVAL_GLOBAL) == TCL_OK) {
            names = Tcl_GetObjResult(interp);
            // Held until the loop below is done, because restoring the interpreter drops the
            // result.
            Tcl_IncrRefCount(names);
        }
        for (Tcl_Obj* w : sort) Tcl_DecrRefCount(w);
    }
    for (Tcl_Obj* w : words) Tcl_DecrRefCount(w);
    Tcl_RestoreInterpState(interp, saved);
    if (!names) return 1;
    int count = 0;
    Tcl_Obj** elements = nullptr;
    if (Tcl_ListObjGetElements(nullptr, names, &count, &elements) == TCL_OK) {
        // Checked before each element, since reading the one before may have run a trace that
        // ended the widget or its plot. lsort orders names as text, so "10,1" comes before "2,1",
        // and new points are stored and joined in that order.
        for (int i = 0; i < count && guard.Alive() && Fltk(); ++i) {
            const char* element = Tcl_GetString(elements[i]);
            const char* value = Tcl_GetVar2(interp, variable, element, TCL_GLOBAL_ONLY);
            // An element can be gone by the time it is read; it is passed over.
            if (!value) continue;
            std::string text(value);
            // Puts the name back together in the form SetValue takes apart: variable "data" and
            // element "1,2,red" give "data(1,2,red)".
            std::string name = std::string(variable) + "(" + element + ")";
            Fltk()->SetValue(name.c_str(), text.c_str());
        }
    }
    // Released only now, because the element array belongs to this list.
    Tcl_DecrRefCount(names);
    // The plot is fetched again, as it may have gone during the loop. One redraw serves all
    // elements.
    if (Fl_XYPlotBase* p = Fltk()) p->redraw();
    return 1;
}

XYPlotWidget::XYPlotWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : PlotWidget(interp, registry, path, "XYPlot",
                 [](WidgetBase* o, int x, int y, int w, int h, const char* l) -> Fl_XYPlotBase* {
                     // The only part that differs by plot kind: PlotWidget keeps this function and
                     // calls it from Create, with itself as the owner.
                     return new Fl_XYPlot(o, x, y, w, h, l);
                 }) {}

int XYPlotCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<XYPlotWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
