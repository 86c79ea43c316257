# The benchmark driver: runs every job for the package, for Tk 8.6 and for
# the raw toolkit program, in turn, several times, and prints one table of
# the medians. bench/run starts it; see bench/README.md.
#
#   tclsh8.6 driver.tcl -pkgdir DIR -fltk PROGRAM -data DIR ?-quick? ?-runs N?
#                       ?-rows LIST? ?-budget SECONDS?

set here [file dirname [file normalize [info script]]]

array set opt {quick 0 runs {} rows {} budget {} pkgdir {} fltk {} data {}}
for {set i 0} {$i < [llength $argv]} {incr i} {
    set word [lindex $argv $i]
    switch -- $word {
        -quick { set opt(quick) 1 }
        -pkgdir - -fltk - -data - -runs - -rows - -budget {
            set opt([string range $word 1 end]) [lindex $argv [incr i]]
        }
        default { puts stderr "driver: unknown option $word"; exit 2 }
    }
}
set quick $opt(quick)
if {$opt(budget) eq ""} { set opt(budget) [expr {$quick ? 2 : 15}] }
# The most seconds one job may take before it is stopped.
set jobLimit [expr {$quick ? 60 : 240}]

# ---- Jobs -----------------------------------------------------------------
# One row per job: name, table rows it feeds, row script, parameters of the
# full run, parameters of the quick run, runs of the full run (the quick run
# makes one, two for the load row).

set photoSize [expr {$quick ? 256 : 2048}]
set jobs [list \
    [list ready     1 ready     {}                                  {}                                 7] \
    [list create    {2 6} create {-n 10000}                         {-n 200}                           5] \
    [list configure 3 configure {-widgets 1000 -rounds 100}         {-widgets 50 -rounds 4}            5] \
    [list events    4 events    {-widgets 10 -events 100000}        {-widgets 10 -events 2000}         5] \
    [list photo     5 photo     [list -size $photoSize]             [list -size $photoSize]            3] \
    [list scale1    7 create    {-n 1000 -show 0}                   {-n 100 -show 0}                   5] \
    [list scale2    7 create    {-n 10000 -show 0}                  {-n 1000 -show 0}                  3] \
    [list scale3    7 create    {-n 100000 -show 0}                 {-n 3000 -show 0}                  1] \
    [list bindings  7 events    {-sizes {10 100 1000} -events 20000} {-sizes {10 100 1000} -events 1000} 3] \
    [list turtle    8 turtle    {-segments 5000 -rounds 20}         {-segments 500 -rounds 2}          5] \
    [list schemes   9 schemes   {-widgets 500 -rounds 20}           {-widgets 500 -rounds 2}           3] \
    [list canvas   10 canvas    {-items 10000 -events 20000 -rounds 50} {-items 10000 -events 500 -rounds 3} 3] \
]
# The jobs the raw toolkit program has; the others get no raw FLTK column.
set rawJobs {ready create configure events photo turtle}

# ---- Lines of the table ---------------------------------------------------
# Row number, label, job, key, unit, target. A key "growth:JOB:KEY/JOB:KEY"
# is the ratio of two medians of the same toolkit.

