# One benchmark job: one row for one toolkit, in a process of its own.
#
#   tclsh8.6 job.tcl TOOLKIT ROW ?-name value ...?
#
# TOOLKIT is "tk" (Tk 8.6 widgets) or "brennic" (the package, found in the
# folder given by -pkgdir). The row's parameters come as -name value pairs;
# -budget sets the seconds a timed loop may run. The row file rows/ROW.tcl
# defines the procedures ROW::tk and ROW::brennic, the same job side by side;
# each takes the parameters as a dictionary.

set here [file dirname [file normalize [info script]]]
source [file join $here lib.tcl]

lassign $argv toolkit row
set params [dict create]
foreach {name value} [lrange $argv 2 end] {
    dict set params [string trimleft $name -] $value
}
set bench::toolkit $toolkit
if {[dict exists $params budget]} { set bench::budget [dict get $params budget] }
if {[dict exists $params pkgdir]} { set auto_path [linsert $auto_path 0 [dict get $params pkgdir]] }

source [file join $here rows $row.tcl]

# The "ready" row times the loading itself; every other row starts with the
# toolkit loaded and the main window of Tk out of the way.
if {$row ne "ready"} {
    package require Tk
    wm withdraw .
    if {$toolkit eq "brennic"} { package require Fltk }
    update
}

# A job that breaks fails every figure it has not reported yet (key "-").
if {[catch {${row}::$toolkit $params} message]} {
    bench::fail - $message
}
bench::finish
