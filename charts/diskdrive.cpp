// The DiskDrive command.
#include "charts/diskdrive.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cstdlib>

#include "events/values.h"

namespace brennic {

namespace {

// Models a drive whose state changes through option setters and is read back by draw and by the
// throughput figures. The option rows turn text into flags and byte counts; Power, Fault and Clear
// set the flags and clock times, and Count adds transfers only while the drive is running.
// Performance divides the shared counters by the time since start_. Switching the power on clears
// everything, so power has to come before the transfers that should count.
constexpr Fl_Color kLampOff = 56;     // black
constexpr Fl_Color kLampGreen = 63;   // green
constexpr Fl_Color kLampYellow = 95;  // yellow
constexpr Fl_Color kLampRed = 88;     // red

// A byte count: the decimal number at the start of the text, held to the
// range of a 64-bit count; 0 without one.
int64_t ByteCount(const char* text) {
    if (!text) return 0;
    long long v = strtoll(text, nullptr, 10);
    return static_cast<int64_t>(v);
}

}  // namespace

// ---- The FLTK side --------------------------------------------------------------

DiskDrive::DiskDrive(int x, int y, int w, int h, const char* label) : Fl_Box(x, y, w, h, label) {}

// Switching on while already on clears the drive again. Switching off leaves counters, fault and
// start time as they are, so totals can still be read.
void DiskDrive::Power(int flag) {
    int on = Enabled() && flag;
    power_ = on;
    if (on) Clear();
}

// Setting a fault that is already set moves faultTime_ forward. Clearing one leaves faultTime_
// stale, which is harmless because it is read only while fault_ is on.
void DiskDrive::Fault(int flag) {
    fault_ = Enabled() && flag;
    if (fault_) faultTime_ = time(nullptr);
}

void DiskDrive::Clear() {
    read_ = 0;
    written_ = 0;
    Fault(0);
    start_ = time(nullptr);
}

// Negative bytes are accepted while the sum stays at 0 or above: 100 and -30 give 70, but 100 and
// -150 raise the fault and leave 100. The lamp flips before the check, so a rejected transfer
// flips it too.
void DiskDrive::Count(int64_t& counter, int64_t bytes) {
    if (!Power() || fault_ || !Enabled()) return;
    active_ = !active_;
    int64_t sum = 0;
    if (__builtin_add_overflow(counter, bytes, &sum) || sum < 0) {
        Fault(1);
        return;
    }
    counter = sum;
}

// During a fault this reduces to faultTime_ - start_, so the figure stands still: start 100, fault
// 130, now 150 gives 50 - 20 = 30 seconds, or 30000000. Once the fault is cleared by Fault(0), the
// whole time since start_ counts again.
int64_t DiskDrive::CountingMicroseconds(time_t now) const {
    int64_t t = static_cast<int64_t>(now - start_) * 1000000;
    if (fault_) t -= static_cast<int64_t>(now - faultTime_) * 1000000;
    return t;
}

float DiskDrive::Performance(int which) const {
    int64_t t = CountingMicroseconds(time(nullptr));
    // Within the first second the time is 0, and the division below needs a positive one.
    if (t <= 0) return 0;
    double bytes;
    switch (which) {
        case 0:
            bytes = static_cast<double>(read_);
            break;
        case 1:
            bytes = static_cast<double>(written_);
            break;
        case 2:
            // Each counter is converted before adding, since the sum of two large 64-bit counts
            // could overflow.
            bytes = static_cast<double>(read_) + static_cast<double>(written_);
            break;
        default:
            return 0;
    }
    return static_cast<float>(bytes / static_cast<double>(t));
}

void DiskDrive::Lamp(int cy, Fl_Color colour) const {
    fl_color(colour);
    int r = lampRadius_;
    // The pie is centred 5 pixels inside the right edge, in the 8-pixel strip that the body leaves
    // free.
    fl_pie(x() + w() - 5 - r, cy - r, 2 * r, 2 * r, 0, 360);
}

void DiskDrive::draw() {
    Fl_Box::draw();
    int X = x(), Y = y(), W = w(), H = h();
    bool enabled = Enabled() != 0;
    Fl_Color body = enabled ? FL_GRAY : FL_INACTIVE_COLOR;
    // The size tests keep the drawn width and height positive on a very small widget.
    if (W > 10 && H > 4) fl_draw_box(FL_UP_BOX, X + 2, Y + 2, W - 10, H - 4, body);
    if (W > 14)
        for (int slot = 0; slot < 3; ++slot)
            fl_draw_box(enabled ? FL_DOWN_BOX : FL_FLAT_BOX, X + 4, Y + 4 + 5 * slot, W - 14, 4, body);
    // Power() is 0 for an inactive widget as well, so all three lamps go dark then, whatever the
    // stored flags say.
    bool power = Power() != 0;
    Lamp(Y + 15, power ? kLampGreen : kLampOff);
    Lamp(Y + 10, !power ? kLampOff : active_ ? kLampYellow : kLampGreen);
    Lamp(Y + 5, !power ? kLampOff : fault_ ? kLampRed : kLampGreen);
}

// ---- The widget object ----------------------------------------------------------

namespace {

using Side = DiskDriveSide;

// Row numbers of disk_options, in the same order; ApplyRow and GetTableOption depend on the match.
enum { kValue, kActive, kPower, kFault, kRead, kWrite, kPerformance };

// Setting value to anything clears the drive, while reading it gives the combined throughput.
// Setting read or write adds to a counter, while reading gives the total.
const KindOption<Side> disk_options[] = {
    {"value", "", [](Side& s, const char*) { s.Clear(); },
     [](Side& s, DynamicString& r) { return r.Set("%0.2f", static_cast<double>(s.Performance(2))); }},
    {"active", "false", [](Side& s, const char* t) { s.Active(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.Active()); }},
    {"power", "false", [](Side& s, const char* t) { s.Power(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.Power()); }},
    {"fault", "false", [](Side& s, const char* t) { s.Fault(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.Fault()); }},
    {"read", "0", [](Side& s, const char* t) { s.Read(ByteCount(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%lld", static_cast<long long>(s.Read())); }},
    {"write", "0", [](Side& s, const char* t) { s.Write(ByteCount(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%lld", static_cast<long long>(s.Write())); }},
    // Stored only: which throughput cget reads (0 read, 1 written, 2 both).
    {"performance", "2", nullptr, nullptr},
    {""},
};

}  // namespace

DiskDriveWidget::DiskDriveWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, disk_options) {
    relief = FL_UP_BOX;
    SetLabel("%s", "");
    SetClass("DiskDrive");
}

void DiskDriveWidget::ApplyAtCreation(DiskDriveSide& side) {
    // A fault given with the power is cleared when the power comes on, and
    // transfers given without the power are not counted.
    for (int entry : {kFault, kActive, kPower, kRead, kWrite}) ApplyRow(side, entry);
}

const char* DiskDriveWidget::GetTableOption(const OptionTable& table, int entry, const char* name) {
    Side* side = Fltk();
    // Entry numbers repeat between tables, so the table is checked as well; without an FLTK side
    // there is nothing to measure and the base answers.
    if (table.names != OptionNames() || entry != kPerformance || !side)
        return WidgetKind::GetTableOption(table, entry, name);
    return ResultBuffer().Set("%02f", static_cast<double>(side->Performance(IntegerValue(StoredText(kPerformance)))));
}

int DiskDriveCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<DiskDriveWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
