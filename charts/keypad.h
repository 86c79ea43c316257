// The Keypad command: an on-screen keypad of twenty keys in four rows of
// five, a caption and a one-line display above them, and three modifier
// keys (Shift, Fn, Alt) that switch the pad between four key maps. Text is
// typed by pressing the twelve character keys repeatedly within a time
// window (multi-tap) and finished with Enter; it can be sent to a target
// widget and is kept in a history that a file carries between runs.
//
// keypad.cpp holds the keys, the layout, the options and the key
// subcommands; keypadentry.cpp what a key press does to the text, the
// history and the target, with the widget and history subcommands.
#pragma once
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/bases.h"
#include "core/commands.h"
#include "widgets/widgetkind.h"

namespace brennic {

// ---- Key maps ---------------------------------------------------------------

enum KeypadMap { kNormalMap, kShiftMap, kFunctionMap, kFunctionShiftMap };
constexpr int kKeypadRows = 4;
constexpr int kKeypadColumns = 5;
// The label of a key in one of the four maps.
const char* KeypadMapLabel(int map, int row, int column);
// Columns 1 to 3 hold the twelve programmable character keys.
inline bool IsProgrammableKey(int row, int column) {
    return row >= 0 && row < kKeypadRows && column >= 1 && column <= 3;
}
// The special keys by label.
enum KeypadSpecial { kBack, kSpace, kShift, kEnter, kTab, kFn, kClear, kAlt, kCharacterKey };
// The special action of a label (whole, any case; "BackTab" is Tab), else
// kCharacterKey.
int KeypadSpecialKey(const char* label);
// The characters of a text, each one UTF-8 sequence.
std::vector<std::string> KeypadCharacters(const std::string& text);

// ---- Multi-tap --------------------------------------------------------------

// The next character index of a key pressed again within the window: mode
// keys keep theirs; otherwise (index + 1) modulo the count, 1 becoming 2 so
// that the blank after the digit is skipped. 0 for an empty label.
int NextTapIndex(int index, int count, int mode);

// ---- A key ------------------------------------------------------------------

class KeypadKey : public Fl_Button {
public:
    KeypadKey(int x, int y, int w, int h, const char* label = nullptr);

    int handle(int event) override;

    int KeyCode() const { return code_; }
    void KeyCode(int code) { code_ = code; }
    // The label, kept by the key.
    const char* KeyName() const { return text_.c_str(); }
    void KeyName(const char* text);
    // The character the key types next (empty for an empty label).
    std::string Character() const;
    KeypadKey& operator=(int index) {
        index_ = index;
        return *this;
    }
    int Index() const { return index_; }
    // Advances the index as a repeated press does.
    KeypadKey& operator++();
    int Mode() const { return mode_; }
    void Mode(int mode) { mode_ = mode; }
    int Selected() const { return selected_; }
    // A modifier key: its colour follows its state.
    void Select(int flag);
    // The strings typed in the Fn state and shown and typed in the Alt
    // state, without (0) and with (1) Shift.
    std::string& Command(int shift) { return command_[shift ? 1 : 0]; }
    std::string& AltString(int shift) { return alternate_[shift ? 1 : 0]; }
    void Tip(const std::string& text);

    void TextColor(Fl_Color c) {
        textColor_ = c;
        labelcolor(c);
    }
    Fl_Color TextColor() const { return textColor_; }
    void ButtonColor(Fl_Color c) {
        buttonColor_ = c;
        if (!selected_) color(c);
    }
    Fl_Color ButtonColor() const { return buttonColor_; }
    void SelectionColor(Fl_Color c) {
        selectionColor_ = c;
        selection_color(c);
        if (selected_) color(c);
    }
    Fl_Color SelectionColor() const { return selectionColor_; }
    void HighlightColor(Fl_Color c) { highlight_ = c; }
    Fl_Color HighlightColor() const { return highlight_; }
    void HighlightBackground(Fl_Color c) { highlightBackground_ = c; }
    Fl_Color HighlightBackground() const { return highlightBackground_; }

private:
    int code_ = -1;
    int index_ = 0;
    int mode_ = 0;
    int selected_ = 0;
    Fl_Color textColor_;
    Fl_Color buttonColor_;
    Fl_Color selectionColor_;
    Fl_Color highlight_;
    Fl_Color highlightBackground_;
    std::string text_;
    std::string tip_;
    std::string command_[2];
    std::string alternate_[2];
};

// ---- The keypad -------------------------------------------------------------

class KeypadWidget;

class Keypad : public GroupBase {
public:
    // The most entries the history keeps, and the longest piece of a
    // history file line read as one entry.
    static constexpr int kHistoryEntries = 100;
    static constexpr size_t kHistoryLine = 255;
    // The largest text buffer the buffersize option makes.
    static constexpr int kLargestBuffer = 1 << 20;

    Keypad(WidgetBase* owner, int x, int y, int w, int h, const char* label);
    ~Keypad() override;

    // The label and display boxes (with the display on) and the twenty keys.
    void ConstructInputWidget();
    KeypadKey* Key(int row, int column) const;
    // The key bearing a label (whole, any case), first in row order: its
    // code, or -1.
    int FindButton(const char* name, int& row, int& column) const;
    // The key named by its label or by "row,column".
    KeypadKey* GetButton(const char* name) const;
    void EnableButton(const char* name, int flag);
    void EnableButtons(int flag);

    // Layout.
    int ButtonWeight(int column) const;
    int ButtonX(int row, int column);
    int ButtonY(int row, int column);
    int ButtonWidth(int row, int column);
    int ButtonHeight();
    void resize(int x, int y, int w, int h) override;
    void Hidden(int flag);

