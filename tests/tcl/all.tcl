# Runs the script tests: every *.test file of this folder, or the files named
# with -file. Exits non-zero when a test fails, a file dies while it runs, or
# no test ran at all (a file that breaks before its first test).
package require tcltest 2
namespace import ::tcltest::*
configure -testdir [file dirname [file normalize [info script]]] {*}$argv
set ::testsRun 0
proc ::tcltest::cleanupTestsHook {} {
    variable numTests
    set ::testsRun $numTests(Total)
}
set failed [runAllTests]
if {$::testsRun == 0} {
    puts "No test ran."
    set failed 1
}
exit [expr {$failed ? 1 : 0}]
