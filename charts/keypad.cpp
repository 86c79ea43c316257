// The Keypad command: keys, key maps, layout, options and the key
// subcommands.
#include "charts/keypad.h"

#include <FL/Fl.H>
#include <FL/fl_utf8.h>

#include <cstdlib>
#include <cstring>

#include "core/brennic.h"
#include "core/message.h"
#include "events/values.h"
#include "widgets/input.h"

namespace brennic {

namespace {

// Row by row, five labels each. Row 3 of the normal map holds "0 ()\"" and
// "# ~!|"; "@@" is one at sign to FLTK's label drawing but two steps of the
// multi-tap cycle.
const char* const key_maps[4][kKeypadRows][kKeypadColumns] = {
    {{"Tab", "1 ./:", "2 ABC", "3 DEF", "Back"},
     {"Fn", "4 GHI", "5 JKL", "6 MNO", "Space"},
     {"Clear", "7 PQR", "8 TUV", "9 WXYZ", "Shift"},
     {"Alt", "* @@;&", "0 ()\"", "# ~!|", "Enter"}},
    {{"BackTab", "1 ./:", "2 abc", "3 def", "Back"},
     {"Fn", "4 ghi", "5 jkl", "6 mno", "Space"},
     {"Clear", "7 pqr", "8 tuv", "9 wxyz", "Shift"},
     {"Alt", "* +-_", "0 ={}", "# <>?", "Enter"}},
    {{"Tab", "F1", "F2", "F3", "Back"},
     {"Fn", "F4", "F5", "F6", "Space"},
     {"Clear", "F7", "F8", "F9", "Shift"},
     {"Alt", "F10", "F11", "F12", "Enter"}},
    {{"BackTab", "f1", "f2", "f3", "Back"},
     {"Fn", "f4", "f5", "f6", "Space"},
     {"Clear", "f7", "f8", "f9", "Shift"},
     {"Alt", "f10", "f11", "f12", "Enter"}},
};

// The position in this list is the code KeypadSpecialKey returns, so reordering the names changes
// the codes. The empty text ends the search.
const char* const key_names[] = {"Back", "Space", "Shift", "Enter", "Tab", "Fn", "Clear", "Alt", ""};

// Column weights in halves: 1, 1, 1, 1, 1.5 (5.5 in all).
constexpr int kColumnHalves[kKeypadColumns] = {2, 2, 2, 2, 3};
// The sum of the column weights, 2 + 2 + 2 + 2 + 3; it has to change with them or the last column
// takes up the difference.
constexpr int kTotalHalves = 11;

}  // namespace

// A position outside the maps gives an empty text rather than null, so KeySymbol can build a
// string from any answer.
const char* KeypadMapLabel(int map, int row, int column) {
    if (map < 0 || map > 3 || row < 0 || row >= kKeypadRows || column < 0 || column >= kKeypadColumns) return "";
    return key_maps[map][row][column];
}

// Only a whole label matches, ignoring case: "back" gives 0, while "2 ABC" and "F1" are character
// keys. BackTab is absent from the name list and shares the code of Tab, because both are labels
// of the same key.
int KeypadSpecialKey(const char* label) {
    if (!label) return kCharacterKey;
    if (TextEqualsNoCase(label, "BackTab")) return kTab;
    for (int i = 0; *key_names[i]; ++i)
        if (TextEqualsNoCase(label, key_names[i])) return i;
    return kCharacterKey;
}

// Splits by UTF-8 character, so a letter of several bytes is one tap step. "2 ABC" gives five
// entries: 2, the space, A, B and C.
std::vector<std::string> KeypadCharacters(const std::string& text) {
    std::vector<std::string> out;
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end) {
        int len = fl_utf8len1(*p);
        // A sequence cut off by the end of the text is taken one byte at a time, so the copy stays
        // inside the text and the loop still advances.
        if (len < 1 || p + len > end) len = 1;
        out.emplace_back(p, static_cast<size_t>(len));
        p += len;
    }
    return out;
}

// Gives the character index for the next tap on a key. With a mode set, the index stays where it
// is, or returns to 0 when the text has become too short for it.
int NextTapIndex(int index, int count, int mode) {
    if (count <= 0) return 0;
    if (mode) return index < count ? index : 0;
    int next = (index + 1) % count;
    // Index 1 is the space between the main character and the others, so it is skipped: for "2
    // ABC" the cycle is 0, 2, 3, 4, 0. A text of two characters, such as "F1", has no such gap and
    // alternates between 0 and 1.
    if (next == 1 && count > 2) next = 2;
    return next;
}

