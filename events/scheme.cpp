// The colour-scheme base, the current scheme, and the Scheme command.
#include "events/scheme.h"

#include <FL/Fl.H>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/brennic.h"
#include "core/command.h"
#include "core/commands.h"
#include "core/debug.h"
#include "core/listutil.h"
#include "core/message.h"
#include "core/stores.h"
#include "core/widget.h"
#include "events/fltkscheme.h"
#include "events/gradient.h"
#include "events/imagescheme.h"
#include "events/schemes.h"
#include "events/skins.h"
#include "events/values.h"

namespace brennic {

namespace {

ColorScheme* currentScheme = nullptr;

const char* const base_options[] = {
    "foreground,fg", "background,bg", "background2,bg2,selectioncolor", "name", "windowbox", "invisiblebox", "",
};
enum { BASE_FOREGROUND, BASE_BACKGROUND, BASE_BACKGROUND2, BASE_NAME, BASE_WINDOWBOX, BASE_INVISIBLEBOX };

// The base table reaches the base class's own Set and Get; the tables of
// the subclasses reach the virtual ones.
int BaseSet(void* owner, const char* name, const char* value) {
    return static_cast<ColorScheme*>(owner)->ColorScheme::Set(name, value);
}
const char* BaseGet(void* owner, const char* name) { return static_cast<ColorScheme*>(owner)->ColorScheme::Get(name); }
int VirtualSet(void* owner, const char* name, const char* value) {
    return static_cast<ColorScheme*>(owner)->Set(name, value);
}
const char* VirtualGet(void* owner, const char* name) { return static_cast<ColorScheme*>(owner)->Get(name); }

// A box type new widgets can be given: one FLTK can draw.
bool IsDrawableBox(long type) {
    return type >= 0 && type <= 255 && Fl::get_boxtype(static_cast<Fl_Boxtype>(type)) != nullptr;
}

// Takes a box type text when it names a drawable box; else the old type stays.
void SetBoxText(int& box, const char* text) {
    long type = strtol(text, nullptr, 10);
    if (IsDrawableBox(type)) box = static_cast<int>(type);
}

// FLTK's colour for a colour text: a system colour's current value, else
// the components of the named colour or the numbers.
void PushSchemeColor(fltkx::SchemeColor which, const char* text) {
    int red, green, blue;
    if (!GetWindowsColorComponents(text, red, green, blue)) ParseColorName(text, red, green, blue);
    fltkx::SetSchemeColor(which, red, green, blue);
}

}  // namespace

// ---- ColorScheme ----------------------------------------------------------

ColorScheme::ColorScheme(const char* name)
    : name_(name ? name : ""), foreground_("Black"), background_("Gray"), inputColor_("orangered3"),
      optionTables_(new VectorList<OptionTable>(100, 100, 1)) {
    currentScheme = this;
    optionTables_->Add(new OptionTable(base_options, BaseSet, BaseGet));
    fltkx::SelectScheme(name_);
}

ColorScheme::~ColorScheme() {
    if (currentScheme == this) currentScheme = nullptr;
    delete optionTables_;
}

bool ColorScheme::ReadsFiles(const char*, const char*) const { return false; }

bool IsBaseSchemeOption(const char* name) { return name && FindOption(name, base_options) >= 0; }

void ColorScheme::AddOptionTable(KeywordTable names) { optionTables_->Add(new OptionTable(names, VirtualSet, VirtualGet)); }

const char* ColorScheme::Result(const char* text) {
    result_ = text;
    return result_;
}

int ColorScheme::Set(const char* name, const char* value) {
    int row = name ? FindOption(name, base_options) : -1;
    if (row < 0) return 4;
    if (!value) return 0;
    switch (row) {
    case BASE_FOREGROUND:
        foreground_ = value;
        PushSchemeColor(fltkx::SCHEME_FOREGROUND, value);
        break;
    case BASE_BACKGROUND:
        background_ = value;
        PushSchemeColor(fltkx::SCHEME_BACKGROUND, value);
        break;
    case BASE_BACKGROUND2:
        inputColor_ = value;
        PushSchemeColor(fltkx::SCHEME_BACKGROUND2, value);
        break;
    case BASE_NAME:
        name_ = value;
        break;
    case BASE_WINDOWBOX:
        SetBoxText(windowBox_, value);
        break;
    case BASE_INVISIBLEBOX:
        SetBoxText(invisibleBox_, value);
        break;
    }
    return 3;
}

const char* ColorScheme::Get(const char* name) {
    switch (name ? FindOption(name, base_options) : -1) {
    case BASE_FOREGROUND:
        return foreground_;
    case BASE_BACKGROUND:
        return background_;
    case BASE_BACKGROUND2:
        return inputColor_;
    case BASE_NAME:
        return name_;
    case BASE_WINDOWBOX:
        return Result(std::to_string(windowBox_).c_str());
    case BASE_INVISIBLEBOX:
        return Result(std::to_string(invisibleBox_).c_str());
    default:
        return nullptr;
    }
}

Fl_Color ColorScheme::GetForegroundColor() const { return GetColor(foreground_); }
Fl_Color ColorScheme::GetBackgroundColor() const { return GetColor(background_); }
Fl_Color ColorScheme::GetInputColor() const { return GetColor(inputColor_); }

void ColorScheme::SetWindowBoxType(int type) {
    if (IsDrawableBox(type)) windowBox_ = type;
}

void ColorScheme::SetInvisibleBoxType(int type) {
    if (IsDrawableBox(type)) invisibleBox_ = type;
}

// ---- The current scheme ---------------------------------------------------

void InitializeSchemes() {
    if (!currentScheme) new NormalScheme("Normal");
}

void DeleteSchemes() { delete currentScheme; }

ColorScheme* GetCurrentScheme() { return currentScheme; }

void InitColorSchemes() { InitializeSchemes(); }
void DeleteColorSchemes() { DeleteSchemes(); }

void InvalidateWidgetList(HashList<WidgetBase>* registry) {
    ColorScheme* scheme = currentScheme;
    if (registry && scheme) {
        // The texts are copied: a widget's option code may replace the scheme.
        std::string background = scheme->GetBackgroundColorName();
        std::string foreground = scheme->GetForegroundColorName();
        std::string selection = scheme->GetInputColorName();
        for (HashListIterator<WidgetBase> it(registry); it; ++it) {
            WidgetBase* widget = it.Current();
            if (!widget) continue;
            widget->SetWidgetOption("background", background.c_str());
            widget->SetWidgetOption("foreground", foreground.c_str());
            widget->SetWidgetOption("selectioncolor", selection.c_str());
        }
    }
    Fl::check();
}

// ---- The scheme protocol --------------------------------------------------

bool SetSchemeOption(ColorScheme* scheme, const char* name, const char* value) {
    VectorList<OptionTable>* tables = scheme->GetOptionTables();
    for (int i = 0; i < tables->GetItemsInContainer(); ++i) {
        OptionTable* table = (*tables)[i];
        if (table && table->set && table->set(scheme, name, value) == 3) return true;
    }
    return false;
}

const char* GetSchemeOption(ColorScheme* scheme, const char* name) {
    VectorList<OptionTable>* tables = scheme->GetOptionTables();
    for (int i = 0; i < tables->GetItemsInContainer(); ++i) {
        OptionTable* table = (*tables)[i];
        if (!table || !table->get) continue;
        if (const char* value = table->get(scheme, name)) return value;
    }
    return nullptr;
}

int ConfigureScheme(Tcl_Interp* interp, ColorScheme* scheme, int first, int argc, const char* argv[]) {
    // An option may write debug output (a picture that does not load): idle
    // scripts must not run while the scheme is half configured.
    DebugIdleHold hold;
    const bool safe = IsSafeMode() || (interp && Tcl_IsSafe(interp));
    for (int i = first; i < argc; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[0], word);
        // Image files are not read in a safe interpreter.
        if (safe && scheme->ReadsFiles(word + 1, argv[i + 1]))
            return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, word);
        if (!SetSchemeOption(scheme, word + 1, argv[i + 1]))
            return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
    }
    return TCL_OK;
}

