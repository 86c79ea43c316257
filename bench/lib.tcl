# Helpers shared by the benchmark jobs. A job is one process running one row
# for one toolkit; it reports on standard output, one line per figure:
#
#   result KEY VALUE     a measured figure (the unit is the row's)
#   bound KEY VALUE      a lower bound: the time budget ran out first
#   skip KEY REASON      not measured, with the reason
#   fail KEY MESSAGE     the job broke while measuring KEY ("-": every key
#                        not reported)
#   note TEXT            a remark for the table's footnotes
#
# The driver (driver.tcl) starts the jobs and takes the medians.

namespace eval bench {
    variable budget 15.0      ;# seconds a loop may run before it reports a bound
    variable dirty 0          ;# widgets left behind: end the process at once
    variable toolkit ""
}

proc bench::emit {args} {
    puts [join $args " "]
    flush stdout
}

proc bench::result {key value} { emit result $key [format %.4g $value] }
proc bench::bound {key value} { emit bound $key [format %.4g $value] }
proc bench::skip {key reason} { emit skip $key [list $reason] }
proc bench::note {text} { emit note [list $text] }
proc bench::name {} {
    variable toolkit
    return [expr {$toolkit eq "tk" ? "Tk" : $toolkit}]
}
proc bench::fail {key message} {
    regsub -all {\s+} $message " " message
    emit fail $key [list $message]
}

# Reports a per-item figure: the elapsed microseconds over the items done,
# as a bound when the loop stopped before all of them.
proc bench::per_item {key elapsed done total {scale 1.0}} {
    if {$done <= 0} {
        fail $key "no item was done within the time budget"
        return
    }
    set value [expr {$elapsed * $scale / double($done)}]
    if {$done < $total} {
        variable dirty 1
        bound $key $value
    } else {
        result $key $value
    }
}

# The commands of the list the package does not offer yet: a command that
# is not built answers "Command X is not supported!"; one that does not
# exist at all counts as missing too. Calling a command without arguments
# makes it report its usage, which creates nothing.
proc bench::missing {commands} {
    set out {}
    foreach command $commands {
        if {[info commands $command] eq ""} {
            lappend out $command
        } elseif {[catch {$command} message] && [string match "*is not supported!*" $message]} {
            lappend out $command
        }
    }
    return $out
}

# Skips the keys unless every command of the list is built; true when all are.
proc bench::need {commands keys} {
    set absent [missing $commands]
    if {$absent eq ""} { return 1 }
    foreach key $keys { skip $key "needs [join $absent {, }]" }
    return 0
}

# The first built command of a list of widget kinds, or "".
proc bench::first_built {kinds} {
    foreach kind $kinds {
        if {[missing [list $kind]] eq ""} { return $kind }
    }
    return ""
}

# Resident set of this process in kilobytes.
proc bench::rss {} {
    set f [open /proc/self/status r]
    set text [read $f]
    close $f
    if {[regexp {VmRSS:\s+(\d+)} $text -> kb]} { return $kb }
    return 0
}

# Lets the window system catch up: Tk's idle and window events, and for the
# package also one pass of the toolkit's event processing.
proc bench::settle {} {
    variable toolkit
    update
    if {$toolkit eq "brennic"} {
        if {[missing CheckEvents] eq ""} {
            CheckEvents
        } else {
            # The package's own timer runs the toolkit every 20 ms.
            after 25
            update
        }
    }
    update
}

# Deadline, in clock microseconds, of a loop started now.
proc bench::deadline {} {
    variable budget
    return [expr {[clock microseconds] + wide($budget * 1e6)}]
}

# Ends the job. With widgets left behind (a loop ran out of time), the process
# ends at once: tearing down tens of thousands of widgets can take longer than
# the whole run.
proc bench::finish {} {
    variable dirty
    emit done
    if {$dirty} {
        catch {exec kill -KILL [pid]}
    }
    exit 0
}