// ---- A key --------------------------------------------------------------------

KeypadKey::KeypadKey(int x, int y, int w, int h, const char* label)
    : Fl_Button(x, y, w, h),
      textColor_(GetColor("black")),
      buttonColor_(GetColor("gray")),
      selectionColor_(GetColor("yellow")),
      highlight_(GetColor("orangered3")),
      highlightBackground_(GetColor("white")) {
    // The base was built without a label, so that the label can point at the key's own copy of the
    // text.
    KeyName(label);
    labelcolor(textColor_);
    color(buttonColor_);
    selection_color(selectionColor_);
}

// FLTK keeps the label pointer without copying the characters. The text is therefore held in text_
// and the pointer set again after each change, as the assignment may move the buffer. The tap
// index is left alone.
void KeypadKey::KeyName(const char* text) {
    text_ = text ? text : "";
    label(text_.c_str());
    redraw();
}

std::string KeypadKey::Character() const {
    std::vector<std::string> chars = KeypadCharacters(text_);
    if (chars.empty()) return "";
    // The index may be left over from a longer label. With index 4 from "2 ABC" and the text now
    // "F1", the first character is used.
    return chars[static_cast<size_t>(index_ >= 0 && index_ < static_cast<int>(chars.size()) ? index_ : 0)];
}

// Moves to the next tap character in place; Character then reads it.
KeypadKey& KeypadKey::operator++() {
    index_ = NextTapIndex(index_, static_cast<int>(KeypadCharacters(text_).size()), mode_);
    return *this;
}

// The flag is kept besides the colour because handle needs it to choose the right colour when the
// pointer enters or leaves.
void KeypadKey::Select(int flag) {
    selected_ = flag;
    color(flag ? selectionColor_ : buttonColor_);
    redraw();
}

void KeypadKey::Tip(const std::string& text) {
    // FLTK keeps the pointer only.
    tip_ = text;
    // A null pointer removes the tooltip, so a key without a tip does not show an empty one.
    tooltip(tip_.empty() ? nullptr : tip_.c_str());
}

// Adds hover colours to the normal button behaviour. A selected key keeps its selection colour as
// background and only its text is highlighted.
int KeypadKey::handle(int event) {
    switch (event) {
        case FL_ENTER:
            labelcolor(highlight_);
            color(selected_ ? selectionColor_ : highlightBackground_);
            redraw();
            Fl_Button::handle(event);
            // Returning 1 tells FLTK that the key accepts the pointer, which it needs in order to
            // receive the matching leave event.
            return 1;
        case FL_LEAVE:
            labelcolor(textColor_);
            color(selected_ ? selectionColor_ : buttonColor_);
            redraw();
            Fl_Button::handle(event);
            return 1;
        default:
            return Fl_Button::handle(event);
    }
}

// ---- The keypad -----------------------------------------------------------------

Keypad::Keypad(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : GroupBase(owner, x, y, w, h, label) {
    // A new FLTK group stays current and adopts the widgets created next. It is closed here, and
    // ConstructInputWidget opens it again for the keypad's own children.
    end();
    SetPadding(2, 2);
    resizable(this);
}

Keypad::~Keypad() {
    // The history outlives the keypad only through its file.
    if (filesAllowed_) SaveHistory();
}

// Creates the two text lines, if they are shown, and then the keys. labelHeight_ must be set
// beforehand, and inputHeight_ must be settled before the key loop because ButtonY and
// ButtonHeight read it.
void Keypad::ConstructInputWidget() {
    begin();
    int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), pady = GetPadY();
    if (display_) {
        labelBox_ = new Fl_Box(cx, cy, cw, labelHeight_);
        // The text lives in a member because the box keeps only a pointer to it.
        labelText_ = "Enter Data...";
        labelBox_->label(labelText_.c_str());
        labelBox_->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
        labelBox_->labelsize(labelsize());
        displayBox_ = new Fl_Box(cx, cy + labelHeight_ + pady, cw, labelHeight_);
        displayBox_->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
        displayBox_->color(255);
        displayBox_->box(FL_DOWN_BOX);
        displayBox_->labelsize(labelsize());
        // Both lines and a padding below each: a label height of 40 with padding 2 gives 84 pixels
        // above the keys.
        inputHeight_ = 2 * labelHeight_ + 2 * pady;
    } else {
        inputHeight_ = 0;
    }
    for (int row = 0; row < kKeypadRows; ++row) {
        for (int column = 0; column < kKeypadColumns; ++column) {
            // The open group becomes the parent and deletes the key with itself; keys_ only refers
            // to it.
            auto* key = new KeypadKey(ButtonX(row, column), ButtonY(row, column), ButtonWidth(row, column),
                                      ButtonHeight(), KeySymbol(row, column).c_str());
            // The code packs the grid position: row 2, column 3 becomes 2 * 5 + 3 = 13. The button
            // subcommands divide it back into row and column.
            key->KeyCode(row * kKeypadColumns + column);
            key->callback(button_callback, this);
            keys_[row][column] = key;
        }
    }
    end();
    // These calls find keys by label, so they have to follow the loop that creates and labels
    // them. Tab starts active only if there is history to go through.
    EnableButton("Back", 0);
    EnableButton("Clear", 0);
    EnableButton("Tab", HistoryLength() > 0);
}

