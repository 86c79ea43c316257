// The Normal, Modern and Plastic schemes and the washed flat box of the
// latter two.
#include "events/schemes.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/keywords.h"
#include "events/fltkscheme.h"
#include "events/values.h"

namespace brennic {

namespace {

// Each string is one row, its comma-separated names are synonyms, and the empty string ends the
// table. FindOption answers the row number, or a negative number when no row has the name.
const char* const normal_options[] = {"bd,borderwidth", ""};
// The rows must stay in the order of the enum below, because Set and Get switch on the row number.
const char* const plastic_options[] = {"borderwidth,bd", "primary,p", "secondary,s,color", ""};
enum { PLASTIC_BORDER_WIDTH, PLASTIC_PRIMARY, PLASTIC_SECONDARY };

// The box colour averaged with white.
void WashedFlatBox(int x, int y, int w, int h, Fl_Color color) {
    // The weight belongs to the first colour: at 0.25 a channel of 100 becomes 0.25 * 100 + 0.75 *
    // 255, about 216.
    Fl_Color fill = fl_color_average(color, FL_WHITE, ColorAverageWeight());
    fl_color(Fl::draw_box_active() ? fill : fl_inactive(fill));
    fl_rectf(x, y, w, h);
}

}  // namespace

float ColorAverageWeight() {
    const char* text = getenv("COLOR_AVERAGE");
    if (!text) return 0.25f;
    // atof also accepts "nan", which passes through the min and max below as 1, so it needs its
    // own test.
    float weight = static_cast<float>(atof(text));
    // Outside 0..1 FLTK's average wraps its bytes; a text that is no number
    // reads as 0.
    if (std::isnan(weight)) return 0.0f;
    // Clamps both ends: "2.5" gives 1 and "-1" gives 0.
    return std::max(0.0f, std::min(1.0f, weight));
}

// ---- Normal ---------------------------------------------------------------

NormalScheme::NormalScheme(const char* name) : ColorScheme(name), borderWidth_("2") {
    AddOptionTable(normal_options);
}

// The name is checked before the value, so a foreign option answers 4 even without a value and the
// next table can be tried.
int NormalScheme::Set(const char* name, const char* value) {
    if (!name) return 1;
    if (FindOption(name, normal_options) < 0) return 4;
    if (!value) return 0;
    borderWidth_ = value;
    SetFrameBorderWidth(borderWidth_.IntValue());
    return 3;
}

const char* NormalScheme::Get(const char* name) {
    if (!name || FindOption(name, normal_options) < 0) return nullptr;
    return borderWidth_;
}

// ---- Modern and Plastic ---------------------------------------------------

PlasticLikeScheme::PlasticLikeScheme(const char* name)
    : ColorScheme(name), borderWidth_("2"), primary_(GetBackgroundColorName()), secondary_("white") {
    AddOptionTable(plastic_options);
    fltkx::InstallPlasticBoxes();
    fltkx::SetBoxType(FL_FLAT_BOX, WashedFlatBox, 0, 0, 0, 0);
}

// Answers by the same protocol as NormalScheme::Set.
int PlasticLikeScheme::Set(const char* name, const char* value) {
    if (!name) return 1;
    int row = FindOption(name, plastic_options);
    if (row < 0) return 4;
    if (!value) return 0;
    switch (row) {
    case PLASTIC_BORDER_WIDTH:
        borderWidth_ = value;
        break;
    case PLASTIC_PRIMARY:
        primary_ = value;
        // The link runs one way: setting the primary colour rewrites the background text, but a
        // later change of the background leaves primary_ alone.
        SetBackgroundColorName(value);
        break;
    case PLASTIC_SECONDARY:
        secondary_ = value;
        break;
    }
    return 3;
}

const char* PlasticLikeScheme::Get(const char* name) {
    // A null name becomes -1 and takes the default branch, as an unknown name does.
    switch (name ? FindOption(name, plastic_options) : -1) {
    case PLASTIC_BORDER_WIDTH:
        return borderWidth_;
    case PLASTIC_PRIMARY:
        return primary_;
    case PLASTIC_SECONDARY:
        return secondary_;
    default:
        return nullptr;
    }
}

int PlasticLikeScheme::GetBorderWidth() const { return borderWidth_.IntValue(); }
Fl_Color PlasticLikeScheme::GetPrimaryColor() const { return GetColor(primary_); }
Fl_Color PlasticLikeScheme::GetSecondaryColor() const { return GetColor(secondary_); }

}  // namespace brennic