int QuerySchemeOptions(Tcl_Interp* interp, ColorScheme* scheme, int first, int argc, const char* argv[]) {
    DynamicString values;
    for (int i = first; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        const char* value = GetSchemeOption(scheme, word + 1);
        if (!value) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
        values.AddString(value);
    }
    return values.SetResult(interp);
}

// ---- The Scheme command ---------------------------------------------------

namespace {

using SchemeFactory = ColorScheme* (*)();
ColorScheme* MakeNormal() { return new NormalScheme("Normal"); }
ColorScheme* MakeModern() { return new ModernScheme(); }
ColorScheme* MakePlastic() { return new PlasticScheme(); }
ColorScheme* MakeGradient() { return new GradientScheme("Gradient"); }
ColorScheme* MakeSkins() { return new SkinsScheme("Skins"); }
ColorScheme* MakeImage() { return new ImageScheme("Image"); }

// Set while a scheme is being replaced and configured: another selection
// started meanwhile (from a script run under it) is refused.
int switching = 0;
struct Switching {
    Switching() { ++switching; }
    ~Switching() { --switching; }
    Switching(const Switching&) = delete;
    Switching& operator=(const Switching&) = delete;
};

const char* const shiny_message = "The OpenGL scheme is not available when double buffering is used!";

// Configure's last step: FLTK's scheme again, then the widgets.
void ApplyConfiguration(ClientData clientData) {
    fltkx::ReloadScheme();
    InvalidateWidgetList(static_cast<HashList<WidgetBase>*>(clientData));
}

// Replaces the current scheme by a new one and configures it with the
// words from `first` on; the result is the scheme's name.
int SelectNewScheme(ClientData clientData, Tcl_Interp* interp, SchemeFactory make, int first, int argc,
                    const char* argv[]) {
    if (switching) return ErrorMessage(interp, MSG_COMMAND_NOT_SUPPORTED, argv[1]);
    {
        Switching guard;
        // The constructors may write debug output (the Image scheme's empty
        // file name): no idle script runs before the new scheme is whole.
        DebugIdleHold hold;
        // The old scheme goes first: the skin image is the process's.
        delete GetCurrentScheme();
        ColorScheme* scheme = make();
        if (first < argc && ConfigureScheme(interp, scheme, first, argc, argv) != TCL_OK) return TCL_ERROR;
    }
    if (first < argc) ApplyConfiguration(clientData);
    // The name may be any text: it is the result as it is.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(GetCurrentScheme() ? static_cast<const char*>(*GetCurrentScheme()) : "", -1));
    return TCL_OK;
}

int SchemeShiny(ClientData, Tcl_Interp* interp, int, const char*[]) { return Error(interp, "%s", shiny_message); }

int SchemeNormal(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SelectNewScheme(clientData, interp, MakeNormal, 2, argc, argv);
}
int SchemeModern(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SelectNewScheme(clientData, interp, MakeModern, 2, argc, argv);
}
int SchemePlastic(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SelectNewScheme(clientData, interp, MakePlastic, 2, argc, argv);
}
int SchemeGradient(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SelectNewScheme(clientData, interp, MakeGradient, 2, argc, argv);
}
int SchemeSkins(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SelectNewScheme(clientData, interp, MakeSkins, 2, argc, argv);
}
int SchemeImage(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return SelectNewScheme(clientData, interp, MakeImage, 2, argc, argv);
}

// The schemes "set" knows, in the order of its listing; Shiny has none.
struct NamedScheme {
    const char* name;
    SchemeFactory make;
};
const NamedScheme scheme_list[] = {
    {"Normal", MakeNormal}, {"Gradient", MakeGradient}, {"Image", MakeImage}, {"Skins", MakeSkins},
    {"Plastic", MakePlastic}, {"Modern", MakeModern}, {"Shiny", nullptr},
};

int SchemeSet(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) {
        std::string text = FormatMessage(MSG_AVAILABLE_SCHEMES, argv[0]);
        for (const NamedScheme& s : scheme_list) {
            text += " ";
            text += s.name;
        }
        Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
        return TCL_OK;
    }
    for (const NamedScheme& s : scheme_list) {
        if (!TextEqualsNoCase(s.name, argv[2])) continue;
        // Shiny answers as its own subcommand does, and changes nothing.
        if (!s.make) return Error(interp, "%s", shiny_message);
        return SelectNewScheme(clientData, interp, s.make, 3, argc, argv);
    }
    return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], argv[2]);
}