// Gives null outside the grid, so positions typed by a script can be passed in unchecked.
KeypadKey* Keypad::Key(int row, int column) const {
    if (row < 0 || row >= kKeypadRows || column < 0 || column >= kKeypadColumns) return nullptr;
    return keys_[row][column];
}

// Compares with the label shown at the moment, ignoring case, so a key answers to a different name
// once the map changes. The first match in row order wins. On failure the result is -1 and row and
// column keep their values.
int Keypad::FindButton(const char* name, int& row, int& column) const {
    for (int r = 0; r < kKeypadRows; ++r)
        for (int c = 0; c < kKeypadColumns; ++c)
            if (keys_[r][c] && name && TextEqualsNoCase(keys_[r][c]->KeyName(), name)) {
                row = r;
                column = c;
                return keys_[r][c]->KeyCode();
            }
    return -1;
}

// Accepts a label or a "row,column" pair counted from 0: "2,3" is the key that shows "9 WXYZ" in
// the normal map. Three or more words match nothing, and a label containing a comma can be reached
// only by its position.
KeypadKey* Keypad::GetButton(const char* name) const {
    std::vector<std::string> words;
    std::string text(name ? name : "");
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        // Empty words are kept, so the number of words is the number of commas plus one.
        words.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (words.size() == 1) {
        int row = 0, column = 0;
        return FindButton(text.c_str(), row, column) >= 0 ? Key(row, column) : nullptr;
    }
    if (words.size() == 2) return Key(IntegerValue(words[0].c_str()), IntegerValue(words[1].c_str()));
    return nullptr;
}

// A name that no key shows at present is ignored. An inactive key is drawn dimmed and gets no
// clicks.
void Keypad::EnableButton(const char* name, int flag) {
    int row = 0, column = 0;
    if (FindButton(name, row, column) < 0) return;
    KeypadKey* key = Key(row, column);
    if (flag)
        key->activate();
    else
        key->deactivate();
}

void Keypad::EnableButtons(int flag) {
    ForEachKey([flag](KeypadKey& k) {
        if (flag)
            k.activate();
        else
            k.deactivate();
    });
}

// The weight is in halves, so the wide last column answers 3 for 1.5; a column outside the grid
// answers 0.
int Keypad::ButtonWeight(int column) const {
    return (column >= 0 && column < kKeypadColumns) ? kColumnHalves[column] : 0;
}

int Keypad::ButtonWidth(int, int column) {
    int cw = ClientWidth();
    int unit = cw * 2 / kTotalHalves;  // cw / 5.5, truncated
    // The last column takes what the others leave, including the rounding remainder, so each row
    // fills the width exactly. With 456 pixels the unit is 912 / 11 = 82 and the last key gets 456
    // - 328 = 128.
    if (column == kKeypadColumns - 1) return cw - 4 * unit;
    return unit;
}

// Adds up the widths to the left, so keys touch without gaps and follow any change made in
// ButtonWidth.
int Keypad::ButtonX(int row, int column) {
    int x = ClientX();
    for (int c = 0; c < column; ++c) x += ButtonWidth(row, c);
    return x;
}

// The division drops the remainder, which stays free below the last row. A client height of 296
// with 84 for the text lines gives 212 / 4 = 53 for each key.
int Keypad::ButtonHeight() {
    int ch = ClientHeight();
    return display_ ? (ch - inputHeight_) / kKeypadRows : ch / kKeypadRows;
}

int Keypad::ButtonY(int row, int) { return ClientY() + inputHeight_ + row * ButtonHeight(); }

