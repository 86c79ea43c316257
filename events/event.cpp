// The event record and the event-name table.
#include "events/event.h"
#include "core/dstrings.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace brennic {

namespace {

// Process-wide, across every interpreter: the serial number of the next
// record. It wraps around after 2^32 records.
uint32_t eventSerialNumber = 0;

// Each row sits at the index equal to its event number, which lets EventEntry find it without a
// search; keep that order when adding rows. Binding names are alternatives separated by commas,
// and one name may serve several events: <Motion> is in both Drag and Move, <Key> in both KeyDown
// and ShortCut.
const EventName fltk_names[] = {
    {0, "No Event", "<Nothing>,<Resize>"},
    {1, "Push", "<Button>,<ButtonPress>,<ButtonDown>"},
    {2, "Release", "<ButtonRelease>,<ButtonUp>"},
    {3, "Enter", "<Enter>"},
    {4, "Leave", "<Leave>"},
    {5, "Drag", "<Drag>,<Motion>"},
    {6, "Focus", "<Focus>,<FocusIn>,<GotFocus>"},
    {7, "UnFocus", "<UnFocus>,<FocusOut>,<LostFocus>"},
    {8, "KeyDown", "<Key>,<KeyPress>,<KeyDown>"},
    {9, "KeyUp", "<KeyRelease>,<KeyUp>"},
    {10, "Close", "<Destroy>,<Close>"},
    {11, "Move", "<Move>,<Motion>"},
    {12, "ShortCut", "<ShortCut>,<KeyPress>,<Key>"},
    {13, "Deactivate", "<Deactivate>"},
    {14, "Activate", "<Activate>"},
    {15, "Hide", "<Unmap>,<Hide>"},
    {16, "Show", "<Map>,<Show>"},
    {17, "Paste", "<Paste>"},
    {18, "SelectionClear", "<Selection>,<SelectionClear>"},
    {19, "MouseWheel", "<MouseWheel>,<Wheel>"},
    {20, "DNDEnter", "<DNDEnter>"},
    {21, "DNDDrag", "<DNDDrag>"},
    {22, "DNDLeave", "<DNDLeave>"},
    {23, "DNDRelease", "<DNDRelease>"},
};
constexpr int fltk_name_count = TableSize(fltk_names);

// FLTK modifier bit -> compact bit.
struct StateBit {
    int fltk;
    int compact;
};
// Bits with no row here, such as FLTK's mouse button bits, are dropped by CompactKeyboardState.
const StateBit state_bits[] = {
    {FL_SHIFT, 1}, {FL_CAPS_LOCK, 2}, {FL_CTRL, 4}, {FL_ALT, 8},
    {FL_NUM_LOCK, 16}, {FL_META, 32}, {FL_SCROLL_LOCK, 64},
};

const char* const unknown_event = "unknown event";

}  // namespace

// The serial is taken before the counter moves on, so the first record gets 0 and NextSerial then
// returns 1. The time is in whole seconds.
Event::Event(WidgetBase* widget, int x, int y, int xRoot, int yRoot, const char* userData)
    : widget_(widget), x_(x), y_(y), xRoot_(xRoot), yRoot_(yRoot), serial_(eventSerialNumber++),
      time_(static_cast<long>(::time(nullptr))), userData_(CopyText(userData)) {}

Event::~Event() {
    free(ownedName_);
    free(userData_);
    free(text_);
}

uint32_t Event::NextSerial() { return eventSerialNumber; }

// The name is formatted into a new block before the old one is freed, so an argument may point
// into the current name.
void Event::SetName(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buffer, sizeof buffer, format ? format : "", args);
    va_end(args);
    char* copy;
    if (n >= 0 && static_cast<size_t>(n) >= sizeof buffer) {
        // A longer name is kept whole.
        copy = static_cast<char*>(malloc(static_cast<size_t>(n) + 1));
        if (copy) {
            // The first vsnprintf used up the argument list, so it has to be started again for the
            // second pass.
            va_start(args, format);
            vsnprintf(copy, static_cast<size_t>(n) + 1, format, args);
            va_end(args);
        }
    } else {
        copy = CopyText(n < 0 ? "" : buffer);
    }
    free(ownedName_);
    ownedName_ = copy;
    name_ = copy;
}

// The pointer is kept, not copied. Clearing ownedName_ keeps the destructor from freeing the text.
void Event::SetStaticName(const char* name) {
    free(ownedName_);
    ownedName_ = nullptr;
    name_ = name;
}

