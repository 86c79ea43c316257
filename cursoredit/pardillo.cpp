// pardillo: draws colour cursors of 32 x 32 cells with a hot spot and saves
// them as the cursor files the package's Cursor command loads.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <cstdio>
#include <cstdlib>
#include <string>

// X11's headers name a protocol constant CursorShape.
#undef CursorShape
#include "cursoredit/cursorgrid.h"
#include "fltk-additions/cursorshape.h"

using brennic::CursorGrid;
using brennic::CursorShape;

namespace {

const char* const kVersion = "1.0";

CursorGrid grid;
CursorShape editorShape;  // the outline and fill colours being drawn with
CursorShape testShape;    // the cursor shown over the test box
std::string fileName;

// Colour chooser values, as the chooser last left them.
unsigned char outlineRGB[3] = {0, 0, 0};
unsigned char fillRGB[3] = {255, 255, 255};

Fl_Double_Window* mainWindow;
Fl_Widget* gridWidget;
Fl_Box* relativeBox;
Fl_Box* absoluteBox;
Fl_Box* statusLine;
Fl_Button* outlineButton;
Fl_Button* fillButton;

// The value each mouse button paints: left fill, middle outline, right clear.
int PaintValue(int button) {
    switch (button) {
        case FL_LEFT_MOUSE:
            return 1;
        case FL_MIDDLE_MOUSE:
            return 2;
        default:
            return 0;
    }
}

void Redraw() { gridWidget->redraw(); }

// andRows marks the clear cells and xorRows the fill cells; an outline cell has neither bit.
// FileText writes the same pairing. Both arrays need room for kSize rows.
void BuildMasks(unsigned int* andRows, unsigned int* xorRows) {
    for (int y = 0; y < CursorGrid::kSize; ++y) {
        andRows[y] = grid.Mask(y, 0);
        xorRows[y] = grid.Mask(y, 1);
    }
}

// ---- The grid -----------------------------------------------------------------

class GridWidget : public Fl_Widget {
public:
    GridWidget(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) { box(FL_UP_FRAME); }

    // Paints the whole picture from the grid each time. Cells hold values and not colours, so a
    // new outline or fill colour shows on the next redraw without touching the grid.
    void draw() override {
        draw_box();
        for (int cx = 0; cx < CursorGrid::kSize; ++cx) {
            for (int cy = 0; cy < CursorGrid::kSize; ++cy) {
                int px = x() + CursorGrid::kCell * cx;
                int py = y() + CursorGrid::kCell * cy;
                int v = grid.At(cx, cy);
                fl_color(v == 0 ? FL_BACKGROUND_COLOR : v == 1 ? editorShape.fillColor() : editorShape.outlineColor());
                fl_rectf(px + 1, py + 1, 7, 7);
                fl_color(static_cast<Fl_Color>(45));
                fl_line(px, py + 8, px, py, px + 8, py);
                if (cx == grid.HotX() && cy == grid.HotY()) {
                    fl_color(FL_RED);
                    fl_line(px + 1, py + 1, px + 6, py + 6);
                    fl_line(px + 6, py + 1, px + 1, py + 6);
                }
            }
        }
        fl_color(static_cast<Fl_Color>(45));
        fl_line(x(), y() + h(), x() + w(), y() + h(), x() + w(), y());
    }