void Keypad::resize(int x, int y, int w, int h) {
    // The base takes the new size first, because the client area and the key positions below are
    // measured from it.
    GroupBase::resize(x, y, w, h);
    // A zero size comes from Hidden. It must not replace the saved size, which is needed to show
    // the keypad again, and there is no room to lay out children.
    if (w && h) {
        savedW_ = w;
        savedH_ = h;
        int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), pady = GetPadY();
        if (display_ && labelBox_ && displayBox_) {
            labelBox_->resize(cx, cy, cw, labelHeight_);
            displayBox_->resize(cx, cy + labelBox_->h() + pady, cw, labelBox_->h());
        }
        for (int row = 0; row < kKeypadRows; ++row)
            for (int column = 0; column < kKeypadColumns; ++column)
                if (KeypadKey* key = keys_[row][column])
                    key->resize(ButtonX(row, column), ButtonY(row, column), ButtonWidth(row, column), ButtonHeight());
    }
    // When the keypad moves or shrinks, the area it uncovers belongs to the parent, which has to
    // paint it.
    if (parent()) parent()->redraw();
}

// Hiding shrinks the keypad to nothing at its position and hides its children; showing goes back
// to the saved size first and then shows them.
void Keypad::Hidden(int flag) {
    hidden_ = flag;
    if (flag) {
        // Hiding twice would otherwise save the zero size and leave nothing to return to.
        if (w() && h()) {
            savedW_ = w();
            savedH_ = h();
        }
        resize(x(), y(), 0, 0);
        for (int i = 0; i < children(); ++i) child(i)->hide();
        hide();
    } else {
        resize(x(), y(), savedW_, savedH_);
        for (int i = 0; i < children(); ++i) {
            Fl_Widget* c = child(i);
            // The two text lines stay hidden if the display is switched off, even though the
            // keypad comes back.
            if ((c == labelBox_ || c == displayBox_) && !display_) continue;
            c->show();
        }
        show();
    }
}

// This setter and the ones down to ButtonRelief work on the whole set of keys, so they replace a
// look given earlier to a single key by the button subcommand.
void Keypad::ButtonTextColor(Fl_Color c) {
    ForEachKey([c](KeypadKey& k) { k.TextColor(c); });
}
void Keypad::ButtonColor(Fl_Color c) {
    ForEachKey([c](KeypadKey& k) { k.ButtonColor(c); });
}
void Keypad::ButtonSelectionColor(Fl_Color c) {
    ForEachKey([c](KeypadKey& k) { k.SelectionColor(c); });
}
void Keypad::ButtonFont(Fl_Font f) {
    ForEachKey([f](KeypadKey& k) { k.labelfont(f); });
}
void Keypad::ButtonFontSize(int size) {
    ForEachKey([size](KeypadKey& k) { k.labelsize(size); });
}
void Keypad::ButtonFontStyle(Fl_Labeltype t) {
    ForEachKey([t](KeypadKey& k) { k.labeltype(t); });
}
void Keypad::ButtonRelief(Fl_Boxtype b) {
    ForEachKey([b](KeypadKey& k) { k.box(b); });
}

std::string Keypad::KeySymbol(int row, int column) {
    // The function layer takes precedence over the alternate one, and only programmable keys have
    // alternate texts. During construction the key does not exist yet, so the lookup gives null
    // and the map label is used.
    if (alt_ && !fn_ && IsProgrammableKey(row, column))
        if (KeypadKey* key = Key(row, column)) return key->AltString(shift_);
    int map = fn_ ? (shift_ ? kFunctionShiftMap : kFunctionMap) : (shift_ ? kShiftMap : kNormalMap);
    return KeypadMapLabel(map, row, column);
}

// Rewrites the labels from the current shift, alternate and function flags. A label set through
// the button subcommand is replaced here.
void Keypad::DisplayKeySymbols() {
    for (int row = 0; row < kKeypadRows; ++row)
        for (int column = 0; column < kKeypadColumns; ++column)
            if (KeypadKey* key = keys_[row][column]) {
                key->KeyName(KeySymbol(row, column).c_str());
                // The tip shows the command behind a programmable key in the function layer; in
                // the other layers an empty string removes it.
                key->Tip(fn_ && IsProgrammableKey(row, column) ? key->Command(shift_) : std::string());
            }
    redraw();
}

void Keypad::Shift(int flag) {
    // Without a change the labels are left alone, which also preserves texts given to single keys.
    // The same holds for AltShift and FnShift.
    if (flag == shift_) return;
    shift_ = flag;
    DisplayKeySymbols();
}
void Keypad::AltShift(int flag) {
    if (flag == alt_) return;
    alt_ = flag;
    DisplayKeySymbols();
}
// The other two flags keep their values, so leaving the function layer brings back the shift or
// alternate labels that were in force before.
void Keypad::FnShift(int flag) {
    if (flag == fn_) return;
    fn_ = flag;
    DisplayKeySymbols();
}