int SchemeConfigure(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    ColorScheme* scheme = GetCurrentScheme();
    if (!scheme) return TCL_OK;
    if (switching) return ErrorMessage(interp, MSG_COMMAND_NOT_SUPPORTED, argv[1]);
    if (argc < 3) return ListOptionTables(interp, argv[0], scheme->GetOptionTables());
    {
        Switching guard;
        if (ConfigureScheme(interp, scheme, 2, argc, argv) != TCL_OK) return TCL_ERROR;
    }
    ApplyConfiguration(clientData);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int SchemeCget(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    ColorScheme* scheme = GetCurrentScheme();
    if (!scheme) return TCL_OK;
    if (argc < 3) return ListOptionTables(interp, argv[0], scheme->GetOptionTables());
    return QuerySchemeOptions(interp, scheme, 2, argc, argv);
}

const CommandEntry scheme_functions[] = {
    {"shiny", SchemeShiny, 1},       {"skins", SchemeSkins, 1},        {"image", SchemeImage, 1},
    {"plastic", SchemePlastic, 1},   {"modern", SchemeModern, 1},      {"gradient", SchemeGradient, 1},
    {"normal,default", SchemeNormal, 1}, {"set:inscrire", SchemeSet, 1}, {"configure", SchemeConfigure, 1},
    {"cget,get:lire", SchemeCget, 1},
};

}  // namespace

int SchemeCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchSubcommand(scheme_functions, TableSize(scheme_functions), clientData, interp, argc, argv);
}

}  // namespace brennic
