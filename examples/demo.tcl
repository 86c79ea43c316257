# The bundled demo: what the package offers, shown in a window.
# Run it with the windowing shell: molvane examples/demo.tcl
set lines {}
lappend lines "Fltk [package require Fltk] on FLTK $Fltk(ToolkitVersion) ($Fltk(ToolkitName))"
lappend lines "Built $Fltk(BuildDate), build $Fltk(BuildNumber)"
lappend lines "Application: [Application cget -name -version -language]"
lappend lines "Defaults (h w x y fontsize): [Defaults cget -h -w -x -y -fs]"
lappend lines ""
catch {Application} commands
lappend lines $commands
set names [lsort [lmap c [info commands] {expr {[string match {[A-Z@]*} $c] ? $c : [continue]}}]]
lappend lines "" "[llength $names] commands: $names"

toplevel .demo
wm title .demo "Molvane 1.0 demo"
text .demo.t -width 90 -height 20 -wrap word
.demo.t insert end [join $lines \n]
pack .demo.t -fill both -expand 1
button .demo.quit -text Quit -command exit
pack .demo.quit
.demo.t insert end "\n\n"
catch {Bind} msg
.demo.t insert end "Not built yet answers: $msg"

# Without a display of its own the demo saves a screenshot and ends.
if {[info exists env(BRENNIC_SCREENSHOT)]} {
    after 1500 {
        update
        catch {exec xwd -root -silent | convert xwd:- $env(BRENNIC_SCREENSHOT)}
        exit 0
    }
}
