# Runs the script tests: every *.test file of this folder, or the files named
# with -file. Exits non-zero when any test fails.
package require tcltest 2
namespace import ::tcltest::*
configure -testdir [file dirname [file normalize [info script]]] {*}$argv
set ::tcltest::failed 0
proc ::tcltest::cleanupTestsHook {} {
    variable numTests
    if {$numTests(Failed) > 0} { set ::tcltest::failed 1 }
}
runAllTests
exit $::tcltest::failed
