# The bundled demo: a tour of the package's widget kinds, grouped, each with
# a working callback. Run it with the windowing shell:
#
#     molvane examples/demo.tcl
#
# With BRENNIC_SCREENSHOT set to a file name the demo saves a picture of its
# window there (examples/screenshot does that under a virtual display) and
# ends by itself.
package require Fltk
wm withdraw .

namespace eval demo {
    variable presses 0
    variable repeats 0
}

# The status line at the bottom tells what the last callback did.
proc demo::say {text} { demo.status configure -text $text }

# A group: an engraved frame with its title inside the top left corner.
# Until the package has frames of its own, it is a flat read-only button.
proc demo::group {path title x y w h} {
    Button $path -x $x -y $y -width $w -height $h -relief engravedframe -readonly 1 \
        -defaultbehaviour 0 -text $title -justify top,left,inside -fontstyle normal -fontsize 12
}
# The LightButton unlocks the read-only Button; the DiamondButton locks the LED.
proc demo::unlock {on} {
    demo.push_ro configure -readonly [expr {!$on}] -command {demo::say "Button: it works now"}
    demo::say "LightButton: the Button above is [expr {$on ? {enabled} : {read-only}}]"
}
proc demo::lockLed {on} {
    demo.onoff_led configure -readonly $on
    demo::say "DiamondButton: the LED is [expr {$on ? {read-only} : {yours again}}]"
}
# The radio buttons choose the size of the status text.
proc demo::size {size} {
    demo.status configure -fontsize $size
    demo::say "RoundButton: status text size $size"
}
# A line of text: a flat, read-only button.
proc demo::line {path text x y w h args} {
    Button $path -x $x -y $y -width $w -height $h -relief flat -readonly 1 -defaultbehaviour 0 \
        -text $text -justify left,inside {*}$args
}

Toplevel demo -x 40 -y 40 -width 600 -height 640 -autosize 0 -text "Molvane 1.0 demo"

demo::line demo.title "Fltk [package require Fltk] on FLTK $Fltk(ToolkitVersion)  -  a tour of the widget kinds" \
    10 8 580 24 -fontsize 14 -font helvetica,bold

# ---- Push buttons ----------------------------------------------------------
demo::group demo.push "Push buttons" 10 40 285 170
Button demo.push_b -x 25 -y 65 -width 120 -height 28 -text "Button" -command {
    demo::say "Button: pressed [incr demo::presses] times"
}
RepeatButton demo.push_r -x 155 -y 65 -width 125 -height 28 -text "RepeatButton" -command {
    demo::say "RepeatButton: held for [incr demo::repeats] calls"
}
ReturnButton demo.push_ret -x 25 -y 100 -width 255 -height 28 -text "ReturnButton (Enter)" -command {
    demo::say "ReturnButton: Enter or a click"
}
Button demo.push_ro -x 25 -y 135 -width 255 -height 28 -text "A read-only Button" -readonly 1 \
    -command {demo::say "never shown: the button ignores the user"}
LightButton demo.push_lock -x 25 -y 170 -width 255 -height 28 -text "LightButton: make the one above work" \
    -type toggle -command {demo::unlock %value}

# ---- On and off ----------------------------------------------------------------
demo::group demo.onoff "On and off" 305 40 285 170
CheckButton demo.onoff_c -x 320 -y 65 -width 255 -height 26 -text "CheckButton: lamp on" -type toggle \
    -on on -off off -variable demo::lamp -command {demo::say "CheckButton: lamp %value"}
LightButton demo.onoff_l -x 320 -y 95 -width 120 -height 26 -text "LightButton" -type toggle \
    -on on -off off -variable demo::lamp -command {demo::say "LightButton: lamp %value"}
LedButton demo.onoff_led -x 450 -y 95 -width 125 -height 26 -text "LedButton" -type toggle \
    -on on -off off -variable demo::lamp -selectioncolor green -command {demo::say "LedButton: lamp %value"}
demo::line demo.onoff_note "All three share one variable." 320 125 255 20 -fontsize 12
RoundButton demo.onoff_r1 -x 320 -y 150 -width 80 -height 24 -text "small" -type radio -on 10 -off {} \
    -command {demo::size %on}
RoundButton demo.onoff_r2 -x 400 -y 150 -width 85 -height 24 -text "medium" -type radio -on 14 -off {} \
    -command {demo::size %on}
RoundButton demo.onoff_r3 -x 485 -y 150 -width 90 -height 24 -text "large" -type radio -on 18 -off {} \
    -command {demo::size %on}
DiamondButton demo.onoff_d -x 320 -y 178 -width 255 -height 24 -text "DiamondButton: LED read-only" \
    -type toggle -command {demo::lockLed %value}

# ---- Adjusters -----------------------------------------------------------------
demo::group demo.val "Adjusters" 10 220 580 110
Adjuster demo.val_a -x 25 -y 250 -width 120 -height 30 -min 0 -max 100 -step 1 -value 42 \
    -variable demo::level -command {demo::say "Adjuster: level %value"}
demo::line demo.val_an "Drag a box: the right one moves by steps, the middle by tens." \
    155 250 375 30 -fontsize 12
Adjuster demo.val_v -x 545 -y 244 -width 30 -height 78 -orientation vertical -min -1 -max 1 -step 0.01 \
    -command {demo::say "Adjuster (vertical): %value"}
demo::line demo.val_vn "The one on the right stands upright: from -1 to 1 in hundredths." 25 290 505 30 -fontsize 12

