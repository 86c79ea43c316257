// The Keypad command: what a key press does to the text, the history and
// the target widget, and the widget and history subcommands.
#include <FL/Fl.H>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "charts/keypad.h"
#include "core/brennic.h"
#include "core/callback.h"
#include "core/message.h"
#include "lists/listkit.h"

namespace brennic {

namespace {

// The previous key press on any keypad of the process, in milliseconds.
int64_t previous_press = 0;

const char* const history_options[] = {"list", "clear", "load", "save", "length,count", "add", ""};
// Indexes into history_options, in the same order, as the history subcommand switches on the
// position FindOption returns. "length,count" is one table entry and so takes one value here.
enum { kHistoryList, kHistoryClear, kHistoryLoad, kHistorySave, kHistoryLength, kHistoryAdd };

// The display box draws its text as a label: an at sign there would start
// a symbol.
std::string LabelText(const std::string& text) {
    // Every at sign is doubled, so "a@b" becomes "a@@b", which FLTK draws as a single at sign.
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '@') out += '@';
    }
    return out;
}

// The text cut to at most `bytes` bytes, never inside a character.
std::string CutText(const std::string& text, size_t bytes) {
    // Whole characters are added until the next would pass the bound: with 2 bytes, "a" followed
    // by a two-byte character gives just "a", since 1 + 2 > 2.
    std::string out;
    for (const std::string& c : KeypadCharacters(text)) {
        if (out.size() + c.size() > bytes) break;
        out += c;
    }
    return out;
}

}  // namespace