set scaleN [expr {$quick ? {100 1000 3000} : {1000 10000 100000}}]
lassign $scaleN n1 n2 n3
set lines [list \
    {1 "package: process start to ready" ready ready ms "≤1× Tk"} \
    {1 "package require alone" ready require ms ""} \
    {2 "create a button (text, colours)" create create µs "≤0.2× Tk, ≤5× FLTK"} \
    {2 "first show, per button" create show µs ""} \
    {2 "destroy a button" create destroy µs "≤0.1× Tk"} \
    {3 "configure 5 options" configure configure µs "≤0.5× Tk"} \
    {3 "cget 5 options" configure cget µs "≤0.5× Tk"} \
    {4 "bound event, %-substitution" events dispatch µs "≤1× Tk"} \
    {5 "load PNG photo" photo png_load ms "≤0.5× Tk"} \
    {5 "load JPEG photo" photo jpeg_load ms "≤0.5× Tk"} \
    {5 "scale photo to half" photo scale ms "≤0.5× Tk"} \
    {5 "rotate photo 90°" photo rotate ms ""} \
    {6 "memory per widget" create rss KB "≤1× Tk"} \
    [list 7 "create @$n1" scale1 create µs ""] \
    [list 7 "create @$n2" scale2 create µs ""] \
    [list 7 "create @$n3" scale3 create µs ""] \
    [list 7 "create growth $n3/$n1" scale3 growth:scale3:create/scale1:create × "≤1.5×"] \
    [list 7 "destroy @$n1" scale1 destroy µs ""] \
    [list 7 "destroy @$n2" scale2 destroy µs ""] \
    [list 7 "destroy @$n3" scale3 destroy µs ""] \
    [list 7 "destroy growth $n3/$n1" scale3 growth:scale3:destroy/scale1:destroy × "≤1.5×"] \
    {7 "event, 10 bound widgets" bindings dispatch_10 µs ""} \
    {7 "event, 100 bound widgets" bindings dispatch_100 µs ""} \
    {7 "event, 1000 bound widgets" bindings dispatch_1000 µs ""} \
    {7 "event growth 1000/10" bindings growth:bindings:dispatch_1000/bindings:dispatch_10 × "≤1.5×"} \
    {8 "turtle program of 10,000 commands" turtle eval ms ""} \
    {8 "draw its picture" turtle draw ms ""} \
    {9 "redraw 500 buttons, Normal scheme" schemes redraw_normal ms ""} \
    {9 "redraw 500 buttons, Plastic scheme" schemes redraw_plastic ms ""} \
    {9 "redraw 500 buttons, Gradient scheme" schemes redraw_gradient ms ""} \
    {9 "redraw 500 buttons, Skins scheme" schemes redraw_skins ms ""} \
    {9 "redraw 500 buttons, Image scheme" schemes redraw_image ms ""} \
    {10 "canvas of 10,000 items: create an item" canvas create µs ""} \
    {10 "pointer motion over 10,000 items" canvas motion µs ""} \
    {10 "move one of 10,000 items, redraw" canvas change ms ""} \
    {10 "redraw 10,000 items" canvas redraw ms ""} \
]

set toolkits {brennic tk fltk}
array set toolkitName {brennic brennic tk "Tk 8.6" fltk "raw FLTK"}

# ---- Running --------------------------------------------------------------

# The photo files, made once in the data folder.
proc photo_files {} {
    global opt photoSize
    file mkdir $opt(data)
    set png [file join $opt(data) photo-$photoSize.png]
    set jpeg [file join $opt(data) photo-$photoSize.jpg]
    if {![file exists $png] || ![file exists $jpeg]} {
        if {[auto_execok convert] eq ""} { return {} }
        exec convert -size ${photoSize}x$photoSize -seed 7 plasma:fractal -blur 0x1 -depth 8 PNG24:$png
        exec convert $png -quality 90 $jpeg
    }
    return [list -png $png -jpeg $jpeg]
}

# The command line of one job.
proc job_command {toolkit script params} {
    global here opt
    global quick
    if {$toolkit eq "fltk"} {
        return [list $opt(fltk) $script {*}$params -mintime [expr {$quick ? 0.01 : 0.2}]]
    }
    return [list [info nameofexecutable] [file join $here job.tcl] $toolkit $script \
        -pkgdir $opt(pkgdir) -budget $opt(budget) {*}$params]
}

