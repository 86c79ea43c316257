// The event record: one FLTK event in the form bindings see it (its binding
// names, widget, coordinates, keyboard and button state, key, text, serial
// number and time), and the table that names FLTK's event numbers.
#pragma once
#include <tcl.h>

#include <cstdint>
#include <ctime>

#include "core/command.h"

namespace brennic {

class WidgetBase;

// One row of the event-name table.
struct EventName {
    int event;              // FLTK event number
    const char* fltkName;   // "Push"
    const char* bindNames;  // "<Button>,<ButtonPress>,<ButtonDown>"
};

class Event {
public:
    Event(WidgetBase* widget, int x, int y, int xRoot, int yRoot, const char* userData = nullptr);
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    virtual ~Event();

    // Binding names of the event. SetName formats; the text is owned.
    void SetName(const char* format, ...) BRENNIC_PRINTF(2, 3);
    // Stores a text that lives as long as the program (the table's names).
    void SetStaticName(const char* name);
    operator const char*() const { return name_ ? name_ : ""; }
    const char* GetName() const { return name_ ? name_ : ""; }

    // A copy of `length` bytes of `text`; none or a negative length is empty.
    void SetText(const char* text, int length);
    const char* GetText() const { return text_ ? text_ : ""; }
    int GetTextLen() const { return text_ ? textLength_ : 0; }

    // The compact modifier bits of an FLTK state (1 shift, 2 caps lock,
    // 4 control, 8 alt, 16 num lock, 32 meta, 64 scroll lock).
    void SetKeyboardState(int fltkState);
    void SetButtonName(int fltkButton);
    void SetButtonState(int fltkState);
    // Fills the record from FLTK's current event of that number.
    void Configure(int fltkEvent);

    WidgetBase* GetWidget() const { return widget_; }
    void SetWidget(WidgetBase* widget) { widget_ = widget; }
    // The record keeps its own copy of the user data.
    const char* GetUserData() const { return userData_; }
    void SetUserData(const char* data);

    int X() const { return x_; }
    int Y() const { return y_; }
    int XRoot() const { return xRoot_; }
    int YRoot() const { return yRoot_; }
    void SetX(int v) { x_ = v; }
    void SetY(int v) { y_ = v; }
    void SetXRoot(int v) { xRoot_ = v; }
    void SetYRoot(int v) { yRoot_ = v; }
    uint32_t Serial() const { return serial_; }
    long Time() const { return time_; }
    int Key() const { return key_; }
    void SetKey(int key) { key_ = key; }
    int KeyboardState() const { return keyboardState_; }
    void SetCompactKeyboardState(int bits) { keyboardState_ = bits; }
    int Button() const { return button_; }
    void SetButton(int button) { button_ = button; }
    int ButtonState() const { return buttonState_; }
    void SetCompactButtonState(int state) { buttonState_ = state; }
    int Clicks() const { return clicks_; }
    int FltkEvent() const { return fltkEvent_; }

    // The next serial number a record will take.
    static uint32_t NextSerial();

private:
    const char* name_ = nullptr;  // owned when it is ownedName_
    char* ownedName_ = nullptr;
    WidgetBase* widget_;
    int x_, y_, xRoot_, yRoot_;
    uint32_t serial_;
    long time_;
    int key_ = 0;
    int keyboardState_ = 0;
    int button_ = 0;
    int buttonState_ = 0;
    int clicks_ = 0;
    int fltkEvent_ = -1;
    char* userData_ = nullptr;
    int textLength_ = 0;
    char* text_ = nullptr;
};

// The compact bits of an FLTK modifier state.
int CompactKeyboardState(int fltkState);

// A new record of FLTK's current event, configured; the caller deletes it.
Event* MakeEvent(WidgetBase* widget, int fltkEvent, const char* userData);

// The row of an FLTK event number, or none.
const EventName* EventEntry(int fltkEvent);
// The row's binding names / FLTK name; "unknown event" without a row.
const char* BindName(int fltkEvent);
const char* FltkEventName(int fltkEvent);
// The whole table (24 rows) and its size.
const EventName* EventNames();
int EventNameCount();
// Replaces the result by the FLTK names of every row, one blank apart.
int ListEvents(Tcl_Interp* interp);

}  // namespace brennic
