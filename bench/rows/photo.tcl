# Row 5: a 4-megapixel photograph (the driver makes one PNG and one JPEG of
# the same picture) loaded, scaled to half size and turned a quarter turn.
#
#   png_load, jpeg_load  reading the file into a photo (ms)
#   scale                the half-size copy (ms); the package makes its
#                        scaled copy when it draws, so its figure includes
#                        that draw; Tk's is `image copy -subsample 2`
#   rotate               a quarter turn (ms); Tk photos have no rotation

namespace eval photo {}

proc photo::ms {t0} { expr {([clock microseconds] - $t0) / 1000.0} }

proc photo::tk {p} {
    set t0 [clock microseconds]
    set src [image create photo -file [dict get $p png]]
    bench::result png_load [ms $t0]
    set w [image width $src]
    set h [image height $src]

    if {[catch {package require img::jpeg}]} {
        bench::skip jpeg_load "Tk 8.6 reads JPEG only with the img::jpeg package"
    } else {
        set t0 [clock microseconds]
        set jpeg [image create photo -file [dict get $p jpeg]]
        bench::result jpeg_load [ms $t0]
        image delete $jpeg
    }

    set t0 [clock microseconds]
    set half [image create photo]
    $half copy $src -subsample 2 2
    bench::result scale [ms $t0]
    if {[image width $half] != $w / 2} { error "half-size copy is [image width $half] wide" }
    bench::skip rotate "Tk photos have no rotation"
}

proc photo::brennic {p} {
    if {![bench::need {Toplevel Image} {png_load jpeg_load scale rotate}]} return
    set size [dict get $p size]
    set half [expr {$size / 2}]
    Toplevel w -x 0 -y 0 -width [expr {$half + 20}] -height [expr {$half + 20}]
    Image w.p -x 0 -y 0 -width $half -height $half
    bench::settle

    set t0 [clock microseconds]
    w.p configure -image [dict get $p png]
    bench::result png_load [ms $t0]
    if {[w.p cget -imagewidth] != $size} { error "PNG photo is [w.p cget -imagewidth] wide" }

    set t0 [clock microseconds]
    w.p configure -image [dict get $p jpeg]
    bench::result jpeg_load [ms $t0]

    if {[bench::need CheckEvents scale]} {
        bench::settle
        set t0 [clock microseconds]
        w.p configure -scaleimage true
        update
        CheckEvents
        bench::result scale [ms $t0]
    }

    set t0 [clock microseconds]
    w.p rotate 90
    bench::result rotate [ms $t0]
    set bench::dirty 1
}
