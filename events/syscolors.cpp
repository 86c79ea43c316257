// System colour roles mapped onto FLTK's colour map.
#include "events/syscolors.h"

#include <FL/Fl.H>

namespace brennic {

namespace {

// How a role finds its colour.
enum RoleSource { FROM_MAP, CONTRAST_SELECTION, DARKER_BACKGROUND, FIXED };

struct SystemRole {
    int index;          // the Win32 role number
    RoleSource source;
    Fl_Color color;     // FROM_MAP: the colour-map entry
    unsigned fixed;     // FIXED: 0xRRGGBB
};

const SystemRole system_roles[] = {
    {15, FROM_MAP, FL_BACKGROUND_COLOR, 0},       // button face
    {4, FROM_MAP, FL_BACKGROUND_COLOR, 0},        // menu
    {5, FROM_MAP, FL_BACKGROUND2_COLOR, 0},       // window
    {8, FROM_MAP, FL_FOREGROUND_COLOR, 0},        // window text
    {18, FROM_MAP, FL_FOREGROUND_COLOR, 0},       // button text
    {7, FROM_MAP, FL_FOREGROUND_COLOR, 0},        // menu text
    {9, FROM_MAP, FL_FOREGROUND_COLOR, 0},        // caption text
    {13, FROM_MAP, FL_SELECTION_COLOR, 0},        // highlight
    {14, CONTRAST_SELECTION, FL_WHITE, 0},        // highlight text
    {17, FROM_MAP, FL_INACTIVE_COLOR, 0},         // grey text
    {20, FROM_MAP, FL_WHITE, 0},                  // button highlight
    {16, DARKER_BACKGROUND, FL_BACKGROUND_COLOR, 0},  // button shadow
    {12, FIXED, 0, 0x808080},                     // application workspace
    {1, FIXED, 0, 0x008080},                      // desktop
};

unsigned long Pack(unsigned char r, unsigned char g, unsigned char b) {
    return static_cast<unsigned long>(r) | static_cast<unsigned long>(g) << 8 | static_cast<unsigned long>(b) << 16;
}

unsigned long PackEntry(Fl_Color color) {
    unsigned char r, g, b;
    Fl::get_color(color, r, g, b);
    return Pack(r, g, b);
}

}  // namespace

unsigned long GetSysColor(int index) {
    for (const SystemRole& role : system_roles) {
        if (role.index != index) continue;
        switch (role.source) {
        case FROM_MAP:
            return PackEntry(role.color);
        case CONTRAST_SELECTION:
            return PackEntry(fl_contrast(role.color, FL_SELECTION_COLOR));
        case DARKER_BACKGROUND:
            return PackEntry(fl_darker(role.color));
        case FIXED:
            return Pack(role.fixed >> 16 & 0xff, role.fixed >> 8 & 0xff, role.fixed & 0xff);
        }
    }
    return 0;
}

}  // namespace brennic
