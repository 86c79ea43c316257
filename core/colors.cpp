// The colour commands: Color (lighter, darker, contrasting and averaged
// colours, the components of a named colour), ColorName (the nearest named
// colour of component values) and ColormapColor (a colour's FLTK index, or
// one chosen from FLTK's colour map).
#include <FL/Fl.H>
#include <FL/fl_show_colormap.H>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/commands.h"
#include "core/keywords.h"
#include "events/values.h"

namespace brennic {

namespace {

// FindOption's answer is used as the enum value below, so both lists must keep the same order.
const char* const color_operations[] = {
    "lighten,lighter", "darken,darker", "contrast", "average,blend", "rgb,components", "",
};
enum { OP_LIGHTEN, OP_DARKEN, OP_CONTRAST, OP_AVERAGE, OP_RGB };

// The name of a colour, as the result.
int ReturnColorName(Tcl_Interp* interp, Fl_Color color) {
    // Replaces the interpreter's result, where Error and Tcl_AppendResult add to it.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(GetColorName(color), -1));
    return TCL_OK;
}

}  // namespace

int ColorCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return Error(interp, "%s : No operation specified (lighten,darken,contrast,average,rgb)!", argv[0]);
    const char* operation = argv[1];
    int op = FindOption(operation, color_operations);
    // Unknown operations stop here, before the number of colours is looked at.
    if (op < 0) return Error(interp, "%s : Operation %s is not supported!", argv[0], operation);
    if (argc < 3) return Error(interp, "%s : No color specified for the %s operation!", argv[0], operation);
    switch (op) {
    case OP_LIGHTEN:
        return ReturnColorName(interp, fl_lighter(GetColor(argv[2])));
    case OP_DARKEN:
        return ReturnColorName(interp, fl_darker(GetColor(argv[2])));
    case OP_CONTRAST:
        // The count includes the command and the operation, so two colours make four.
        if (argc < 4) return Error(interp, "%s : Usage : %s contrast color1 color2!", argv[0], argv[0]);
        return ReturnColorName(interp, fl_contrast(GetColor(argv[2]), GetColor(argv[3])));
    case OP_AVERAGE: {
        if (argc < 5) return Error(interp, "%s : Usage : %s average color1 color2 factor!", argv[0], argv[0]);
        // A text that is not a number gives 0, which yields the second colour unmixed.
        double factor = atof(argv[4]);
        // Values above 1 are read as percentages: 25 becomes 0.25, and 250 becomes 2.5, which is
        // then limited to 1. Exactly 1 stays the full weight of the first colour.
        if (factor > 1) factor /= 100;
        // A weight outside 0..1 would wrap the averaged bytes.
        factor = std::max(0.0, std::min(1.0, factor));
        return ReturnColorName(
            interp, fl_color_average(GetColor(argv[2]), GetColor(argv[3]), static_cast<float>(factor)));
    }
    // Just OP_RGB arrives here, the other operations having cases of their own.
    default: {
        int red = 0, green = 0, blue = 0;
        if (LookupColor(argv[2], red, green, blue) < 0)
            return Error(interp, "%s : No color matches %s in the color database!", argv[0], argv[2]);
        // Gives the name as typed, the three components and their combined number.
        return Return(interp, "%s %d,%d,%d %u", argv[2], red, green, blue, CubeValue(red, green, blue));
    }
    }
}

int ColorNameCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2)
        return Error(interp, "%s : At least one color specification in the form red,green,blue is required!",
                     argv[0]);
    std::string text;
    // Each argument adds one entry, its name followed by components such as "255,0,0" and a blank.
    for (int i = 1; i < argc; ++i) {
        int red, green, blue;
        ParseTheColor(argv[i], red, green, blue);
        text += LookupAColorName(red, green, blue);
        text += " " + std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue) + " ";
    }
    Tcl_AppendResult(interp, text.c_str(), static_cast<char*>(nullptr));
    return TCL_OK;
}

int ColormapColorCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // With an argument the answer is the index alone and no window opens.
    if (argc > 1) return Return(interp, "%u", GetColor(argv[1]));
    // Waits for the user's choice. Closing the colour map without one gives back the colour passed
    // in, white.
    Fl_Color chosen = fl_show_colormap(FL_WHITE);
    return Return(interp, "%u %s", chosen, GetColorName(chosen));
}

}  // namespace brennic