    // A press fixes the value in value_, and the drag events that follow go on painting it, so a
    // stroke keeps one value whatever cells it crosses. A press on a cell that already holds the
    // button's value opens the region menu instead: a left press on a 0 cell paints 1, a second
    // one there brings up the menu.
    int handle(int event) override {
        // The widget is 257 pixels wide for 32 cells of 8, so its last pixel, offset 256, gives
        // cell 32, which OnGrid turns down.
        int cx = CursorGrid::CellOf(Fl::event_x() - x());
        int cy = CursorGrid::CellOf(Fl::event_y() - y());
        bool on = CursorGrid::OnGrid(cx, cy);
        switch (event) {
            case FL_PUSH:
                value_ = PaintValue(Fl::event_button());
                if (on && grid.At(cx, cy) == value_) {
                    Popup(cx, cy);
                    return 1;
                }
                Paint(on, cx, cy);
                return 1;
            case FL_DRAG:
                // FLTK goes on sending drags to the widget that took the press, also from outside
                // it, so on can be false here.
                Paint(on, cx, cy);
                return 1;
            // FLTK sends the move and leave events only to a widget that answered the enter event
            // with 1.
            case FL_ENTER:
            case FL_MOVE:
                ShowPosition(on, cx, cy);
                return 1;
            case FL_LEAVE:
                relativeBox->copy_label("");
                absoluteBox->copy_label("");
                statusLine->copy_label("");
                return 1;
            default:
                return 1;
        }
    }

private:
    void Paint(bool on, int cx, int cy) {
        if (!on) return;
        // A drag reports many positions within one cell; this test keeps them from redrawing the
        // whole grid over and over.
        if (grid.At(cx, cy) != value_) {
            grid.Set(cx, cy, value_);
            Redraw();
        }
        if (Fl::event_state() & FL_SHIFT) {
            grid.SetHot(cx, cy);
            Redraw();
        }
    }

    void Popup(int cx, int cy) {
        static const Fl_Menu_Item items[] = {
            {"Fill", 0, nullptr, reinterpret_cast<void*>(CursorGrid::kFill), 0, 0, 0, 0, 0},
            {"Invert", 0, nullptr, reinterpret_cast<void*>(CursorGrid::kInvert), 0, 0, 0, 0, 0},
            {"Clear", 0, nullptr, reinterpret_cast<void*>(CursorGrid::kClear), 0, 0, 0, 0, 0},
            {nullptr, 0, nullptr, nullptr, 0, 0, 0, 0, 0},
        };
        // popup runs until a choice or a dismissal, which gives null. cx and cy come from the
        // press, so the operation applies to that cell wherever the mouse ended up.
        const Fl_Menu_Item* choice = items->popup(Fl::event_x(), Fl::event_y());
        if (!choice) return;
        long operation = reinterpret_cast<long>(choice->user_data());
        grid.Apply(static_cast<CursorGrid::Region>(operation), cx, cy);
        Redraw();
    }

    void ShowPosition(bool on, int cx, int cy) {
        char text[32];
        // With the hot spot at 3,5 the cell 10,4 shows as 7,-1. Two ints of at most 11 characters,
        // a comma and the end mark fit in text.
        snprintf(text, sizeof text, "%d,%d", cx - grid.HotX(), cy - grid.HotY());
        // copy_label and not label: FLTK's label keeps only the pointer, and text is gone when
        // this returns.
        relativeBox->copy_label(text);
        snprintf(text, sizeof text, "%d,%d", cx, cy);
        absoluteBox->copy_label(text);
        statusLine->copy_label(on ? grid.Hint(cx, cy) : "");
    }

    int value_ = 0;
};

// ---- The test box -------------------------------------------------------------

class TestBox : public Fl_Box {
public:
    TestBox(int x, int y, int w, int h, const char* label) : Fl_Box(x, y, w, h, label) {}

    // The masks are built on entering, so edits made since the last visit show up. Answering 1 to
    // the enter event is what brings the leave event, where the window gets its normal pointer
    // back.
    int handle(int event) override {
        if (event == FL_ENTER) {
            unsigned int andRows[CursorGrid::kSize], xorRows[CursorGrid::kSize];
            BuildMasks(andRows, xorRows);
            // The colours being drawn with now, not those of the first try.
            testShape.shape(grid.HotX(), grid.HotY(), andRows, xorRows, editorShape.outlineColor(),
                            editorShape.fillColor());
            brennic::ShowCursorShape(&testShape);
        } else if (event == FL_LEAVE) {
            mainWindow->cursor(FL_CURSOR_DEFAULT);
        }
        return 1;
    }
};

// A line of the About box that turns red under the mouse.
class TextBox : public Fl_Box {
public:
    TextBox(int y, const char* text) : Fl_Box(10, y, 280, 20, text) {}