int64_t Keypad::Ticks() {
    // The monotonic clock keeps the time between two presses right when the system clock is set
    // meanwhile.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// ---- The text ---------------------------------------------------------------------

void Keypad::UpdateEditKeys() {
    EnableButton("Back", !text_.empty());
    EnableButton("Clear", !text_.empty());
}

// A text that is too long leaves the old one in place. With the default buffer of 256 bytes
// Limit() is 254, so at most 253 bytes are taken. Unlike the operators below, this redraws the
// display itself.
void Keypad::Value(const char* text) {
    std::string t(text ? text : "");
    if (static_cast<int>(t.size()) >= Limit()) return;
    text_ = t;
    DisplayInputValue();
    UpdateEditKeys();
}

Keypad& Keypad::operator=(const char* text) {
    std::string t(text ? text : "");
    if (static_cast<int>(t.size()) < Limit()) {
        text_ = t;
        EnableButtons(1);
        // EnableButtons(1) has just enabled Back and Clear too, so an empty text has to turn them
        // off afterwards.
        if (text_.empty()) UpdateEditKeys();
    } else {
        // A buffer size of 0 or 1 makes Limit() negative; it is raised to 0 here, as the cast
        // would turn it into a huge size.
        text_ = CutText(t, static_cast<size_t>(Limit() > 0 ? Limit() : 0));
        LimitInput();
    }
    return *this;
}

// Appends the whole text or nothing. The sum must stay below Limit(): at 254, a text of 252 bytes
// takes one more blank, but one of 253 locks the keys instead.
Keypad& Keypad::operator+=(const char* text) {
    size_t n = text ? strlen(text) : 0;
    if (static_cast<int64_t>(text_.size() + n) < Limit()) {
        text_ += text ? text : "";
        EnableButtons(1);
    } else {
        LimitInput();
    }
    return *this;
}

// Appends the character the key's index stands at, which may fill the text exactly to Limit(). A
// character of several bytes that does not fit is refused whole, so no broken UTF-8 sequence is
// left.
Keypad& Keypad::operator+=(KeypadKey& key) {
    std::string c = key.Character();
    if (Length() < Limit() && static_cast<int64_t>(text_.size() + c.size()) <= Limit()) {
        text_ += c;
        EnableButtons(1);
    } else {
        LimitInput();
    }
    return *this;
}

// Counts characters, not bytes, so one step back removes a whole UTF-8 sequence. A count above the
// number of characters empties the text.
Keypad& Keypad::operator-=(unsigned count) {
    std::vector<std::string> chars = KeypadCharacters(text_);
    if (count <= chars.size()) {
        chars.resize(chars.size() - count);
        text_.clear();
        for (const std::string& c : chars) text_ += c;
    } else {
        text_.clear();
    }
    UpdateEditKeys();
    return *this;
}

void Keypad::Limit(int size) {
    // The size is just a number that Limit() reads, held between 0 and kLargestBuffer; the string
    // itself grows as needed.
    bufferSize_ = size < 0 ? 0 : size > kLargestBuffer ? kLargestBuffer : size;
    text_.clear();
    DisplayInputValue();
}

void Keypad::LimitInput() {
    // The order matters: all keys go off first, then the two that can still act on a full text
    // come back.
    EnableButtons(0);
    EnableButton("Back", 1);
    EnableButton("Enter", 1);
}

void Keypad::DisplayInputValue() {
    if (!displayBox_) return;
    // copy_label makes FLTK keep its own copy; the string from LabelText is gone after this
    // statement.
    displayBox_->copy_label(LabelText(text_).c_str());
    displayBox_->redraw();
}

// ---- Key presses --------------------------------------------------------------------

void Keypad::button_callback(Fl_Widget* key, void* keypad) {
    // The casts are unchecked: this callback may be set only on KeypadKey objects, with their
    // Keypad as the data.
    auto* self = static_cast<Keypad*>(keypad);
    WidgetBase* owner = self->GetWidget();
    if (!owner || owner->IsDestroyed()) return;
    // Scripts run by the press may destroy the keypad: its FLTK side then
    // stays until the event is over.
    WidgetBase::Dispatch guard(owner);
    self->Press(*static_cast<KeypadKey*>(key));
}

// Carries out one key press. The key's label, not its code or place, picks the action, so
// relabelling a key changes what it does. Every press restarts the multi-tap clock, modifiers and
// editing keys included.
void Keypad::Press(KeypadKey& key) {
    int64_t now = Ticks();
    int64_t elapsed = now - previous_press;
    previous_press = now;
    switch (KeypadSpecialKey(key.KeyName())) {
        case kBack:
            *this -= 1;
            break;
        case kSpace:
            *this += " ";
            break;
        case kShift:
            Shift(!shift_);
            key.Select(shift_);
            break;
        case kEnter:
            HandleEnterKey();
            break;
        case kTab:
            HandleTabKey();
            break;
        case kFn:
            FnShift(!fn_);
            key.Select(fn_);
            break;
        case kClear:
            *this = "";
            break;
        case kAlt:
            AltShift(!alt_);
            key.Select(alt_);
            break;
        default:
            HandleOtherKeys(key, elapsed);
            break;
    }
    // Enter may have run a script that destroyed the keypad; then the text, the display and the
    // callback are left alone.
    if (!GetWidget()) return;
    DisplayInputValue();
    // Set after the action, because HandleOtherKeys compares the key with the one pressed before
    // it.
    lastKey_ = &key;
    // With the display off each press reports the text; with it on, just Enter does, from
    // HandleEnterKey.
    if (!display_) FireCallback();
}

// Fn wins over Alt, and Alt works just on keys with a mode. Otherwise multi-tap applies: with a
// delay of 1000 and the label "2 abc" on a key without a mode, a first press types "2"; a second
// 400 ms later takes it back, moves the index from 0 past the blank to 2 and types "a".
void Keypad::HandleOtherKeys(KeypadKey& key, int64_t elapsed) {
    if (fn_) {
        *this += key.Command(shift_).c_str();
    } else if (alt_ && key.Mode()) {
        *this += key.AltString(shift_).c_str();
    } else if (*key.KeyName()) {
        if (elapsed < delay_ && &key == lastKey_) {
            *this -= 1;
            ++key;
        } else {
            // This is the key's operator= for an index: it goes back to the first character of the
            // label.
            key = 0;
        }
        *this += key;
    }
    // A key without a label types nothing (and takes nothing back).
}

// The text enters the history before the callback runs, so a script already finds it there. With
// the display on, the text is cleared after the callback has seen it; with it off, a line feed is
// added and Press fires the callback.
void Keypad::HandleEnterKey() {
    std::string text = text_;
    AddToHistory(text.c_str());
    if (display_) {
        FireCallback();
        if (GetWidget()) *this = "";
    } else {
        *this += "\n";
    }
}

// A typed text is taken as a prefix to look up in the history; with no text the keys step through
// the entries. Shift picks the direction.
void Keypad::HandleTabKey() {
    if (!text_.empty())
        shift_ ? FindNextMatch() : FindPrevMatch();
    else
        shift_ ? SelectNextEntry() : SelectPrevEntry();
}

void Keypad::FireCallback() { do_callback(); }

void Keypad::KeypadCallback(Fl_Widget* widget, void* data) {
    auto* owner = static_cast<KeypadWidget*>(data);
    auto* keypad = static_cast<Keypad*>(widget);
    // The owner must still hold this very keypad before anything of it is used.
    if (!owner || owner->IsDestroyed() || owner->Fltk() != keypad) return;
    WidgetBase::Dispatch guard(owner);
    if (!keypad->display_ && !keypad->target_.empty()) {
        std::string path = keypad->target_;
        WidgetBase* target = FindWidget(owner->GetWidgetList(), path.c_str());
        if (target && !target->IsDestroyed()) {
            // The target's traces may destroy it, or the keypad.
            WidgetBase::Dispatch held(target);
            // Copied like the path, since setting the option can run scripts that change the
            // keypad's own strings.
            std::string text = keypad->text_;
            target->SetWidgetOption("value", text.c_str());
        } else {
            fprintf(stdout, "%s:%d Failed to find widget for %s\n", "KeypadCallback", 1260, path.c_str());
            fflush(stdout);
        }
        if (!guard.Alive()) return;
    }
    WidgetCallback(keypad, owner);
}

// ---- The target -----------------------------------------------------------------

void Keypad::Target(const char* path) {
    // A new path also brings the target's present value into the keypad, if it fits. The path is
    // kept even when no such widget is found, because KeypadCallback looks it up afresh each time.
    // Setting the same path again does nothing.
    std::string p(path ? path : "");
    if (p == target_) return;
    target_ = p;
    if (p.empty()) return;
    WidgetBase* owner = GetWidget();
    WidgetBase* target = owner ? FindWidget(owner->GetWidgetList(), p.c_str()) : nullptr;
    if (!target || target->IsDestroyed()) {
        fprintf(stdout, "%s:%d Failed to find pointer for %s\n", "Widget", 1171, p.c_str());
        fflush(stdout);
        return;
    }
    const char* value = target->GetWidgetOption("value");
    if (value) {
        std::string copy(value);
        Value(copy.c_str());
    }
}

int KeypadTargetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    auto* widget = static_cast<KeypadWidget*>(static_cast<WidgetBase*>(cd));
    Keypad* keypad = widget->Fltk();
    if (argc < 3) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(keypad ? keypad->Target() : "", -1));
        return TCL_OK;
    }
    std::string path(argv[2]);
    if (keypad) keypad->Target(path.c_str());
    Tcl_SetObjResult(interp, Tcl_NewStringObj(path.c_str(), -1));
    return TCL_OK;
}

