// The Lcd command: a short text drawn as the bars of a segment display, one
// character to a cell of a row of equal cells, over an optional dotted grid.
// Digits, the 26 letters (either case) and the minus sign have patterns of
// fourteen segments; a full stop is a decimal point in a cell of its own;
// every other character is a bottom bar.
#pragma once
#include <FL/Fl_Widget.H>

#include <string>

#include "core/commands.h"
#include "core/wrapper.h"
#include "widgets/widgetkind.h"

namespace brennic {

// The FLTK side; this class uses FLTK only, never Tcl. Setters answer
// non-zero when the value changed.
class SevenSeg : public Fl_Widget {
public:
    SevenSeg(int x, int y, int w, int h, const char* label = nullptr);

    void resize(int x, int y, int w, int h) override;

    int value(const char* text);
    const char* value() const { return text_.c_str(); }
    int foreground(Fl_Color c);
    Fl_Color foreground() const { return foreground_; }
    int dp(int flag);
    int dp() const { return dp_; }
    // Widths below 2 become 2.
    int bar_width(int width);
    int bar_width() const { return barWidth_; }
    int Positions(int count);
    int Positions() const { return positions_; }
    int grid(int flag);
    int grid() const { return grid_; }
    int grid_color(Fl_Color c);
    Fl_Color grid_color() const { return gridColor_; }
    int DigitWidth() const { return digitWidth_; }
    void SetDigitAlignment(Fl_Align a) { alignment_ = a; }
    Fl_Align GetDigitAlignment() const { return alignment_; }
    bool IsLeft() const { return (alignment_ & FL_ALIGN_LEFT) != 0; }
    bool IsRight() const { return (alignment_ & FL_ALIGN_RIGHT) != 0; }

    // The segment pattern of a character: 0 for the full stop, which is a
    // decimal point.
    static int Pattern(unsigned char c);
    // The cells the text takes (one per character) and the first one.
    int CharacterCount() const;
    int FirstPosition() const;

protected:
    void draw() override;

private:
    void DrawCharacter(int position, unsigned char c);

    Fl_Color foreground_ = FL_RED;
    int dp_ = 0;
    int barWidth_ = 1;
    int positions_ = 0;
    Fl_Align alignment_ = FL_ALIGN_RIGHT;
    int digitWidth_ = 0;
    std::string text_;
    int grid_ = 1;
    Fl_Color gridColor_;
};

using LcdSide = WidgetWrapper<SevenSeg>;

// Class list "Lcd,SevenSeg", 140 x 40; no callback.
class LcdWidget : public WidgetKind<LcdSide> {
public:
    LcdWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
};

}  // namespace brennic
