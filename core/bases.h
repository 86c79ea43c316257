// The bases that several widget kinds share: ButtonWidget<W>, the widget
// object of the whole button family (the kinds differ only in the FLTK
// class their wrapper W wraps, their class list and the down-relief
// default), and BoxBase and GroupBase, the FLTK sides of the package's own
// box-like and composite widgets.
//
// A button kind, in short:
//
//   using RoundButton = ButtonWidget<WidgetWrapper<ReadOnlyButton<Fl_Round_Button>>>;
//   new RoundButton(interp, registry, path, ButtonWidgetCommand, "Button,RoundButton");
#pragma once
#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>

#include <cstring>
#include <string>

#include "core/applicat.h"
#include "core/callback.h"
#include "core/keywords.h"
#include "core/optionproto.h"
#include "core/widget.h"
#include "core/wrapper.h"
#include "events/values.h"

namespace brennic {

template <class W> class ButtonWidget : public WidgetBase {
public:
    // The button strings with their defaults, the geometry defaults, the
    // label (the path), default behaviour on, the up box and the button
    // table; then the class "Button". A kind with a class list of its own
    // then gets its down-relief default (none: "none") and that list, so its
    // defaults are looked up a second time with every class.
    ButtonWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, CommandProc proc,
                 const char* classList = "Button", const char* downRelief = nullptr)
        : WidgetBase(interp, registry, path, proc) {
        // The kind's default may be a name the relief vocabulary keeps in
        // its own storage: it is copied before the next name is asked for.
        std::string kindDownRelief(downRelief ? downRelief : "");
        downRelief_ = GetReliefName(FL_NO_BOX);
        GetDefaultWidgetValues(x, y, width, height);
        SetLabel("%s", path);
        DefaultBehaviour(1);
        relief = FL_UP_BOX;
        GetOptionList()->Add(new OptionTable(button_options));
        SetClass("Button");
        if (IsDestroyed()) return;
        if (downRelief) downRelief_ = kindDownRelief.c_str();
        if (classList && strcmp(classList, "Button") != 0) SetClass(classList);
    }

    int Create(int argc, const char* argv[]) override {
        if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
        new W(this, x, y, width, height, GetLabel());
        // A script run while the widget was attached may have destroyed it.
        W* button = FltkButton();
        if (!button || IsDestroyed()) return 0;
        button->type(static_cast<uchar>(GetButtonType(type_)));
        if (value_ == onValue_)
            button->set();
        else
            button->clear();
        button->down_box(GetRelief(downRelief_));
        button->ReadOnly(BoolValue(readOnly_));
        button->callback(WidgetCallback, this);
        if (button->visible()) button->redraw();
        return GetWidget() != nullptr;
    }

    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override {
        if (table.names != button_options) return WidgetBase::SetTableOption(table, entry, name, value);
        return SetButtonOption(entry, value);
    }
    const char* GetTableOption(const OptionTable& table, int entry, const char* name) override {
        if (table.names != button_options) return WidgetBase::GetTableOption(table, entry, name);
        return GetButtonOption(entry);
    }
    int InitializeValue(const char* name, const char* value) override {
        if (!value) return 0;
        int entry = FindOptionEntry(name, button_options);
        return entry < 0 ? 4 : SetButtonOption(entry, value);
    }
    const char* GetCurrentValue(const char* name) override {
        int entry = FindOptionEntry(name, button_options);
        return entry < 0 ? nullptr : GetButtonOption(entry);
    }

    // The FLTK button, none before Create.
    W* FltkButton() const { return static_cast<W*>(GetWidget()); }

protected:
    enum Entry { TYPE, VALUE, ON, OFF, SHORTCUT, DOWNRELIEF, GROUP, READONLY };

    int SetButtonOption(int entry, const char* value) {
        if (!value) return 0;
        OptionString* field = Field(entry);
        if (!field) return 4;
        *field = value;
        W* button = FltkButton();
        if (!button) return 3;
        switch (entry) {
        case TYPE:
            button->type(static_cast<uchar>(GetButtonType(value)));
            break;
        case VALUE:
            // Only the on text itself presses the button (case counts).
            if (value_ == onValue_)
                button->set();
            else
                button->clear();
            break;
        case DOWNRELIEF:
            button->down_box(GetRelief(value));
            break;
        case READONLY:
            button->ReadOnly(BoolValue(value));
            break;
        default:
            break;
        }
        button->redraw();
        return 3;
    }

    const char* GetButtonOption(int entry) {
        OptionString* field = Field(entry);
        if (!field) return nullptr;
        W* button = FltkButton();
        if (!button) return *field;
        switch (entry) {
        case TYPE:
            return GetButtonTypeName(button->type());
        case VALUE:
            return button->value() ? onValue_ : offValue_;
        case DOWNRELIEF:
            return GetReliefName(button->down_box());
        case READONLY:
            return BooleanName(button->ReadOnly());
        default:
            return *field;
        }
    }

    OptionString* Field(int entry) {
        OptionString* fields[] = {&type_, &value_, &onValue_, &offValue_, &shortcut_, &downRelief_, &group_, &readOnly_};
        return (entry >= 0 && entry < 8) ? fields[entry] : nullptr;
    }

    OptionString type_{"invariant"};
    OptionString value_{"0"};
    OptionString onValue_{"1"};
    OptionString offValue_{"0"};
    OptionString shortcut_{"none"};
    OptionString downRelief_{""};
    OptionString group_{""};
    OptionString readOnly_{"false"};
};

// The FLTK side of the package's box-like widgets (drawings, images,
// charts, instruments).
class BoxBase : public WidgetWrapper<Fl_Box> {
public:
    BoxBase(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr)
        : WidgetWrapper<Fl_Box>(owner, x, y, w, h, label) {}
};

// The FLTK side of the package's composite widgets (frames, panels).
class GroupBase : public WidgetWrapper<Fl_Group> {
public:
    GroupBase(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr)
        : WidgetWrapper<Fl_Group>(owner, x, y, w, h, label) {}
};

}  // namespace brennic