# Runs one job and records its figures in the array `figures`:
# figures(JOB,TOOLKIT,KEY) is a list of values, each "=" or ">=" and a number,
# or "skip REASON" or "fail MESSAGE".
proc run_job {job toolkit script params} {
    global figures notes jobLimit opt rawJobs
    if {$toolkit eq "fltk" && ![file executable $opt(fltk)]} {
        set figures($job,$toolkit,-) [list [list skip "the raw FLTK program is not built (Google Benchmark missing)"]]
        return
    }
    if {$toolkit eq "fltk" && $script ni $rawJobs} {
        set figures($job,$toolkit,-) [list [list skip "the raw FLTK program has no $script job"]]
        return
    }
    if {$script eq "ready"} {
        # Process start to ready: no wrapper in between.
        set command [job_command $toolkit $script [list {*}$params -t0 [clock microseconds]]]
    } else {
        set command [list timeout -k 5 $jobLimit {*}[job_command $toolkit $script $params]]
    }
    set code [catch {exec {*}$command 2>@1} output]
    set done 0
    set seen {}
    foreach line [split $output \n] {
        set word [lindex [split $line] 0]
        set rest [string range $line [string length $word]+1 end]
        switch -- $word {
            result - bound - skip - fail {
                set key [lindex [split $rest] 0]
                set value [string range $rest [string length $key]+1 end]
                switch -- $word {
                    result { set entry [list = $value] }
                    bound { set entry [list >= $value] }
                    skip { set entry [list skip [lindex $value 0]] }
                    fail { set entry [list fail [lindex $value 0]] }
                }
                lappend figures($job,$toolkit,$key) $entry
                lappend seen $key
            }
            note { dict set notes [lindex $rest 0] 1 }
            done { set done 1 }
        }
    }
    if {!$done} {
        # The job died: every key it did not report is a failure.
        set reason [lindex [split [string trim $output] \n] end]
        if {$reason eq ""} { set reason "exit status $code" }
        lappend figures($job,$toolkit,-) [list fail "$toolkit $script job: $reason"]
    }
}

# Whether a job feeding these table rows is asked for by -rows.
proc wanted {rows} {
    global opt
    foreach r $rows { if {$r in $opt(rows)} { return 1 } }
    return 0
}

set notes [dict create]
set started [clock milliseconds]
set photoParams [photo_files]

foreach spec $jobs {
    lassign $spec job rows script full short fullRuns
    if {$opt(rows) ne "" && ![wanted $rows]} continue
    set params [expr {$quick ? $short : $full}]
    if {$script eq "photo"} {
        if {$photoParams eq ""} {
            foreach toolkit $toolkits {
                lappend figures($job,$toolkit,-) [list skip "no photo files: ImageMagick's convert is missing"]
            }
            continue
        }
        lappend params {*}$photoParams
    }
    set runs [expr {$opt(runs) ne "" ? $opt(runs) : ($quick ? ($script eq "ready" ? 2 : 1) : $fullRuns)}]
    for {set r 0} {$r < $runs} {incr r} {
        # Alternate the order, so that no toolkit always runs first.
        set s [expr {$r % [llength $toolkits]}]
        set order [concat [lrange $toolkits $s end] [lrange $toolkits 0 [expr {$s - 1}]]]
        foreach toolkit $order { run_job $job $toolkit $script $params }
    }
    puts stderr [format "  %-10s done after %5.1f s" $job [expr {([clock milliseconds] - $started) / 1000.0}]]
}

# ---- Figures --------------------------------------------------------------

proc median {values} {
    set values [lsort -real $values]
    set n [llength $values]
    if {$n % 2} { return [lindex $values [expr {$n / 2}]] }
    return [expr {([lindex $values [expr {$n / 2 - 1}]] + [lindex $values [expr {$n / 2}]]) / 2.0}]
}

# The cell of one job key for one toolkit: {kind value text}, kind being
# "value", "bound", "skip", "fail" or "none".
proc cell {job toolkit key} {
    global figures
    if {![info exists figures($job,$toolkit,$key)]} {
        if {[info exists figures($job,$toolkit,-)]} {
            lassign [lindex $figures($job,$toolkit,-) 0] kind text
            return [list $kind {} $text]
        }
        return {none {} {}}
    }
    set numbers {}
    set bound 0
    foreach entry $figures($job,$toolkit,$key) {
        lassign $entry kind value
        switch -- $kind {
            = { lappend numbers $value }
            >= { lappend numbers $value; set bound 1 }
            default { set other $entry }
        }
    }
    if {![llength $numbers]} {
        lassign $other kind text
        return [list $kind {} $text]
    }
    return [list [expr {$bound ? "bound" : "value"}] [median $numbers] {}]
}

proc growth {toolkit spec} {
    lassign [split [string range $spec 7 end] /] top bottom
    lassign [split $top :] job1 key1
    lassign [split $bottom :] job2 key2
    lassign [cell $job1 $toolkit $key1] k1 v1
    lassign [cell $job2 $toolkit $key2] k2 v2
    if {$k1 ni {value bound} || $k2 ni {value bound} || $v2 == 0} { return {none {} {}} }
    return [list [expr {$k1 eq "bound" ? "bound" : "value"}] [expr {$v1 / $v2}] {}]
}