// ---- History ----------------------------------------------------------------------

void Keypad::AddToHistory(const char* text) {
    history_.emplace_back(text ? text : "");
    while (static_cast<int>(history_.size()) > kHistoryEntries) history_.pop_front();
    // The position moves to the newest entry, so stepping starts from there after each addition.
    position_ = HistoryLength() - 1;
    EnableButton("Tab", 1);
}

void Keypad::ClearHistory() {
    history_.clear();
    position_ = 0;
    EnableButton("Tab", 0);
}

// Lines are appended to the entries already held, so loading a file twice doubles them, within the
// bound AddToHistory keeps by dropping the oldest.
bool Keypad::LoadHistory() {
    if (!filesAllowed_) return false;
    // Bounded: a long line becomes several entries, a huge file is read only
    // so far, and only regular files are opened.
    bool read = ReadFileLines(historyFile_.c_str(), kHistoryLine, false,
                              [this](const std::string& line) { AddToHistory(line.c_str()); });
    if (!read) {
        fprintf(stdout, "%s:%d Failed to open %s for input!\n", "LoadHistory", 745, historyFile_.c_str());
        fflush(stdout);
    }
    return read;
}

bool Keypad::SaveHistory() {
    if (!filesAllowed_ || historyFile_.empty()) return false;
    FILE* file = fopen(historyFile_.c_str(), "w");
    if (!file) return false;
    for (const std::string& entry : history_) {
        // One entry a line: a line feed inside an entry is written as a blank.
        std::string line(entry);
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        fprintf(file, "%s\n", line.c_str());
    }
    // Buffered output may fail to reach the file until it is closed, so the result of fclose
    // decides.
    return fclose(file) == 0;
}