// Only shows or hides text lines that already exist. If they were not built by
// ConstructInputWidget, just the flag changes.
void Keypad::DisplayInputWidget(int flag) {
    display_ = flag;
    if (labelBox_ && displayBox_) {
        if (flag) {
            labelBox_->show();
            displayBox_->show();
            // The 4 is the padding of 2 below each of the two lines, matching the layout made at
            // construction.
            inputHeight_ = labelBox_->h() + displayBox_->h() + 4;
        } else {
            labelBox_->hide();
            displayBox_->hide();
            inputHeight_ = 0;
        }
        // The size is unchanged, but the keys must be laid out again for the new inputHeight_: at
        // a client height of 296, hiding 84 pixels of text lines raises the key height from 53 to
        // 74.
        resize(x(), y(), w(), h());
    }
}

// The display box itself stores this setting and the text settings that follow. With the display
// off or not built, the setters drop their value and the getters answer a fixed default.
int Keypad::InputType() const { return display_ && displayBox_ ? displayBox_->type() : 0; }
void Keypad::InputType(int type) {
    // FLTK holds a widget type in one byte, hence the narrowing cast.
    if (display_ && displayBox_) displayBox_->type(static_cast<uchar>(type));
}
Fl_Color Keypad::TextColor() const { return display_ && displayBox_ ? displayBox_->labelcolor() : Fl_Color(56); }
void Keypad::TextColor(Fl_Color c) {
    if (display_ && displayBox_) displayBox_->labelcolor(c);
}
Fl_Font Keypad::TextFont() const { return display_ && displayBox_ ? displayBox_->labelfont() : Fl_Font(0); }
void Keypad::TextFont(Fl_Font f) {
    if (display_ && displayBox_) displayBox_->labelfont(f);
}
int Keypad::TextSize() const { return display_ && displayBox_ ? displayBox_->labelsize() : 10; }
void Keypad::TextSize(int size) {
    if (display_ && displayBox_) displayBox_->labelsize(size);
}
Fl_Labeltype Keypad::TextStyle() const {
    return display_ && displayBox_ ? displayBox_->labeltype() : static_cast<Fl_Labeltype>(0);
}
void Keypad::TextStyle(Fl_Labeltype t) {
    if (display_ && displayBox_) displayBox_->labeltype(t);
}
Fl_Color Keypad::TextBackground() const { return display_ && displayBox_ ? displayBox_->color() : Fl_Color(255); }
void Keypad::TextBackground(Fl_Color c) {
    if (display_ && displayBox_) displayBox_->color(c);
}

void Keypad::SetLabelText(const char* text) {
    if (!display_ || !labelBox_) return;
    // The copy is made first and the box then pointed at it again, since the assignment may have
    // moved the characters.
    labelText_ = text ? text : "";
    labelBox_->label(labelText_.c_str());
    labelBox_->redraw();
}
// Aligns the line with the typed text, unlike the neighbouring setters, which change the label
// line above it.
void Keypad::SetJustification(Fl_Align a) {
    if (display_ && displayBox_) displayBox_->align(a);
}
void Keypad::SetLabelFont(Fl_Font f) {
    if (display_ && labelBox_) labelBox_->labelfont(f);
}
void Keypad::SetLabelColor(Fl_Color c) {
    if (display_ && labelBox_) labelBox_->labelcolor(c);
}
void Keypad::SetLabelSize(int s) {
    if (display_ && labelBox_) labelBox_->labelsize(s);
}
void Keypad::SetFontStyle(Fl_Labeltype t) {
    if (display_ && labelBox_) labelBox_->labeltype(t);
}
// Goes through Hidden rather than plain show and hide, so the size is saved and restored as well.
void Keypad::SetWidgetVisible(int flag) { Hidden(!flag); }

// ---- The widget object ----------------------------------------------------------