proc number {v} {
    set a [expr {abs($v)}]
    if {$a > 0 && $a < 0.001} { return "<0.001" }
    if {$a >= 100} { return [format %.0f $v] }
    if {$a >= 10} { return [format %.1f $v] }
    if {$a >= 1} { return [format %.2f $v] }
    return [format %.3f $v]
}

# Footnotes for the reasons of skipped and failed cells, numbered once each.
set footnotes {}
proc footnote {text} {
    global footnotes
    set i [lsearch -exact $footnotes $text]
    if {$i < 0} {
        lappend footnotes $text
        set i [expr {[llength $footnotes] - 1}]
    }
    return [expr {$i + 1}]
}

proc show {c unit} {
    lassign $c kind value text
    switch -- $kind {
        value { return "[number $value] $unit" }
        bound { return "≥[number $value] $unit" }
        skip { return "skip\[[footnote $text]\]" }
        fail { return "FAIL\[[footnote $text]\]" }
        default { return "—" }
    }
}

proc ratio {a b} {
    lassign $a ka va
    lassign $b kb vb
    if {$ka ni {value bound} || $kb ni {value bound} || $vb == 0} { return "" }
    set r "[number [expr {$va / $vb}]]×"
    if {$ka eq "bound" || $kb eq "bound"} { set r "~$r" }
    return $r
}

set header [list "row" "measure" $toolkitName(brennic) $toolkitName(tk) $toolkitName(fltk) \
    "brennic/Tk" "brennic/FLTK" "target"]
set table [list $header]
foreach line $lines {
    lassign $line row label job key unit target
    if {![info exists figures] || ![llength [array names figures $job,*]]} continue
    set cells {}
    foreach toolkit $toolkits {
        if {[string match growth:* $key]} {
            lappend cells [growth $toolkit $key]
        } else {
            lappend cells [cell $job $toolkit $key]
        }
    }
    lassign $cells b t f
    set ratios [expr {[string match growth:* $key] ? {{} {}} : [list [ratio $b $t] [ratio $b $f]]}]
    lappend table [list $row $label [show $b $unit] [show $t $unit] [show $f $unit] {*}$ratios $target]
}

# Widths of the columns, counted in characters.
set widths {}
foreach r $table {
    for {set i 0} {$i < [llength $r]} {incr i} {
        set len [string length [lindex $r $i]]
        if {$i >= [llength $widths]} { lappend widths $len } elseif {$len > [lindex $widths $i]} { lset widths $i $len }
    }
}
proc pad {text width right} {
    set gap [string repeat " " [expr {$width - [string length $text]}]]
    return [expr {$right ? "$gap$text" : "$text$gap"}]
}

set mode [expr {$quick ? "quick run (small sizes, figures only show that the harness works)" : "full run"}]
puts "Benchmarks: brennic against Tk 8.6 and raw FLTK, $mode"
puts "[clock format [clock seconds] -format {%Y-%m-%d %H:%M} -gmt 1] UTC, [exec uname -srm], [exec nproc] cores"
puts "medians of the runs; per-item figures; ≥ a lower bound (the time budget ran out); ~ a ratio with a bound"
puts ""
set rule {}
foreach w $widths { lappend rule [string repeat - $w] }
set n 0
foreach r $table {
    set out {}
    for {set i 0} {$i < [llength $r]} {incr i} {
        lappend out [pad [lindex $r $i] [lindex $widths $i] [expr {$i >= 2 && $i <= 6}]]
    }
    puts "| [join $out { | }] |"
    if {[incr n] == 1} { puts "|-[join $rule -|-]-|" }
}
puts ""
set i 0
foreach text $footnotes { puts "- \[[incr i]\] $text" }
foreach text [dict keys $notes] { puts "- note: $text" }
puts [format "total %.1f s" [expr {([clock milliseconds] - $started) / 1000.0}]]
# A job that broke fails the run; skipped rows do not.
set failed 0
foreach name [array names figures] {
    foreach entry $figures($name) { if {[lindex $entry 0] eq "fail"} { set failed 1 } }
}
exit $failed
