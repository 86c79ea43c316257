// The DiskDrive command: a small drive with three lamps (power, activity,
// fault) that a script drives like an instrument. It switches the power,
// reports bytes read and written and sets or clears a fault; the drive
// counts the bytes, flips the activity lamp on every counted transfer,
// raises a fault when a counter overflows or turns negative, and answers
// its throughput in bytes per microsecond since the counters were cleared.
#pragma once
#include <FL/Fl_Box.H>

#include <cstdint>
#include <ctime>

#include "core/commands.h"
#include "core/wrapper.h"
#include "widgets/widgetkind.h"

namespace brennic {

// The FLTK side; this class uses FLTK only, never Tcl. The three flags can
// be on only while the widget is active.
class DiskDrive : public Fl_Box {
public:
    DiskDrive(int x, int y, int w, int h, const char* label = nullptr);

    int Enabled() const { return active() ? 1 : 0; }
    int Active() const { return active_; }
    void Active(int flag) { active_ = Enabled() && flag; }
    // Off while the widget is inactive.
    int Power() const { return Enabled() && power_; }
    // Switching the power on clears the drive.
    void Power(int flag);
    int Fault() const { return fault_; }
    // Setting a fault records when it was set.
    void Fault(int flag);
    // Both counters 0, the fault off, the counting restarts now.
    void Clear();
    int64_t Read() const { return read_; }
    int64_t Write() const { return written_; }
    // Counts a transfer: nothing while the power is off, a fault is set or
    // the widget is inactive; else the activity lamp flips and the bytes
    // are added. A counter that would overflow, or that turns negative,
    // raises the fault and keeps its last value.
    void Read(int64_t bytes) { Count(read_, bytes); }
    void Write(int64_t bytes) { Count(written_, bytes); }
    // Bytes per microsecond since the counters were cleared, the time since
    // a fault left out: 0 read, 1 written, 2 both, any other 0.
    float Performance(int which) const;
    // The counting time in microseconds at `now` (whole seconds).
    int64_t CountingMicroseconds(time_t now) const;
    // The clock; a test may set the times it reads.
    void Times(time_t start, time_t fault) {
        start_ = start;
        faultTime_ = fault;
    }

protected:
    void draw() override;

private:
    void Count(int64_t& counter, int64_t bytes);
    void Lamp(int cy, Fl_Color colour) const;

    int active_ = 0;
    int power_ = 0;
    int fault_ = 0;
    int64_t read_ = 0;
    int64_t written_ = 0;
    time_t start_ = 0;
    time_t faultTime_ = 0;
    int lampRadius_ = 2;
};

using DiskDriveSide = WidgetWrapper<DiskDrive>;

// Class "DiskDrive", relief raised, an empty label.
class DiskDriveWidget : public WidgetKind<DiskDriveSide> {
public:
    DiskDriveWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    const char* GetTableOption(const OptionTable& table, int entry, const char* name) override;

protected:
    void ApplyAtCreation(DiskDriveSide& side) override;
};

}  // namespace brennic
