// The one place where WidgetWrapper<T> is instantiated: every FLTK class the
// package wraps has its line here. A widget kind over a class of its own
// adds the class's header and one line.
#include <FL/Fl_Adjuster.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Chart.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Light_Button.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Multi_Browser.H>
#include <FL/Fl_Multiline_Output.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Repeat_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Roller.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Slider.H>
#include <FL/Fl_Spinner.H>
#include <FL/Fl_Tile.H>
#include <FL/Fl_Value_Slider.H>
#include <FL/Fl_Widget.H>

#include "charts/diskdrive.h"
#include "charts/lcd.h"
#include "charts/light.h"
#include "charts/progressbar.h"
#include "charts/thermometer.h"
#include "containers/bundle.h"
#include "containers/geltabs.h"
#include "containers/scroll.h"
#include "containers/stack.h"
#include "containers/tabs.h"
#include "containers/wizard.h"
#include "core/wrapper_impl.h"
#include "fltk-additions/button.h"
#include "fltk-additions/dial.h"
#include "fltk-additions/filebrowser.h"
#include "fltk-additions/knob.h"
#include "lists/choice.h"
#include "lists/combokit.h"
#include "lists/htmlview.h"
#include "lists/listbox.h"
#include "lists/htmlwidget.h"
#include "lists/table.h"
#include "widgets/ledbutton.h"
#include "widgets/scalebar.h"
#include "widgets/userbutton.h"

namespace brennic {

bool IsHighlighted(const Fl_Widget* widget) {
    const auto* mark = dynamic_cast<const HighlightMark*>(widget);
    return mark && mark->IsHighlighted();
}

// Stock FLTK classes.
template class WidgetWrapper<Fl_Adjuster>;
template class WidgetWrapper<Fl_Box>;
template class WidgetWrapper<Fl_Chart>;
template class WidgetWrapper<Fl_Check_Browser>;
template class WidgetWrapper<Fl_Choice>;
template class WidgetWrapper<Fl_Counter>;
template class WidgetWrapper<Fl_Group>;
template class WidgetWrapper<Fl_Input>;
template class WidgetWrapper<Fl_Menu_Bar>;
template class WidgetWrapper<Fl_Menu_Button>;
template class WidgetWrapper<Fl_Multi_Browser>;
template class WidgetWrapper<Fl_Multiline_Output>;
template class WidgetWrapper<Fl_Output>;
template class WidgetWrapper<Fl_Roller>;
template class WidgetWrapper<Fl_Scrollbar>;
template class WidgetWrapper<Fl_Slider>;
template class WidgetWrapper<Fl_Spinner>;
template class WidgetWrapper<Fl_Tile>;
template class WidgetWrapper<Fl_Value_Slider>;
// A plain widget (hit regions) draws its box and label.
template class WidgetWrapper<Fl_Widget>;

// The package's buttons, each with the read-only flag.
template class WidgetWrapper<Button>;
template class WidgetWrapper<ReadOnlyButton<Fl_Check_Button>>;
template class WidgetWrapper<ReadOnlyButton<Fl_Light_Button>>;
template class WidgetWrapper<ReadOnlyButton<Fl_Repeat_Button>>;
template class WidgetWrapper<ReadOnlyButton<Fl_Return_Button>>;
template class WidgetWrapper<ReadOnlyButton<Fl_Round_Button>>;
template class WidgetWrapper<LedButton>;
template class WidgetWrapper<Fl_User_Button>;

// The package's valuators.
template class WidgetWrapper<fltkx::Dial>;
template class WidgetWrapper<fltkx::Knob>;
template class WidgetWrapper<Fl_Scalebar>;

// The package's own containers.
template class WidgetWrapper<Fl_Bundle>;
template class WidgetWrapper<ScrollGroup>;
template class WidgetWrapper<StackGroup>;

// The package's page containers.
template class WidgetWrapper<Tabs>;
template class WidgetWrapper<Wizard>;
template class WidgetWrapper<GelTabs>;

// The package's lists.
template class WidgetWrapper<Fl_Chooser>;
template class WidgetWrapper<BrowserList>;
template class WidgetWrapper<fltkx::FileBrowser>;
template class WidgetWrapper<ComboBox>;
template class WidgetWrapper<HelpView>;
template class WidgetWrapper<Fl_Html_Widget>;
template class WidgetWrapper<TableGrid>;

// Charts and instruments of the package's own.
template class WidgetWrapper<Light>;
template class WidgetWrapper<ProgressBar>;
template class WidgetWrapper<SevenSeg>;
template class WidgetWrapper<Thermometer>;
template class WidgetWrapper<DiskDrive>;

}  // namespace brennic
