# Row 3: five standard options (text, background, foreground, relief,
# border width) set with one `configure` and read back with five `cget`s, on
# W buttons, R rounds over all of them; the values change every round.
#
#   configure  one configure call of five options (µs)
#   cget       the five cget calls of one widget (µs)

namespace eval configure {
    variable colors {red green blue yellow cyan magenta white gray}
    variable reliefs {raised sunken groove ridge flat}
}

proc configure::tk {p} {
    variable colors
    variable reliefs
    set n [dict get $p widgets]
    set rounds [dict get $p rounds]
    toplevel .w
    wm geometry .w 800x600+0+0
    for {set i 0} {$i < $n} {incr i} {
        button .w.b$i -text "Button $i"
        place .w.b$i -x [expr {$i % 20 * 40}] -y [expr {$i / 20 % 30 * 20}] -width 40 -height 20
    }
    update
    set set 0
    set get 0
    for {set r 0} {$r < $rounds} {incr r} {
        set text "Round $r"
        set bg [lindex $colors [expr {$r % 8}]]
        set fg [lindex $colors [expr {($r + 3) % 8}]]
        set relief [lindex $reliefs [expr {$r % 5}]]
        set bd [expr {1 + $r % 3}]
        set t0 [clock microseconds]
        for {set i 0} {$i < $n} {incr i} {
            .w.b$i configure -text $text -background $bg -foreground $fg -relief $relief -borderwidth $bd
        }
        set t1 [clock microseconds]
        for {set i 0} {$i < $n} {incr i} {
            .w.b$i cget -text
            .w.b$i cget -background
            .w.b$i cget -foreground
            .w.b$i cget -relief
            .w.b$i cget -borderwidth
        }
        set t2 [clock microseconds]
        incr set [expr {$t1 - $t0}]
        incr get [expr {$t2 - $t1}]
    }
    if {[.w.b0 cget -text] ne $text} { error "configure did not take: [.w.b0 cget -text]" }
    bench::result configure [expr {$set / double($n * $rounds)}]
    bench::result cget [expr {$get / double($n * $rounds)}]
    update
}

proc configure::brennic {p} {
    variable colors
    variable reliefs
    set n [dict get $p widgets]
    set rounds [dict get $p rounds]
    if {![bench::need Toplevel {configure cget}]} return
    set kind [bench::first_built {Button RoundButton DiamondButton}]
    if {$kind eq ""} {
        foreach key {configure cget} { bench::skip $key "needs Button" }
        return
    }
    if {$kind ne "Button"} { bench::note "the package's buttons are ${kind}s: Button is not built yet" }
    Toplevel w -x 0 -y 0 -width 800 -height 600
    for {set i 0} {$i < $n} {incr i} {
        $kind w.b$i -x [expr {$i % 20 * 40}] -y [expr {$i / 20 % 30 * 20}] -width 40 -height 20 \
            -text "Button $i"
    }
    bench::settle
    set set 0
    set get 0
    for {set r 0} {$r < $rounds} {incr r} {
        set text "Round $r"
        set bg [lindex $colors [expr {$r % 8}]]
        set fg [lindex $colors [expr {($r + 3) % 8}]]
        set relief [lindex $reliefs [expr {$r % 5}]]
        set bd [expr {1 + $r % 3}]
        set t0 [clock microseconds]
        for {set i 0} {$i < $n} {incr i} {
            w.b$i configure -text $text -background $bg -foreground $fg -relief $relief -borderwidth $bd
        }
        set t1 [clock microseconds]
        for {set i 0} {$i < $n} {incr i} {
            w.b$i cget -text
            w.b$i cget -background
            w.b$i cget -foreground
            w.b$i cget -relief
            w.b$i cget -borderwidth
        }
        set t2 [clock microseconds]
        incr set [expr {$t1 - $t0}]
        incr get [expr {$t2 - $t1}]
    }
    if {[w.b0 cget -text] ne $text} { error "configure did not take: [w.b0 cget -text]" }
    bench::result configure [expr {$set / double($n * $rounds)}]
    bench::result cget [expr {$get / double($n * $rounds)}]
    bench::settle
    set bench::dirty 1
}