void Event::SetUserData(const char* data) {
    // Copying before the free lets the caller pass the record's own GetUserData().
    char* copy = CopyText(data);
    free(userData_);
    userData_ = copy;
}

// The old text is released first, so the new text must come from outside this record.
void Event::SetText(const char* text, int length) {
    free(text_);
    text_ = nullptr;
    textLength_ = 0;
    if (!text || length < 0) length = 0;
    char* copy = static_cast<char*>(malloc(static_cast<size_t>(length) + 1));
    // If allocation fails the record stays consistent: no text and length 0.
    if (!copy) return;
    if (length) memcpy(copy, text, static_cast<size_t>(length));
    copy[length] = '\0';
    text_ = copy;
    textLength_ = length;
}

// For example, shift and control held together give 1 | 4 = 5.
int CompactKeyboardState(int fltkState) {
    int bits = 0;
    for (const StateBit& b : state_bits)
        if (fltkState & b.fltk) bits |= b.compact;
    return bits;
}

void Event::SetKeyboardState(int fltkState) { keyboardState_ = CompactKeyboardState(fltkState); }

// Every number other than 2 and 3 counts as button 1.
void Event::SetButtonName(int fltkButton) { button_ = (fltkButton == 2 || fltkButton == 3) ? fltkButton : 1; }

// Tests the button stored in button_, so SetButtonName must run first. The result is 2 when that
// button's bit is set and 1 when it is not; with no button yet (0) the state is left alone.
void Event::SetButtonState(int fltkState) {
    static const int masks[] = {FL_BUTTON1, FL_BUTTON2, FL_BUTTON3};
    if (button_ < 1 || button_ > 3) return;
    buttonState_ = (fltkState & masks[button_ - 1]) ? 2 : 1;
}

// An event without a row still records its number and modifiers, but takes the name "Unknown" and
// leaves the other fields as they were.
void Event::Configure(int fltkEvent) {
    SetKeyboardState(Fl::event_state());
    fltkEvent_ = fltkEvent;
    const EventName* row = EventEntry(fltkEvent);
    if (!row) {
        SetStaticName("Unknown");
        return;
    }
    SetStaticName(row->bindNames);
    switch (fltkEvent) {
    case FL_PUSH:
        SetButtonName(Fl::event_button());
        SetButtonState(Fl::event_state());
        clicks_ = Fl::event_clicks();
        break;
    case FL_RELEASE:
        SetButtonName(Fl::event_button());
        SetButtonState(Fl::event_state());
        break;
    case FL_KEYDOWN:
        key_ = Fl::event_key();
        clicks_ = Fl::event_clicks();
        break;
    case FL_KEYUP:
    case FL_SHORTCUT:
        key_ = Fl::event_key();
        break;
    case FL_PASTE:
        // Copied with its length, because FLTK's text buffer belongs to the current event.
        SetText(Fl::event_text(), Fl::event_length());
        break;
    default:
        break;
    }
}

// Position and details come from FLTK's global event state, so call this while the event is still
// being handled.
Event* MakeEvent(WidgetBase* widget, int fltkEvent, const char* userData) {
    Event* e = new Event(widget, Fl::event_x(), Fl::event_y(), Fl::event_x_root(), Fl::event_y_root(), userData);
    e->Configure(fltkEvent);
    return e;
}

const EventName* EventEntry(int fltkEvent) {
    if (fltkEvent >= 0 && fltkEvent < fltk_name_count && fltk_names[fltkEvent].event == fltkEvent)
        return &fltk_names[fltkEvent];
    // Reached when the direct index misses; it would still find a row placed out of order.
    for (const EventName& row : fltk_names)
        if (row.event == fltkEvent) return &row;
    return nullptr;
}

// The fallback here is "unknown event", whereas a configured record is named "Unknown".
const char* BindName(int fltkEvent) {
    const EventName* row = EventEntry(fltkEvent);
    return row ? row->bindNames : unknown_event;
}

const char* FltkEventName(int fltkEvent) {
    const EventName* row = EventEntry(fltkEvent);
    return row ? row->fltkName : unknown_event;
}

const EventName* EventNames() { return fltk_names; }
int EventNameCount() { return fltk_name_count; }

int ListEvents(Tcl_Interp* interp) {
    std::string text;
    for (const EventName& row : fltk_names) {
        if (!text.empty()) text += ' ';
        text += row.fltkName;
    }
    // The result takes over the new object, so it is not released here.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), static_cast<int>(text.size())));
    return TCL_OK;
}

}  // namespace brennic
