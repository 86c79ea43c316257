# Row 8: a turtle picture of S segments (the program "cs ht" and then "fd d
# rt 7" S times: 2 S + 2 commands, 10,002 for S = 5,000), evaluated and
# drawn R times. The script side computes the same walk itself and makes one
# canvas line per segment.
#
#   eval   one evaluation of the whole program, the picture replaced (ms)
#   draw   one redraw of the picture (ms)

namespace eval turtle {}

proc turtle::program {segments} {
    set words {cs ht}
    for {set i 0} {$i < $segments} {incr i} { lappend words fd [expr {3 + $i % 5}] rt 7 }
    return [join $words " "]
}

proc turtle::tk {p} {
    set n [dict get $p segments]
    set rounds [dict get $p rounds]
    toplevel .w
    wm geometry .w 400x400+0+0
    canvas .w.c -width 400 -height 400 -highlightthickness 0
    pack .w.c
    update
    set eval 0
    for {set r 0} {$r < $rounds} {incr r} {
        set t0 [clock microseconds]
        .w.c delete all
        set x 200.0
        set y 200.0
        set h 0.0
        for {set i 0} {$i < $n} {incr i} {
            set d [expr {3 + $i % 5}]
            set a [expr {$h * 0.017453277}]
            set nx [expr {$x + sin($a) * $d}]
            set ny [expr {$y - cos($a) * $d}]
            .w.c create line $x $y $nx $ny
            set x $nx
            set y $ny
            set h [expr {fmod($h + 7, 360)}]
        }
        incr eval [expr {[clock microseconds] - $t0}]
    }
    update
    set draw 0
    for {set r 0} {$r < $rounds} {incr r} {
        set t0 [clock microseconds]
        .w.c configure -background [lindex {white gray90} [expr {$r % 2}]]
        update idletasks
        incr draw [expr {[clock microseconds] - $t0}]
    }
    if {[llength [.w.c find all]] != $n} { error "the canvas holds [llength [.w.c find all]] lines" }
    bench::result eval [expr {$eval / 1000.0 / $rounds}]
    bench::result draw [expr {$draw / 1000.0 / $rounds}]
}

proc turtle::brennic {p} {
    set n [dict get $p segments]
    set rounds [dict get $p rounds]
    if {![bench::need {Toplevel Drawing CheckEvents} {eval draw}]} return
    Debug -state 0
    Toplevel w -x 0 -y 0 -width 400 -height 400
    Drawing w.d -x 0 -y 0 -width 400 -height 400 -relief flat -borderwidth 0
    w configure -hidden 0
    bench::settle
    set program [program $n]
    set eval 0
    for {set r 0} {$r < $rounds} {incr r} {
        set t0 [clock microseconds]
        w.d configure -value $program
        incr eval [expr {[clock microseconds] - $t0}]
    }
    bench::settle
    set draw 0
    for {set r 0} {$r < $rounds} {incr r} {
        set t0 [clock microseconds]
        w.d configure -background [lindex {white gray90} [expr {$r % 2}]]
        CheckEvents
        incr draw [expr {[clock microseconds] - $t0}]
    }
    if {[w.d cget -value] ne $program} { error "the program did not take" }
    bench::result eval [expr {$eval / 1000.0 / $rounds}]
    bench::result draw [expr {$draw / 1000.0 / $rounds}]
    bench::settle
}