namespace {

using Side = Keypad;

// Row numbers of keypad_options. A row added to one must be added at the same place in the other,
// or ApplyAtCreation applies the wrong options.
enum {
    kValueRow,
    kDisplayRow,
    kTypeRow,
    kTextColorRow,
    kTextFontRow,
    kTextSizeRow,
    kTextStyleRow,
    kTextBackgroundRow,
    kDelayRow,
    kLastNameRow,
    kLastCodeRow,
    kButtonTextRow,
    kButtonColorRow,
    kButtonSelectionRow,
    kButtonFontRow,
    kButtonFontSizeRow,
    kButtonFontStyleRow,
    kButtonReliefRow,
    kBufferSizeRow,
    kHistoryFileRow,
    kLabelHeightRow,
    kTargetRow,
};

// Each row gives the names, the default text, the setter and the reader. The last key's name and
// code have no setter because they report what the keypad holds. The key appearance rows have no
// reader, as the single keys may differ from one another.
const KindOption<Side> keypad_options[] = {
    {"value,v", "", [](Side& s, const char* t) { s.Value(t); },
     [](Side& s, DynamicString&) { return s.Value(); }},
    {"display", "1", [](Side& s, const char* t) { s.DisplayInputWidget(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.DisplayInputWidget()); }},
    {"type", "single-line", [](Side& s, const char* t) { s.InputType(GetInputType(t)); },
     [](Side& s, DynamicString&) { return GetInputTypeName(s.InputType()); }},
    {"textcolor", "black", [](Side& s, const char* t) { s.TextColor(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.TextColor()); }},
    {"textfont", "helv", [](Side& s, const char* t) { s.TextFont(GetFont(t)); },
     [](Side& s, DynamicString&) { return GetFontName(s.TextFont()); }},
    {"textsize", "16", [](Side& s, const char* t) { s.TextSize(IntegerValue(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.TextSize()); }},
    {"textstyle", "normal", [](Side& s, const char* t) { s.TextStyle(GetFontStyle(t)); },
     [](Side& s, DynamicString&) { return GetFontStyleName(s.TextStyle()); }},
    {"textbackground", "white", [](Side& s, const char* t) { s.TextBackground(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.TextBackground()); }},
    {"delay", "2000", [](Side& s, const char* t) { s.Delay(IntegerValue(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.Delay()); }},
    {"lastkeyname", "", nullptr, [](Side& s, DynamicString&) { return s.LastKeyName(); }},
    {"lastkeycode", "", nullptr, [](Side& s, DynamicString& r) { return r.Set("%d", s.LastKeyCode()); }},
    {"buttontext,keytext,keytextcolor", "black", [](Side& s, const char* t) { s.ButtonTextColor(GetColor(t)); }},
    {"buttoncolor,keycolor", "gray", [](Side& s, const char* t) { s.ButtonColor(GetColor(t)); }},
    {"buttonselectioncolor,keyselectioncolor", "yellow",
     [](Side& s, const char* t) { s.ButtonSelectionColor(GetColor(t)); }},
    {"buttonfont,keyfont", "helv", [](Side& s, const char* t) { s.ButtonFont(GetFont(t)); }},
    {"buttonfontsize,keyfontsize", "16", [](Side& s, const char* t) { s.ButtonFontSize(IntegerValue(t)); }},
    {"buttonfontstyle,keyfontstyle", "normal", [](Side& s, const char* t) { s.ButtonFontStyle(GetFontStyle(t)); }},
    {"buttonrelief,keyrelief", "raised", [](Side& s, const char* t) { s.ButtonRelief(GetRelief(t)); }},
    {"buffersize", "256", [](Side& s, const char* t) { s.Limit(IntegerValue(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.BufferSize()); }},
    {"historyfile", ".keypadhistory", [](Side& s, const char* t) { s.HistoryFileName(t); },
     [](Side& s, DynamicString&) { return s.HistoryFileName(); }},
    {"labelheight", "40", [](Side& s, const char* t) { s.LabelHeight(IntegerValue(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.LabelHeight()); }},
    {"widget,target", "", [](Side& s, const char* t) { s.Target(t); },
     [](Side& s, DynamicString&) { return s.Target(); }},
    {""},
};

// Names joined by commas are aliases of one option. FindOption answers the position, which the
// enumeration below names, so both lists must keep the same order; the empty text ends the table.
const char* const button_options_table[] = {
    "text",
    "foreground,fg",
    "background,bg",
    "selectioncolor,sc",
    "image",
    "relief",
    "font",
    "fontsize",
    "fontstyle",
    "drawing",
    "string,command",
    "shift",
    "alt",
    "mode",
    "highlightcolor,highlight,hc",
    "highlightbackgroundcolor,highlightbackground,hbc",
    "",
};
enum {
    kKeyText,
    kKeyForeground,
    kKeyBackground,
    kKeySelection,
    kKeyImage,
    kKeyRelief,
    kKeyFont,
    kKeyFontSize,
    kKeyFontStyle,
    kKeyDrawing,
    kKeyString,
    kKeyShift,
    kKeyAlt,
    kKeyMode,
    kKeyHighlight,
    kKeyHighlightBackground,
};

// The client data is turned back into a WidgetBase pointer before the step down to the derived
// class, so that the compiler can adjust the address if the base is not at its start. The result
// may be null, which FindKeyArgument allows for.
Keypad* KeypadOf(ClientData cd) { return static_cast<KeypadWidget*>(static_cast<WidgetBase*>(cd))->Fltk(); }

// The start shared by button and itemcget: the usage, the listing, the key.
int FindKeyArgument(Tcl_Interp* interp, int argc, const char* argv[], Keypad* keypad, KeypadKey*& key) {
    // Null together with TCL_OK means that the options were listed and the work is done, so
    // callers have to test both the code and the key.
    key = nullptr;
    if (argc < 3) return Error(interp, "%s: Usage %s button options ...", argv[1], argv[1]);
    // With a key but no options the list is given without looking the key up, so even an unknown
    // key gets it.
    if (argc == 3) {
        ListOptions(interp, argv[1], button_options_table);
        return TCL_OK;
    }
    key = keypad ? keypad->GetButton(argv[2]) : nullptr;
    if (!key) return Error(interp, "%s: No button matches the key %s!", argv[1], argv[2]);
    return TCL_OK;
}

// Options take effect one by one from left to right. An error stops at the faulty word, and the
// options before it stay applied.
int ButtonCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Keypad* keypad = KeypadOf(cd);
    KeypadKey* key = nullptr;
    int code = FindKeyArgument(interp, argc, argv, keypad, key);
    if (code != TCL_OK || !key) return code;
    int row = key->KeyCode() / kKeypadColumns, column = key->KeyCode() % kKeypadColumns;
    // These two steer the string options that follow them in the same call: "-shift 1 -string x"
    // sets the shifted command, while "-string x -shift 1" sets the plain one. They start at 0 for
    // each call and do not change the keypad's own shift state.
    int shift = 0, alt = 0;
    for (int i = 3; i < argc; i += 2) {
        const char* word = argv[i];
        if (*word != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[1], word);
        // Options come in pairs, so this test has to stand before argv[i + 1] is read as the
        // value.
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[1], word);
        int option = FindOption(word + 1, button_options_table);
        if (option < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[1], word);
        const char* value = argv[i + 1];
        switch (option) {
            case kKeyText:
                key->KeyName(value);
                break;
            case kKeyForeground:
                key->TextColor(GetColor(value));
                break;
            case kKeyBackground:
                key->ButtonColor(GetColor(value));
                break;
            case kKeySelection:
                key->SelectionColor(GetColor(value));
                break;
            case kKeyRelief:
                key->box(GetRelief(value));
                break;
            case kKeyFont:
                key->labelfont(GetFont(value));
                break;
            case kKeyFontSize:
                key->labelsize(IntegerValue(value));
                break;
            case kKeyFontStyle:
                key->labeltype(GetFontStyle(value));
                break;
            case kKeyString:
                if (!IsProgrammableKey(row, column))
                    return Error(interp, "%s: Key %s is not programmable!", argv[1], argv[2]);
                (alt ? key->AltString(shift) : key->Command(shift)) = value;
                break;
            case kKeyShift:
                shift = BoolValue(value);
                break;
            case kKeyAlt:
                alt = BoolValue(value);
                break;
            case kKeyMode:
                key->Mode(BoolValue(value));
                break;
            case kKeyHighlight:
                key->HighlightColor(GetColor(value));
                break;
            case kKeyHighlightBackground:
                key->HighlightBackground(GetColor(value));
                break;
            default:  // image, drawing: taken and ignored
                break;
        }
    }
    // FLTK's setters for box, font and label size do not repaint by themselves.
    key->redraw();
    keypad->redraw();
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// Takes option names without values and returns a single answer, that of the last option that
// yields one: "-text -font" gives only the font.
int QueryCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Keypad* keypad = KeypadOf(cd);
    KeypadKey* key = nullptr;
    int code = FindKeyArgument(interp, argc, argv, keypad, key);
    if (code != TCL_OK || !key) return code;
    int row = key->KeyCode() / kKeypadColumns, column = key->KeyCode() % kKeypadColumns;
    int shift = 0, alt = 0;
    std::string answer;
    for (int i = 3; i < argc; ++i) {
        const char* word = argv[i];
        if (*word != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[1], word);
        int option = FindOption(word + 1, button_options_table);
        if (option < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[1], word);
        switch (option) {
            case kKeyText:
                answer = key->KeyName();
                break;
            case kKeyForeground:
                answer = GetColorName(key->TextColor());
                break;
            case kKeyBackground:
                answer = GetColorName(key->ButtonColor());
                break;
            case kKeySelection:
                answer = GetColorName(key->SelectionColor());
                break;
            case kKeyRelief:
                answer = GetReliefName(key->box());
                break;
            case kKeyFont:
                answer = GetFontName(key->labelfont());
                break;
            case kKeyFontSize:
                answer = std::to_string(key->labelsize());
                break;
            case kKeyFontStyle:
                answer = GetFontStyleName(key->labeltype());
                break;
            case kKeyString:
                // A key that is not programmable leaves the answer as it was, empty if nothing
                // came before, where the button subcommand reports an error.
                if (IsProgrammableKey(row, column)) answer = alt ? key->AltString(shift) : key->Command(shift);
                break;
            case kKeyShift:
                // Here the word alone switches the modifier on for the string options after it, so
                // "-shift -string" reads the shifted command.
                shift = 1;
                break;
            case kKeyAlt:
                alt = 1;
                break;
            case kKeyMode:
                answer = BooleanName(key->Mode());
                break;
            case kKeyHighlight:
                answer = GetColorName(key->HighlightColor());
                break;
            case kKeyHighlightBackground:
                answer = GetColorName(key->HighlightBackground());
                break;
            default:
                break;
        }
    }
    Tcl_SetObjResult(interp, Tcl_NewStringObj(answer.c_str(), -1));
    return TCL_OK;
}

// The names in one row are aliases for one handler, which finds the name used in argv[1] and
// quotes it in its messages. The table is passed with its size, so it needs no closing row.
const CommandEntry keypad_commands[] = {
    configure_row,
    cget_row,
    {"button,itemconfigure,key,setkey", ButtonCommand, 1},
    {"itemcget,query,getkey", QueryCommand, 1},
    {"widget,target", KeypadTargetCommand, 1},
    {"history", KeypadHistoryCommand, 1},
};

int KeypadWidgetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(cd, interp, argc, argv, keypad_commands, TableSize(keypad_commands));
}

}  // namespace

KeypadWidget::KeypadWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, KeypadWidgetCommand, keypad_options) {
    width = 460;
    height = 300;
    // The same size as the defaults of textsize and buttonfontsize.
    fontSize = 16;
    SetClass("Keypad");
}

