// Colour schemes: the base class every scheme derives from, the one current
// scheme, and the Scheme command that replaces, configures and queries it.
//
// A scheme holds the colour texts new widgets take (foreground, background,
// selection), the box types of new widgets and of the relief names
// "default" and "invisible", and its option tables. Each table is an
// OptionTable {names, set, get}: a set function answers 3 when it took the
// option, 4 when the name is not one of its names and 0 when the value is
// missing; a get function answers the value or none.
#pragma once
#include <tcl.h>

#include <FL/Enumerations.H>

#include "core/containers.h"
#include "core/dstrings.h"
#include "core/keywords.h"

namespace brennic {

class WidgetBase;

class ColorScheme {
public:
    // Makes the new scheme current at once (a scheme that is being replaced
    // is never reachable half-deleted), then selects the FLTK scheme of that
    // name.
    explicit ColorScheme(const char* name);
    // Clears the current scheme when it is this one.
    virtual ~ColorScheme();
    ColorScheme(const ColorScheme&) = delete;
    ColorScheme& operator=(const ColorScheme&) = delete;

    // The base options: "foreground,fg", "background,bg",
    // "background2,bg2,selectioncolor" (the text is kept; FLTK's colour
    // becomes the text's colour), "name", "windowbox" and "invisiblebox"
    // (box types FLTK can draw, 0..255; other values keep the old type).
    virtual int Set(const char* name, const char* value);
    virtual const char* Get(const char* name);
    // Whether setting the option to the value would read a file: such an
    // option is refused in a safe interpreter. None of the base options does.
    virtual bool ReadsFiles(const char* name, const char* value) const;

    const char* GetForegroundColorName() const { return foreground_; }
    const char* GetBackgroundColorName() const { return background_; }
    const char* GetInputColorName() const { return inputColor_; }
    Fl_Color GetForegroundColor() const;
    Fl_Color GetBackgroundColor() const;
    Fl_Color GetInputColor() const;
    int GetWindowBoxType() const { return windowBox_; }
    void SetWindowBoxType(int type);
    int GetInvisibleBoxType() const { return invisibleBox_; }
    void SetInvisibleBoxType(int type);
    const char* GetResult() const { return result_; }
    operator const char*() const { return name_; }
    VectorList<OptionTable>* GetOptionTables() const { return optionTables_; }

protected:
    // Adds a table whose functions call the virtual Set and Get.
    void AddOptionTable(KeywordTable names);
    // Background text, for schemes whose primary colour replaces it.
    void SetBackgroundColorName(const char* text) { background_ = text; }
    // Keeps a text in the result storage and gives it.
    const char* Result(const char* text);

private:
    int windowBox_ = FL_FLAT_BOX;
    int invisibleBox_ = FL_NO_BOX;
    OptionString name_;
    OptionString foreground_;
    OptionString background_;
    OptionString inputColor_;
    DynamicString result_;
    VectorList<OptionTable>* optionTables_;
};

// Creates the Normal scheme and makes it current, unless a scheme exists.
void InitializeSchemes();
// Deletes the current scheme; there is none afterwards.
void DeleteSchemes();
// The current scheme; none before InitializeSchemes, after DeleteSchemes
// and while a scheme is being replaced.
ColorScheme* GetCurrentScheme();

// Sets "background", "foreground" and "selectioncolor" of every widget of
// the registry to the current scheme's texts, then lets FLTK process
// pending events.
void InvalidateWidgetList(HashList<WidgetBase>* registry);

// Whether the name is one of the base options, which the base table takes
// before any table of a subclass.
bool IsBaseSchemeOption(const char* name);

// Offers one option to the scheme's tables in order, as configure does:
// true when a table took it.
bool SetSchemeOption(ColorScheme* scheme, const char* name, const char* value);
// The first answer of the scheme's tables for an option, or none.
const char* GetSchemeOption(ColorScheme* scheme, const char* name);

// The scheme protocol, for the Scheme command and its extensions: offers
// option-value pairs (argv[first] on) to the tables in order. Failures are
// messages 5, 42 and 8 with the command word, and 46 with the option word
// for an option that would read a file in a safe interpreter; pairs before a
// failure stay applied. Debug output written meanwhile runs no idle work.
int ConfigureScheme(Tcl_Interp* interp, ColorScheme* scheme, int first, int argc, const char* argv[]);
// Gives the values of the named options (argv[first] on), one blank apart.
int QuerySchemeOptions(Tcl_Interp* interp, ColorScheme* scheme, int first, int argc, const char* argv[]);

}  // namespace brennic
