# Row 1: the package loaded into a fresh interpreter, ready to make windows.
#
#   ready    process start to ready: the driver passes -t0, its clock just
#            before it started this process, in microseconds (ms)
#   require  the `package require` alone (ms); the package requires Tk, so
#            its figure is the time it adds to an interpreter with Tk loaded

namespace eval ready {}

proc ready::tk {p} {
    set t1 [clock microseconds]
    package require Tk
    update
    set t2 [clock microseconds]
    bench::result ready [expr {($t2 - [dict get $p t0]) / 1000.0}]
    bench::result require [expr {($t2 - $t1) / 1000.0}]
}

proc ready::brennic {p} {
    package require Tk
    update
    set t1 [clock microseconds]
    package require Fltk
    update
    set t2 [clock microseconds]
    bench::result ready [expr {($t2 - [dict get $p t0]) / 1000.0}]
    bench::result require [expr {($t2 - $t1) / 1000.0}]
}
