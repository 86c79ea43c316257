# Shared set-up of the script tests: Tk, the built package, the test-only
# package and a few helpers. Sourced at the top of every *.test file.
package require tcltest 2
namespace import -force ::tcltest::*
# Scratch files of the tests go to a folder of their own, not the sources.
if {[::tcltest::temporaryDirectory] eq [pwd] && [info exists ::env(BRENNIC_BUILD)]} {
    set ::tcltest_tmp [file join $::env(BRENNIC_BUILD) tests scratch-[pid]]
    file mkdir $::tcltest_tmp
    ::tcltest::temporaryDirectory $::tcltest_tmp
}

if {![info exists ::env(BRENNIC_BUILD)]} {
    set ::env(BRENNIC_BUILD) [file normalize [file join [file dirname [info script]] .. .. build]]
}
set ::brennic_build $::env(BRENNIC_BUILD)
set ::brennic_source [file normalize [file join [file dirname [info script]] .. ..]]
# Child processes find the sources through the environment.
set ::env(BRENNIC_SOURCE) $::brennic_source
set ::brennic_lib [file join $::brennic_build fltk1.0 libbrennic.so]
lappend ::auto_path [file join $::brennic_build fltk1.0] [file join $::brennic_build brennictest]

package require Tk
wm withdraw .
# Closing the last window must not end a test run.
set ::FltkNoAutomaticExit 1
if {![info exists ::brennic_noload]} {
    package require Fltk
}

testConstraint display [expr {[info exists ::env(DISPLAY)] && $::env(DISPLAY) ne ""}]
testConstraint brennictest [expr {![catch {package require brennictest}]}]

# Runs a script in a fresh tclsh with Tk and the package available; returns
# {exit-code output}. The script sees ::brennic_lib and ::brennic_build.
proc runChild {script} {
    set f [makeFile "" child[incr ::childCount].tcl]
    set fd [open $f w]
    puts $fd [list set ::brennic_lib $::brennic_lib]
    puts $fd [list lappend ::auto_path [file join $::brennic_build fltk1.0]]
    puts $fd $script
    # A script that loads Tk would otherwise wait in Tk's main loop.
    puts $fd "exit 0"
    close $fd
    set rc [catch {exec [info nameofexecutable] $f 2>@1} out opts]
    set code 0
    if {$rc} {
        set ec [dict get $opts -errorcode]
        if {[lindex $ec 0] eq "CHILDSTATUS"} { set code [lindex $ec 2] } else { set code -1 }
    }
    removeFile $f
    return [list $code $out]
}

# Lets both event loops run: Tk's and the package's timer that pumps FLTK.
proc pump {{ms 60}} {
    after $ms {set ::pumped 1}
    vwait ::pumped
    update
}

# Path of a built program.
proc program {name} { file join $::brennic_build $name }

# Runs a system program without the sanitizer runtime that the sanitizer
# build preloads into the interpreter.
proc plainExec {args} {
    set saved [array get ::env LD_PRELOAD]
    unset -nocomplain ::env(LD_PRELOAD)
    try {
        exec {*}$args
    } finally {
        array set ::env $saved
    }
}

# Runs a script as runChild does, on an X display of its own (1024 x 768, so
# that window placement is not shared with tests running at the same time),
# with the window manager program `wm` running on it when one is named.
testConstraint ownDisplay [expr {[auto_execok Xvfb] ne ""}]
testConstraint windowManager [expr {[auto_execok openbox] ne "" && [testConstraint ownDisplay]}]
proc runOnOwnDisplay {script {wm {}}} {
    set preload [array get ::env LD_PRELOAD]
    set display [array get ::env DISPLAY]
    unset -nocomplain ::env(LD_PRELOAD)
    set server [open "|Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null" r]
    set wmPid {}
    try {
        gets $server number
        set ::env(DISPLAY) :$number
        if {$wm ne ""} {
            set wmPid [exec $wm >/dev/null 2>/dev/null &]
            for {set i 0} {$i < 50} {incr i} {
                if {![catch {exec xprop -root _NET_SUPPORTING_WM_CHECK} out] && [string match *window* $out]} break
                after 100
            }
        }
        array set ::env $preload
        runChild $script
    } finally {
        unset -nocomplain ::env(LD_PRELOAD)
        if {$wmPid ne ""} { catch {exec kill $wmPid} }
        catch {exec kill {*}[pid $server]}
        catch {close $server}
        unset -nocomplain ::env(DISPLAY)
        array set ::env $display
        array set ::env $preload
    }
}