    // Looks applied to all twenty keys.
    void ButtonTextColor(Fl_Color c);
    void ButtonColor(Fl_Color c);
    void ButtonSelectionColor(Fl_Color c);
    void ButtonFont(Fl_Font f);
    void ButtonFontSize(int size);
    void ButtonFontStyle(Fl_Labeltype t);
    void ButtonRelief(Fl_Boxtype b);

    // Labels.
    std::string KeySymbol(int row, int column);
    void DisplayKeySymbols();
    int Shift() const { return shift_; }
    int AltShift() const { return alt_; }
    int FnShift() const { return fn_; }
    void Shift(int flag);
    void AltShift(int flag);
    void FnShift(int flag);

    // The display box and its text looks (applied while the display is on).
    int DisplayInputWidget() const { return display_; }
    void DisplayInputWidget(int flag);
    int InputType() const;
    void InputType(int type);
    Fl_Color TextColor() const;
    void TextColor(Fl_Color c);
    Fl_Font TextFont() const;
    void TextFont(Fl_Font f);
    int TextSize() const;
    void TextSize(int size);
    Fl_Labeltype TextStyle() const;
    void TextStyle(Fl_Labeltype t);
    Fl_Color TextBackground() const;
    void TextBackground(Fl_Color c);
    int LabelHeight() const { return labelHeight_; }
    void LabelHeight(int h) {
        labelHeight_ = h;
        redraw();
    }
    int Delay() const { return delay_; }
    void Delay(int ms) { delay_ = ms; }

    // The wrapper's label operations reach the caption box.
    void SetLabelText(const char* text) override;
    void SetJustification(Fl_Align a) override;
    void SetLabelFont(Fl_Font f) override;
    void SetLabelColor(Fl_Color c) override;
    void SetLabelSize(int s) override;
    void SetFontStyle(Fl_Labeltype t) override;
    void SetWidgetVisible(int flag) override;

    // ---- The text (keypadentry.cpp) ----------------------------------------
    const char* Value() const { return text_.c_str(); }
    // Set from outside: ignored when the text does not fit.
    void Value(const char* text);
    Keypad& operator=(const char* text);
    Keypad& operator+=(const char* text);
    Keypad& operator+=(KeypadKey& key);
    Keypad& operator-=(unsigned count);
    // In bytes, as the buffer counts.
    int Length() const { return static_cast<int>(text_.size()); }
    int Limit() const { return bufferSize_ - 2; }
    int BufferSize() const { return bufferSize_; }
    // A new, empty buffer of that many bytes.
    void Limit(int size);
    void LimitInput();
    void DisplayInputValue();

    // ---- Key presses --------------------------------------------------------
    static void button_callback(Fl_Widget* key, void* keypad);
    void Press(KeypadKey& key);
    int LastKeyCode() const { return lastKey_ ? lastKey_->KeyCode() : -1; }
    const char* LastKeyName() const { return lastKey_ ? lastKey_->KeyName() : ""; }

    // ---- History ------------------------------------------------------------
    void AddToHistory(const char* text);
    // Appends the lines of the history file; false when it cannot be read.
    bool LoadHistory();
    bool SaveHistory();
    void ClearHistory();
    int FindNextMatch();
    int FindPrevMatch();
    int SelectNextEntry();
    int SelectPrevEntry();
    int HistoryLength() const { return static_cast<int>(history_.size()); }
    const std::string& HistoryEntry(int i) const { return history_[static_cast<size_t>(i)]; }
    int HistoryPosition() const { return position_; }
    const char* HistoryFileName() const { return historyFile_.c_str(); }
    // Stores the name and loads that file.
    void HistoryFileName(const char* name);
    // Whether the history may touch files (never in a safe interpreter).
    void FilesAllowed(bool flag) { filesAllowed_ = flag; }
    bool FilesAllowed() const { return filesAllowed_; }

    // ---- Target ---------------------------------------------------------------
    const char* Target() const { return target_.c_str(); }
    void Target(const char* path);
    // The group's callback: the target, then the widget callback.
    static void KeypadCallback(Fl_Widget* keypad, void* widget);

    // The milliseconds of the tick counter.
    static int64_t Ticks();

private:
    template <class Step> void ForEachKey(Step step) {
        for (auto& row : keys_)
            for (KeypadKey* key : row)
                if (key) step(*key);
    }
    void HandleOtherKeys(KeypadKey& key, int64_t elapsed);
    void HandleEnterKey();
    void HandleTabKey();
    void ToggleModifier(KeypadKey& key, int which);
    void FireCallback();
    void UpdateEditKeys();

    KeypadKey* keys_[kKeypadRows][kKeypadColumns] = {};
    Fl_Box* labelBox_ = nullptr;
    Fl_Box* displayBox_ = nullptr;
    std::string labelText_;
    int inputHeight_ = 0;
    int display_ = 1;
    int labelHeight_ = 40;
    int hidden_ = 0;
    int savedW_ = 0, savedH_ = 0;
    int shift_ = 0, alt_ = 0, fn_ = 0;
    std::string text_;
    int bufferSize_ = 256;
    int delay_ = 1000;
    KeypadKey* lastKey_ = nullptr;
    std::deque<std::string> history_;
    int position_ = 0;
    std::string historyFile_;
    bool filesAllowed_ = true;
    std::string target_;
};

class KeypadWidget : public WidgetKind<Keypad> {
public:
    KeypadWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    int ReadsImageFile(const char* name) override;

protected:
    void ApplyAtCreation(Keypad& keypad) override;
};

// The widget and history subcommands (keypadentry.cpp).
int KeypadTargetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);
int KeypadHistoryCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
