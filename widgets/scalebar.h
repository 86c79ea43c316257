// The Scalebar command: a scroll bar whose slider can also be stretched and
// shrunk. Besides the scroll bar's own handling (arrows, paging, dragging
// the slider), a long enough slider has a handle at each end; dragging one
// changes how many lines the slider covers while the other end stays.
#pragma once
#include <FL/Fl_Scrollbar.H>

#include "core/commands.h"

namespace brennic {

// The FLTK side, counting in whole lines (FLTK only, no Tcl).
class Fl_Scalebar : public Fl_Scrollbar {
public:
    // What the last press hit.
    enum State { NOTHING, FIRST_ARROW, SECOND_ARROW, SCROLLING, FIRST_HANDLE, SECOND_HANDLE };

    Fl_Scalebar(int x, int y, int w, int h, const char* label = nullptr);

    int handle(int event) override;

    // The position truncated to an integer (held to the range of an int).
    using Fl_Scrollbar::value;
    int value() const;
    // Position, size in lines, first line and number of lines. The slider
    // gets `extra` lines more, so that it is never shorter than three
    // thicknesses while the bar has room for that; the range grows to hold
    // the slider. Answers FLTK's value(pos).
    int scrollvalue(int pos, int size, int first, int total);
    int value(int pos, int size, int first, int total) { return scrollvalue(pos, size, first, total); }
    // The lines the slider covers, and the lines added to it.
    int slider_size_i() const { return size_; }
    int extra_lines() const { return extra_; }
    State state() const { return state_; }

    void drawSlider(int x, int y, int w, int h);
    void drawSliderBg(int x, int y, int w, int h);

protected:
    void draw() override;

private:
    // The slider's box: slider(), else the widget's box as a raised box.
    Fl_Boxtype SliderBox() const;
    void DrawArrows(int x, int y, int w, int h);

    State state_ = NOTHING;
    int size_ = 1;
    int extra_ = 0;
    // The press that grabbed a handle: pointer position, value, size, and
    // the track length it was measured on.
    int pressPosition_ = 0;
    int pressValue_ = 0;
    int pressSize_ = 0;
    int pressTrack_ = 0;
};

}  // namespace brennic
