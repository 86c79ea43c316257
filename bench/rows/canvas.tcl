# Row 10: a canvas of N items (squares and circles of 12 units spread over a
# 600 x 600 canvas), every item bound to pointer motion.
#
#   create   making one item (µs per item)
#   motion   one pointer motion over the full canvas: the item under the
#            pointer found and its binding run (µs per event)
#   change   one item moved and the canvas brought up to date (ms)
#   redraw   the whole canvas drawn again (ms)
#
# The package's side moves the pointer with the test package's event
# injection (a real FLTK event through the window); Tk's with `event
# generate`. The raw FLTK program has no such job.

namespace eval canvas {}

proc canvas::place {i} {
    return [list [expr {($i * 37) % 580}] [expr {($i * 53) % 580}]]
}

proc canvas::tk {p} {
    set n [dict get $p items]
    set events [dict get $p events]
    set rounds [dict get $p rounds]
    toplevel .w
    wm geometry .w 600x600+0+0
    canvas .w.c -width 600 -height 600 -highlightthickness 0 -borderwidth 0
    pack .w.c
    update
    set t0 [clock microseconds]
    for {set i 0} {$i < $n} {incr i} {
        lassign [place $i] x y
        if {$i % 2} {
            .w.c create oval $x $y [expr {$x + 12}] [expr {$y + 12}]
        } else {
            .w.c create rectangle $x $y [expr {$x + 12}] [expr {$y + 12}]
        }
    }
    bench::result create [expr {([clock microseconds] - $t0) / double($n)}]
    .w.c bind all <Motion> {incr ::hits}
    update
    set ::hits 0
    set t0 [clock microseconds]
    for {set e 0} {$e < $events} {incr e} {
        event generate .w.c <Motion> -x [expr {($e * 7) % 600}] -y [expr {($e * 11) % 600}]
    }
    bench::result motion [expr {([clock microseconds] - $t0) / double($events)}]
    set item [lindex [.w.c find all] end]
    set t0 [clock microseconds]
    for {set r 0} {$r < $rounds} {incr r} {
        set x [expr {($r * 13) % 580}]
        .w.c coords $item $x 300 [expr {$x + 12}] 312
        update idletasks
    }
    bench::result change [expr {([clock microseconds] - $t0) / 1000.0 / $rounds}]
    set t0 [clock microseconds]
    for {set r 0} {$r < $rounds} {incr r} {
        .w.c configure -background [lindex {white gray90} [expr {$r % 2}]]
        update idletasks
    }
    bench::result redraw [expr {([clock microseconds] - $t0) / 1000.0 / $rounds}]
    if {$::hits == 0} { error "no motion reached an item" }
}

proc canvas::brennic {p} {
    set keys {create motion change redraw}
    if {![bench::need {Toplevel Canvas CheckEvents} $keys]} return
    set n [dict get $p items]
    set events [dict get $p events]
    set rounds [dict get $p rounds]
    Debug -state 0
    Toplevel w -x 0 -y 0 -width 600 -height 600 -autosize 0 -relief flat -text benchcanvas
    Canvas w.c -x 0 -y 0 -width 600 -height 600 -relief flat -borderwidth 0
    set t0 [clock microseconds]
    for {set i 0} {$i < $n} {incr i} {
        lassign [place $i] x y
        if {$i % 2} {
            w.c create circle -origin [expr {$x + 6}],[expr {$y + 6}] -radius 4.243 -fill 0
        } else {
            w.c create rectangle -origin 0 -vertexlist $x,$y -extent 12,12
        }
    }
    bench::result create [expr {([clock microseconds] - $t0) / double($n)}]
    w.c itembind all <Move> {incr ::hits}
    w configure -hidden 0
    bench::settle
    # Events reach FLTK through the test package, built with the tests.
    lappend ::auto_path [file join [file dirname [dict get $p pkgdir]] brennictest]
    if {[catch {package require brennictest}]} {
        bench::skip motion "needs the brennictest package (built with the tests)"
    } else {
        set ::hits 0
        set t0 [clock microseconds]
        for {set e 0} {$e < $events} {incr e} {
            brennictest::event move -window benchcanvas -x [expr {($e * 7) % 600}] -y [expr {($e * 11) % 600}]
        }
        bench::result motion [expr {([clock microseconds] - $t0) / double($events)}]
        if {$::hits == 0} { error "no motion reached an item" }
    }
    CheckEvents
    set item [lindex [w.c itemlist -all] end]
    set t0 [clock microseconds]
    for {set r 0} {$r < $rounds} {incr r} {
        w.c itemconfigure $item -origin [expr {($r * 13) % 580}],300
        CheckEvents
    }
    bench::result change [expr {([clock microseconds] - $t0) / 1000.0 / $rounds}]
    set t0 [clock microseconds]
    for {set r 0} {$r < $rounds} {incr r} {
        w.c configure -background [lindex {white gray90} [expr {$r % 2}]]
        CheckEvents
    }
    bench::result redraw [expr {([clock microseconds] - $t0) / 1000.0 / $rounds}]
    set bench::dirty 1
}