    int handle(int event) override {
        if (event == FL_ENTER) labelcolor(FL_RED);
        if (event == FL_LEAVE) labelcolor(FL_BLACK);
        redraw();
        return 1;
    }
};

// ---- Actions ------------------------------------------------------------------

void ClearCB(Fl_Widget*, void*) {
    grid.Clear();
    Redraw();
}

void InvertCB(Fl_Widget*, void*) {
    grid.Invert();
    Redraw();
}

void SaveCB(Fl_Widget*, void*) {
    const char* chosen = fl_file_chooser("Save Current Cursor to a File", "*.ptr", fileName.c_str());
    if (!chosen) return;
    // The path is copied, since the chooser owns the text it returns, and it is kept even when the
    // open below fails: the next dialog starts from it.
    fileName = chosen;
    FILE* file = fopen(fileName.c_str(), "wb");
    if (!file) {
        fl_alert("Can't write file %s!", fileName.c_str());
        return;
    }
    std::string text = grid.FileText(brennic::CursorNameOf(fileName), editorShape.outlineColor(),
                                     editorShape.fillColor());
    bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose stands first so that it runs even after a short write. Buffered text may be written
    // out only there, so its failure counts as a failed save.
    if (fclose(file) != 0 || !written) fl_alert("Can't write file %s!", fileName.c_str());
}

void LoadCB(Fl_Widget*, void*) {
    const char* chosen = fl_file_chooser("Load a Cursor File", "*.ptr", fileName.c_str());
    if (!chosen) return;
    fileName = chosen;
    FILE* file = fopen(fileName.c_str(), "rb");
    if (!file) {
        fl_alert("Can't read file %s!", fileName.c_str());
        return;
    }
    // The file's colours are read, but the editor keeps its own.
    unsigned int outline = editorShape.outlineColor(), fill = editorShape.fillColor();
    grid.Load(file, &outline, &fill);
    fclose(file);
    Redraw();
}

// rgb, button and outline must belong to the same colour, as the two callbacks below pass them. A
// cancelled chooser changes nothing. rgb keeps the exact values picked, while the editor draws
// with the coarser colour made from them.
void ChooseColour(const char* title, unsigned char* rgb, Fl_Button* button, bool outline) {
    if (!fl_color_chooser(title, rgb[0], rgb[1], rgb[2])) return;
    // fl_color_cube takes steps 0 to 4 for red and blue and 0 to 7 for green, and the division
    // rounds down: 200, 100, 50 becomes 3, 2, 0.
    Fl_Color colour = fl_color_cube(rgb[0] * 4 / 255, rgb[1] * 7 / 255, rgb[2] * 4 / 255);
    button->color(colour);
    button->redraw();
    if (outline)
        editorShape.outlineColor(colour);
    else
        editorShape.fillColor(colour);
    Redraw();
}

void OutlineCB(Fl_Widget*, void*) { ChooseColour("Choose Outline Color", outlineRGB, outlineButton, true); }
void FillCB(Fl_Widget*, void*) { ChooseColour("Choose Fill Color", fillRGB, fillButton, false); }

void About() {
    // Built on the first call and shown again after that; closing the window only hides it.
    static Fl_Double_Window* about = nullptr;
    if (!about) {
        about = new Fl_Double_Window(300, 110, "About Cursor Editor");
        // Static because an FLTK label keeps the pointer it is given.
        static std::string title = std::string("Cursor Editor V ") + kVersion;
        new TextBox(10, title.c_str());
        new TextBox(40, "Colour cursors for the Fltk package");
        new TextBox(70, "by the brennic developers");
        about->end();
    }
    about->show();
}

// data carries the item's number from the menu table below; the numbers there and the cases here
// must match.
void MenuCB(Fl_Widget*, void* data) {
    switch (reinterpret_cast<long>(data)) {
        case 1:
            LoadCB(nullptr, nullptr);
            break;
        case 2:
            SaveCB(nullptr, nullptr);
            break;
        case 3:
            ClearCB(nullptr, nullptr);
            break;
        case 4:
            InvertCB(nullptr, nullptr);
            break;
        case 5:
            exit(0);
        case 6:
            About();
            break;
        default:
            break;
    }
}

// The first null entry ends the File submenu and the second the whole table, so About stands on
// the bar itself. The menu bar uses the array in place, so it must live as long as the bar.
Fl_Menu_Item menu[] = {
    {"&File", FL_ALT + 'f', nullptr, nullptr, FL_SUBMENU, 0, 0, 0, 0},
    {"&Open", FL_ALT + 'o', MenuCB, reinterpret_cast<void*>(1), 0, 0, 0, 0, 0},
    {"&Save", FL_ALT + 's', MenuCB, reinterpret_cast<void*>(2), 0, 0, 0, 0, 0},
    {"&Clear", FL_ALT + 'c', MenuCB, reinterpret_cast<void*>(3), 0, 0, 0, 0, 0},
    {"&Invert", FL_ALT + 'i', MenuCB, reinterpret_cast<void*>(4), FL_MENU_DIVIDER, 0, 0, 0, 0},
    {"&Quit", FL_ALT + 'x', MenuCB, reinterpret_cast<void*>(5), 0, 0, 0, 0, 0},
    {nullptr, 0, nullptr, nullptr, 0, 0, 0, 0, 0},
    {"&About", FL_ALT + 'a', MenuCB, reinterpret_cast<void*>(6), 0, 0, 0, 0, 0},
    {nullptr, 0, nullptr, nullptr, 0, 0, 0, 0, 0},
};

// The button joins the group open at the time, mainWindow here, which then owns it. Label and tip
// are not copied, so they must outlive the button.
Fl_Button* MakeButton(int y, const char* label, const char* tip, Fl_Callback* cb) {
    Fl_Button* b = new Fl_Button(2, y, 58, 20, label);
    b->tooltip(tip);
    b->callback(cb);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    Fl::scheme("plastic");
    // Clear cells are drawn in FL_BACKGROUND_COLOR, so this sets their colour too.
    Fl::background(153, 153, 178);
    // The outline and fill buttons below get the same two colour indexes; change them together.
    editorShape.color(static_cast<Fl_Color>(56), static_cast<Fl_Color>(255));

    static std::string title = std::string("Cursor Editor V ") + kVersion;
    mainWindow = new Fl_Double_Window(330, 300, title.c_str());
    Fl_Menu_Bar* bar = new Fl_Menu_Bar(0, 0, 330, 20);
    bar->menu(menu);
    MakeButton(24, "Load...", "Load a cursor file", LoadCB);
    MakeButton(44, "Save...", "Save a cursor file", SaveCB);
    MakeButton(64, "Invert", "Invert the cursor pattern", InvertCB);
    MakeButton(84, "Clear", "Clear the cursor pattern", ClearCB);
    TestBox* test = new TestBox(2, 124, 58, 60, "Test");
    test->labelsize(10);
    test->box(FL_THIN_DOWN_BOX);
    test->align(FL_ALIGN_TOP);
    test->tooltip("Displays current cursor pattern when mouse is inside widget");
    relativeBox = new Fl_Box(2, 190, 58, 20);
    relativeBox->box(FL_DOWN_BOX);
    relativeBox->tooltip("Mouse location relative to the hot spot");
    absoluteBox = new Fl_Box(2, 220, 58, 20);
    absoluteBox->box(FL_DOWN_BOX);
    absoluteBox->tooltip("Absolute mouse location in cursor area");
    outlineButton = new Fl_Button(2, 250, 29, 20);
    outlineButton->color(static_cast<Fl_Color>(56));
    outlineButton->tooltip("Click to set the outline color");
    outlineButton->callback(OutlineCB);
    fillButton = new Fl_Button(31, 250, 29, 20);
    fillButton->color(static_cast<Fl_Color>(255));
    fillButton->tooltip("Click to set the fill color");
    fillButton->callback(FillCB);
    gridWidget = new GridWidget(64, 22, 257, 257);
    statusLine = new Fl_Box(0, 280, 330, 20);
    statusLine->box(FL_DOWN_BOX);
    statusLine->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT);
    // Closes the group, so that the About window made later is a window of its own and not a child
    // of this one.
    mainWindow->end();
    mainWindow->show(argc, argv);
    return Fl::run();
}