int KeypadWidget::Create(int argc, const char* argv[]) {
    if (!WidgetKind::Create(argc, argv)) return 0;
    // The callback can be attached only after the base has created the FLTK side, and it receives
    // this object as its data.
    Fltk()->callback(Keypad::KeypadCallback, this);
    // Success is reported only if the widget still exists and has not been marked destroyed by the
    // end of creation.
    return GetWidget() != nullptr && !IsDestroyed();
}

void KeypadWidget::ApplyAtCreation(Keypad& keypad) {
    // No file is read or written for a safe interpreter.
    keypad.FilesAllowed(!IsSafeMode() && !Tcl_IsSafe(GetInterp()));
    // The label height comes before construction, which sizes the text lines with it. The other
    // options come after it, since their setters act on the boxes and keys made there. The display
    // option leads them because the text setters depend on it.
    keypad.LabelHeight(IntegerValue(StoredText(kLabelHeightRow)));
    keypad.ConstructInputWidget();
    // The value given at creation stays stored: the text starts empty.
    for (int entry : {kDisplayRow, kTypeRow, kTextColorRow, kTextFontRow, kTextSizeRow, kTextStyleRow,
                      kTextBackgroundRow, kDelayRow, kButtonTextRow, kButtonColorRow, kButtonSelectionRow,
                      kButtonFontRow, kButtonFontSizeRow, kButtonFontStyleRow, kButtonReliefRow, kBufferSizeRow,
                      kHistoryFileRow, kTargetRow})
        ApplyRow(keypad, entry);
}

// The history file option names a file too, so it is reported along with those the base knows.
// Comparing the row number makes the answer depend on the option found, not on how its name was
// written.
int KeypadWidget::ReadsImageFile(const char* name) {
    return WidgetKind::ReadsImageFile(name) || FindOptionEntry(OptionName(name), OptionNames()) == kHistoryFileRow;
}

int KeypadCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<KeypadWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
