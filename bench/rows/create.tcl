# Rows 2 and 6: N buttons with text and colours in one window, shown, then
# destroyed one by one in the order they were made.
#
#   create   making one button, its geometry included (µs)
#   show     the first display of the window, per button (µs)
#   destroy  destroying one button (µs)
#   rss      growth of the resident set after making and showing, per
#            button (KB)
#
# A loop that runs out of time reports a lower bound and the later steps work
# on the buttons it made. With -show 0 (row 7) the buttons are made and destroyed without being
# shown, and only create and destroy are reported.

namespace eval create {
    variable colors {red green blue yellow cyan magenta white gray}
}

proc create::showing {p} { expr {![dict exists $p show] || [dict get $p show]} }

proc create::tk {p} {
    variable colors
    set n [dict get $p n]
    toplevel .w
    wm geometry .w 800x600+0+0
    update
    set before [bench::rss]

    set deadline [bench::deadline]
    set t0 [clock microseconds]
    for {set i 0} {$i < $n} {incr i} {
        if {!($i & 255) && [clock microseconds] > $deadline} break
        button .w.b$i -text "Button $i" -background [lindex $colors [expr {$i % 8}]] -foreground black
        place .w.b$i -x [expr {$i % 20 * 40}] -y [expr {$i / 20 % 30 * 20}] -width 40 -height 20
    }
    bench::per_item create [expr {[clock microseconds] - $t0}] $i $n
    if {$i < $n} { bench::note "[bench::name] made $i of $n buttons within the time budget; later figures of that job are for those" }
    set n $i

    if {[showing $p]} {
        set t1 [clock microseconds]
        update
        set t2 [clock microseconds]
        bench::result show [expr {($t2 - $t1) / double($n)}]
        bench::result rss [expr {([bench::rss] - $before) / double($n)}]
    }

    set deadline [bench::deadline]
    set t0 [clock microseconds]
    for {set i 0} {$i < $n} {incr i} {
        if {!($i & 255) && [clock microseconds] > $deadline} break
        destroy .w.b$i
    }
    bench::per_item destroy [expr {[clock microseconds] - $t0}] $i $n
}

proc create::brennic {p} {
    variable colors
    set n [dict get $p n]
    set keys [expr {[showing $p] ? {create show destroy rss} : {create destroy}}]
    if {![bench::need Toplevel $keys]} return
    set kind [bench::first_built {Button RoundButton DiamondButton}]
    if {$kind eq ""} {
        foreach key $keys { bench::skip $key "needs Button" }
        return
    }
    if {$kind ne "Button"} { bench::note "the package's buttons are ${kind}s: Button is not built yet" }
    Toplevel w -x 0 -y 0 -width 800 -height 600
    bench::settle
    set before [bench::rss]

    set deadline [bench::deadline]
    set t0 [clock microseconds]
    for {set i 0} {$i < $n} {incr i} {
        if {!($i & 255) && [clock microseconds] > $deadline} break
        $kind w.b$i -x [expr {$i % 20 * 40}] -y [expr {$i / 20 % 30 * 20}] -width 40 -height 20 \
            -text "Button $i" -bg [lindex $colors [expr {$i % 8}]] -fg black
    }
    bench::per_item create [expr {[clock microseconds] - $t0}] $i $n
    if {$i < $n} { bench::note "[bench::name] made $i of $n buttons within the time budget; later figures of that job are for those" }
    set n $i

    if {[showing $p]} {
        if {[bench::need CheckEvents show]} {
            set t1 [clock microseconds]
            update
            CheckEvents
            set t2 [clock microseconds]
            bench::result show [expr {($t2 - $t1) / double($n)}]
        }
        bench::settle
        bench::result rss [expr {([bench::rss] - $before) / double($n)}]
    }

    if {![bench::need Destroy destroy]} {
        set bench::dirty 1
        return
    }
    set deadline [bench::deadline]
    set t0 [clock microseconds]
    for {set i 0} {$i < $n} {incr i} {
        if {!($i & 255) && [clock microseconds] > $deadline} break
        Destroy w.b$i
    }
    bench::per_item destroy [expr {[clock microseconds] - $t0}] $i $n
}
