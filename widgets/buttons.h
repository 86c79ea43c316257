// The button commands Button, CheckButton, LedButton, LightButton,
// RepeatButton and ReturnButton: ButtonWidget<W> over the FLTK side of each
// (RoundButton and DiamondButton: widgets/button.h). Every kind has the
// package's read-only flag; the kinds differ in their FLTK class and class
// list ("Button" alone for Button, "Button,<Kind>" for the others).
#pragma once
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Light_Button.H>
#include <FL/Fl_Repeat_Button.H>
#include <FL/Fl_Return_Button.H>

#include "core/bases.h"
#include "core/commands.h"
#include "core/wrapper.h"
#include "fltk-additions/button.h"
#include "widgets/ledbutton.h"

namespace brennic {

using PlainButtonSide = WidgetWrapper<Button>;
using CheckButtonSide = WidgetWrapper<ReadOnlyButton<Fl_Check_Button>>;
using LedButtonSide = WidgetWrapper<LedButton>;
using LightButtonSide = WidgetWrapper<ReadOnlyButton<Fl_Light_Button>>;
using ReturnButtonSide = WidgetWrapper<ReadOnlyButton<Fl_Return_Button>>;

// FLTK's repeat button re-arms a timer of its own while it is held and
// removes it only when it is released, hidden or deactivated: a button that
// goes while held takes its timer with it.
class RepeatButtonSide : public WidgetWrapper<ReadOnlyButton<Fl_Repeat_Button>> {
public:
    using WidgetWrapper::WidgetWrapper;
    ~RepeatButtonSide() override;
};

using PlainButtonWidget = ButtonWidget<PlainButtonSide>;
using CheckButtonWidget = ButtonWidget<CheckButtonSide>;
using LedButtonWidget = ButtonWidget<LedButtonSide>;
using LightButtonWidget = ButtonWidget<LightButtonSide>;
using RepeatButtonWidget = ButtonWidget<RepeatButtonSide>;
using ReturnButtonWidget = ButtonWidget<ReturnButtonSide>;

}  // namespace brennic
