// The 46 standard options every widget understands (keyword table 29): the
// rows that store a value in the widget's record and push it to the FLTK
// side, and read it back. The rows themselves are StandardOptions()
// (core/optionproto.h); this file gives the helpers they share.
#pragma once
#include "core/keywords.h"

namespace brennic {

class WidgetBase;

// Geometry values: a number; a relative value ("+10", "-10", "*2" of the
// old value); a keyword of the parent ("left", "right", "center"; "top",
// "bottom", "center"; "width"/"w"; "height"/"h") optionally followed by an
// operator tail ("right-10"); or an option database key. Each stores the new
// value in the record and returns it.
int SetXLocation(WidgetBase& widget, const char* value);
int SetYLocation(WidgetBase& widget, const char* value);
int SetWidth(WidgetBase& widget, const char* value);
int SetHeight(WidgetBase& widget, const char* value);

// The geometry keyword tables.
extern const char* const xalign[];
extern const char* const yalign[];
extern const char* const walign[];
extern const char* const halign[];
// The operator characters of relative values.
extern const char* const operators;

// 1 for a name of the active row of the widget states (table 30), else 0.
int GetWidgetState(const char* text);
// The first name of the active (non-zero) or inactive row, in the current
// language.
const char* GetWidgetStateName(int active);

// The FLTK damage bit of a damage name ("child", "expose", "scroll",
// "overlay", "all" and their aliases), 0 for any other text.
unsigned damage_mask(const char* name);
// The first names of the set bits in table order, written together
// ("childexpose"). The text stays valid until the next call.
const char* damage_mask_name(unsigned bits);

// The first character of `text` that is in `set`, or none.
const char* contains(const char* text, const char* set);
// The entry of `table` that the first piece of `text`, cut at the operator
// characters (leading ones skipped), names; -1 when none.
int FindKeyword(const char* text, KeywordTable table);

// The values the option rows only store until the FLTK widget exists
// (image, image switches, a visible flag given before creation), handed to
// a new FLTK side. InitializeFltkWidget calls it last.
void ApplyStoredImageOptions(WidgetBase& widget);

}  // namespace brennic
