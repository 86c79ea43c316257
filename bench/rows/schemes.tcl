# Row 9: one window of W buttons (raised boxes on the window's flat box)
# redrawn whole under each colour scheme, R times each. The gradient, skins
# and image schemes draw the inside of every box themselves, so this is the
# cost of their box functions against FLTK's own.
#
#   redraw_SCHEME  one redraw of the whole window (ms), SCHEME one of
#                  normal, plastic, gradient, skins, image
#
# Tk has no colour schemes; the raw FLTK program has no such job.

namespace eval schemes {
    variable schemes {normal plastic gradient skins image}
}

proc schemes::tk {p} {
    variable schemes
    foreach s $schemes { bench::skip redraw_$s "Tk has no colour schemes" }
}

proc schemes::brennic {p} {
    variable schemes
    set keys [lmap s $schemes {string cat redraw_ $s}]
    if {![bench::need {Toplevel Scheme Update CheckEvents} $keys]} return
    set kind [bench::first_built {Button RoundButton}]
    if {$kind eq ""} {
        foreach key $keys { bench::skip $key "needs Button" }
        return
    }
    set n [dict get $p widgets]
    set rounds [dict get $p rounds]
    set picture [file join $::here .. tests data images blocks.jpg]
    Toplevel w -x 0 -y 0 -width 800 -height 500 -autosize 0 -relief flat
    for {set i 0} {$i < $n} {incr i} {
        $kind w.b$i -x [expr {$i % 20 * 40}] -y [expr {$i / 20 % 25 * 20}] -width 40 -height 20 \
            -relief raised -text {}
    }
    w configure -hidden 0
    bench::settle
    foreach s $schemes {
        Scheme $s
        if {$s eq "image"} { Scheme configure -file $picture -mode window }
        # One redraw first: fields made once and kept are not counted.
        Update w
        CheckEvents
        set t0 [clock microseconds]
        for {set r 0} {$r < $rounds} {incr r} {
            Update w
            CheckEvents
        }
        bench::result redraw_$s [expr {([clock microseconds] - $t0) / 1000.0 / $rounds}]
    }
    Scheme normal
    set bench::dirty 1
}