# ---- More kinds, a page each --------------------------------------------------------
# The pages are made in the place the notebook gives them (tabs on top).
Tabs demo.more -x 10 -y 340 -width 580 -height 200 -tabsbelow 0
proc demo::page {path title} { Frame $path -x 12 -y 362 -width 576 -height 176 -text $title -auto 0 -relief flat \
        -justify top,right,inside -fontsize 11 }

demo::page demo.more.val "Valuators"
Slider demo.more.val.s -x 25 -y 380 -width 200 -height 24 -orientation horizontal -min 0 -max 100 -value 42 \
    -variable demo::level -command {demo::say "Slider: level %value"}
ValueSlider demo.more.val.v -x 25 -y 415 -width 200 -height 24 -orientation horizontal -min 0 -max 100 \
    -variable demo::level -command {demo::say "ValueSlider: level %value"}
Counter demo.more.val.c -x 25 -y 450 -width 200 -height 24 -min 0 -max 100 -step 1 \
    -variable demo::level -command {demo::say "Counter: level %value"}
Spinner demo.more.val.sp -x 25 -y 485 -width 200 -height 24 -min 0 -max 100 -step 1 \
    -variable demo::level -command {demo::say "Spinner: level %value"}
Dial demo.more.val.d -x 250 -y 380 -width 90 -height 90 -command {demo::say "Dial: %value"}
Knob demo.more.val.k -x 360 -y 380 -width 90 -height 90 -command {demo::say "Knob: %value"}
Roller demo.more.val.r -x 470 -y 380 -width 100 -height 24 -orientation horizontal \
    -command {demo::say "Roller: %value"}
demo::line demo.more.val.n "Four views of one level; the dial, knob and roller turn." 250 485 320 24 -fontsize 12

demo::page demo.more.text "Text"
demo::line demo.more.text.il "Input" 25 380 80 26 -fontsize 12
Input demo.more.text.i -x 110 -y 380 -width 200 -height 26 -value "Type, then Enter" \
    -command {demo::say "Input: %value"}
demo::line demo.more.text.cl "Choice" 25 415 80 26 -fontsize 12
Choice demo.more.text.c -x 110 -y 415 -width 200 -height 26 -text "" -list {red green blue} \
    -command {demo::say "Choice: %value"}
LabeledInput demo.more.text.li -x 25 -y 450 -width 285 -height 26 -text "LabeledInput" -ratio 0.3 -value "" \
    -command {demo::say "LabeledInput: %value"}
demo::line demo.more.text.ol "Output" 25 485 80 26 -fontsize 12
Output demo.more.text.o -x 110 -y 485 -width 200 -height 26 -value "Read only"
demo::line demo.more.text.n "Enter in a field shows its text below." 330 380 240 26 -fontsize 12

demo::page demo.more.lists "Lists"
Listbox demo.more.lists.l -x 25 -y 375 -width 170 -height 150 -list {Alpha Beta Gamma Delta Epsilon Zeta} \
    -command {demo::say "Listbox: %value"}
CheckList demo.more.lists.c -x 205 -y 375 -width 170 -height 150 -list {Bread Milk Eggs Tea} \
    -command {demo::say "CheckList: %value"}
Combobox demo.more.lists.b -x 385 -y 375 -width 185 -height 26 -list {Paris Lyon Nantes} \
    -command {demo::say "Combobox: %value"}

demo::page demo.more.inst "Instruments"
Lcd demo.more.inst.lcd -x 25 -y 380 -width 200 -height 50 -value 42 -lcdcolor red
ProgressBar demo.more.inst.p -x 25 -y 445 -width 200 -height 24 -value 42 -gradient 1 -primary red -secondary blue
Light demo.more.inst.l1 -x 250 -y 380 -width 40 -height 40 -light green -blink 1 -rate 0.5
Light demo.more.inst.l2 -x 300 -y 380 -width 40 -height 40 -light red -shape square
Light demo.more.inst.l3 -x 350 -y 380 -width 40 -height 40 -light yellow -shape diamond -intensity bright
demo::line demo.more.inst.n "The display and the bar follow the level of the Valuators page." 250 440 320 40 \
    -fontsize 12 -justify left,inside,wrap
trace add variable demo::level write {apply {args {
    set level [expr {round($demo::level)}]
    demo.more.inst.lcd configure -value $level
    demo.more.inst.p configure -value $level
}}}

# ---- Status and quitting ---------------------------------------------------------------
demo::line demo.status "Click, hold or drag anything above." 10 555 440 30 -relief sunken -fontsize 14
Button demo.quit -x 460 -y 555 -width 130 -height 30 -text "Quit" -command {Destroy demo; exit}
demo::line demo.kinds "Widget kinds shown: Button CheckButton DiamondButton LedButton LightButton RepeatButton ReturnButton RoundButton Adjuster Tabs Frame Slider ValueSlider Counter Spinner Dial Knob Roller Input Choice LabeledInput Output Listbox CheckList Combobox Lcd ProgressBar Light" \
    10 592 580 40 -fontsize 11 -justify left,inside,wrap

set demo::lamp on
demo.onoff_r2 configure -value 14
Show demo

# Without a display of its own the demo saves a screenshot of its window and ends.
if {[info exists env(BRENNIC_SCREENSHOT)]} {
    after 1500 {
        update
        set geometry [join [list [demo cget -width] x [demo cget -height] + [demo cget -x] + [demo cget -y]] ""]
        catch {exec xwd -root -silent | convert xwd:- -crop $geometry +repage $env(BRENNIC_SCREENSHOT)}
        exit 0
    }
}
