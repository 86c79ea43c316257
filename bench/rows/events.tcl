# Rows 4 and 7: events made by the script, delivered to bound widgets whose
# binding substitutes %W, %x and %y. B buttons each carry the binding; E
# events go to them in turn. Tk delivers with `event generate`, the package
# with `Signal`; a <Motion> event is bound by neither toolkit's button class,
# so only the script's binding runs.
#
#   dispatch   one event delivered and its binding run (µs); with the
#              parameter -sizes, one figure per count of bound widgets,
#              dispatch_B

namespace eval events {
    variable script {incr ::count; set ::where [list %W %x %y]}
}

proc events::sizes {p} {
    if {[dict exists $p sizes]} {
        return [lmap b [dict get $p sizes] {list $b dispatch_$b}]
    }
    return [list [list [dict get $p widgets] dispatch]]
}

proc events::tk {p} {
    variable script
    set events [dict get $p events]
    toplevel .w
    wm geometry .w 800x600+0+0
    update
    foreach pair [sizes $p] {
        lassign $pair b key
        for {set i 0} {$i < $b} {incr i} {
            button .w.b$i -text "Button $i"
            place .w.b$i -x [expr {$i % 20 * 40}] -y [expr {$i / 20 % 30 * 20}] -width 40 -height 20
            bind .w.b$i <Motion> $script
        }
        update
        set ::count 0
        set t0 [clock microseconds]
        for {set e 0} {$e < $events} {incr e} {
            event generate .w.b[expr {$e % $b}] <Motion> -x [expr {$e & 31}] -y 7
        }
        set t1 [clock microseconds]
        if {$::count != $events} { error "$::count bindings ran for $events events" }
        bench::result $key [expr {($t1 - $t0) / double($events)}]
        for {set i 0} {$i < $b} {incr i} { destroy .w.b$i }
        update
    }
}

proc events::brennic {p} {
    variable script
    set events [dict get $p events]
    set keys [lmap pair [sizes $p] {lindex $pair 1}]
    if {![bench::need {Toplevel Bind Signal} $keys]} return
    set kind [bench::first_built {Button RoundButton DiamondButton}]
    if {$kind eq ""} {
        foreach key $keys { bench::skip $key "needs Button" }
        return
    }
    if {$kind ne "Button"} { bench::note "the package's buttons are ${kind}s: Button is not built yet" }
    set destroy [expr {[bench::missing Destroy] eq ""}]
    Toplevel w -x 0 -y 0 -width 800 -height 600
    bench::settle
    set round 0
    foreach pair [sizes $p] {
        lassign $pair b key
        # Without Destroy each count gets widgets of its own.
        set prefix w.r${round}b
        incr round
        for {set i 0} {$i < $b} {incr i} {
            $kind $prefix$i -x [expr {$i % 20 * 40}] -y [expr {$i / 20 % 30 * 20}] -width 40 -height 20 \
                -text "Button $i"
            Bind $prefix$i <Motion> $script
        }
        bench::settle
        set ::count 0
        set t0 [clock microseconds]
        for {set e 0} {$e < $events} {incr e} {
            # The completion code of a delivered event is the package's
            # choice; only the count of bindings that ran matters here.
            catch {Signal $prefix[expr {$e % $b}] <Motion> -x [expr {$e & 31}] -y 7}
        }
        set t1 [clock microseconds]
        if {$::count != $events} { error "$::count bindings ran for $events events" }
        bench::result $key [expr {($t1 - $t0) / double($events)}]
        if {$destroy} {
            for {set i 0} {$i < $b} {incr i} { Destroy $prefix$i }
        } else {
            set bench::dirty 1
        }
        bench::settle
    }
}