void Keypad::HistoryFileName(const char* name) {
    historyFile_ = name ? name : "";
    LoadHistory();
}

// Searches from the oldest entry up and leaves out the newest. With "ab", "abc", "x" and the text
// "ab" it returns 0, while FindNextMatch, searching down from the last but one, returns 1. Without
// a match the text stays and the result is -1.
int Keypad::FindPrevMatch() {
    int n = HistoryLength();
    for (int i = 0; i < n - 1; ++i)
        if (history_[static_cast<size_t>(i)].compare(0, text_.size(), text_) == 0) {
            std::string entry = history_[static_cast<size_t>(i)];
            Value(entry.c_str());
            return i;
        }
    return -1;
}

int Keypad::FindNextMatch() {
    int n = HistoryLength();
    for (int i = n - 2; i >= 0; --i)
        if (history_[static_cast<size_t>(i)].compare(0, text_.size(), text_) == 0) {
            std::string entry = history_[static_cast<size_t>(i)];
            Value(entry.c_str());
            return i;
        }
    return -1;
}

int Keypad::SelectPrevEntry() {
    int n = HistoryLength();
    if (n == 0) return -1;
    // Steps to a higher index and wraps: with three entries and the position at 2, the next is 0,
    // the oldest.
    position_ = (position_ + 1) % n;
    std::string entry = history_[static_cast<size_t>(position_)];
    Value(entry.c_str());
    return position_;
}

int Keypad::SelectNextEntry() {
    int n = HistoryLength();
    if (n == 0) return -1;
    // Adding n - 1 steps down by one without going negative: with three entries, 0 leads to 2.
    position_ = (position_ + n - 1) % n;
    std::string entry = history_[static_cast<size_t>(position_)];
    Value(entry.c_str());
    return position_;
}

int KeypadHistoryCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    auto* widget = static_cast<KeypadWidget*>(static_cast<WidgetBase*>(cd));
    if (argc < 3) return ListOptions(interp, argv[1], history_options);
    const char* word = argv[2];
    if (*word != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[1], word);
    int option = FindOption(word + 1, history_options);
    if (option < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[1], word);
    Keypad* keypad = widget->Fltk();
    if (!keypad) return Return(interp, "%d", 0);
    switch (option) {
        case kHistoryList: {
            std::string all;
            for (int i = 0; i < keypad->HistoryLength(); ++i) all += keypad->HistoryEntry(i) + "\n";
            Tcl_SetObjResult(interp, Tcl_NewStringObj(all.c_str(), static_cast<int>(all.size())));
            return TCL_OK;
        }
        case kHistoryClear:
            keypad->ClearHistory();
            break;
        case kHistoryLoad:
        case kHistorySave:
            if (!keypad->FilesAllowed() || IsSafeMode() || Tcl_IsSafe(interp))
                return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[1]);
            // A file name given with -save is loaded first as well, so that file's lines join the
            // history and are written back with it.
            if (argc > 3)
                keypad->HistoryFileName(argv[3]);
            else if (option == kHistoryLoad)
                keypad->LoadHistory();
            if (option == kHistorySave) keypad->SaveHistory();
            break;
        case kHistoryAdd: {
            std::string text;
            // Each word is followed by a blank, the last one too: "add a b" stores "a b ".
            for (int i = 3; i < argc; ++i) {
                text += argv[i];
                text += ' ';
            }
            keypad->AddToHistory(text.c_str());
            break;
        }
        default:
            break;
    }
    // Apart from list, the options answer with the number of entries after the action; length does
    // nothing else.
    return Return(interp, "%d", keypad->HistoryLength());
}

}  // namespace brennic
