// The named colours: 795 rows in ascending byte order of name. Most rows
// carry the colour of the X11 colour database for the same name; the rows
// marked "own" carry the package's own colour for that name. Seven names
// occur twice with equal values; lookups take the first.
#include "events/colornames.h"

namespace brennic {

// Supplies the constant rows that turn a lower-case, space-free colour name into red, green and
// blue values from 0 to 255. A new row goes at its byte-order place, not its numeric one:
// "brown11" stands between "brown1" and "brown2", and "grey100" before "grey11". NAMED_COLOR_COUNT
// must change with it, since an extra row fails to compile while a missing one leaves an
// empty-initialised entry at the end, out of order. The "gray" and "grey" spellings are separate
// rows and can differ: "gray20" is 190 but "grey20" is 51, and "grey5" has no "gray5" beside it.
const NamedColor named_colors[NAMED_COLOR_COUNT] = {
    {"aliceblue", 240, 248, 255},
    {"antiquewhite", 250, 235, 215},
    {"antiquewhite1", 255, 239, 219},
    {"antiquewhite2", 238, 223, 204},
    {"antiquewhite3", 205, 192, 176},
    {"antiquewhite4", 139, 131, 120},
    {"aquamarine", 112, 219, 147},  // own
    {"aquamarine1", 127, 255, 212},
    {"aquamarine2", 118, 238, 198},
    {"aquamarine3", 102, 205, 170},
    {"aquamarine4", 69, 139, 116},
    {"azure", 240, 255, 255},
    {"azure1", 240, 255, 255},
    {"azure2", 224, 238, 238},
    {"azure3", 193, 205, 205},
    {"azure4", 131, 139, 139},
    {"bakerschoc", 91, 51, 22},  // own
    {"beige", 245, 245, 220},
    {"bisque", 255, 228, 196},
    {"bisque1", 255, 228, 196},
    {"bisque2", 238, 213, 183},
    {"bisque3", 205, 183, 158},
    {"bisque4", 139, 125, 107},
    {"black", 0, 0, 0},
    {"blanchedalmond", 255, 235, 205},
    {"blue", 0, 0, 255},
    {"blue1", 0, 0, 255},
    {"blue2", 0, 0, 238},
    {"blue3", 0, 0, 205},
    {"blue4", 0, 0, 139},
    {"blueviolet", 158, 94, 158},  // own
    {"blueviolet1", 137, 42, 226},  // own
    {"brass", 181, 165, 66},  // own
    {"brightgold", 216, 216, 25},  // own
    {"brilliantred", 173, 103, 103},  // own
    {"bronze", 140, 119, 35},  // own
    {"bronze2", 165, 124, 61},  // own
    {"brown", 165, 42, 42},
    {"brown1", 164, 42, 42},  // own
    {"brown11", 255, 64, 64},  // own
    {"brown2", 238, 59, 59},
    {"brown3", 205, 51, 51},
    {"brown4", 139, 35, 35},
    {"burlywood", 222, 184, 135},
    {"burlywood1", 255, 211, 155},
    {"burlywood2", 238, 197, 145},
    {"burlywood3", 205, 170, 125},
    {"burlywood4", 139, 115, 85},
    {"cadetblue", 95, 158, 160},
    {"cadetblue1", 95, 157, 159},  // own
    {"cadetblue11", 152, 244, 255},  // own
    {"cadetblue2", 142, 229, 238},
    {"cadetblue3", 122, 197, 205},
    {"cadetblue4", 83, 134, 139},
    {"chartreuse", 127, 255, 0},
    {"chartreuse1", 127, 255, 0},
    {"chartreuse2", 118, 238, 0},
    {"chartreuse3", 102, 205, 0},
    {"chartreuse4", 69, 139, 0},
    {"chocolate", 210, 105, 30},
    {"chocolate1", 255, 127, 36},
    {"chocolate2", 238, 118, 33},
    {"chocolate3", 205, 102, 29},
    {"chocolate4", 139, 69, 19},
    {"clear", 255, 255, 255},  // own
    {"coolcopper", 216, 135, 25},  // own
    {"copper", 183, 114, 51},  // own
    {"coral", 255, 126, 0},  // own
    {"coral1", 255, 126, 79},  // own
    {"coral11", 255, 113, 86},  // own
    {"coral2", 238, 106, 80},
    {"coral3", 205, 91, 69},
    {"coral4", 139, 62, 47},
    {"cornflowerblue", 66, 66, 110},  // own
    {"cornflowerblue1", 99, 148, 237},  // own
    {"cornsilk", 255, 248, 220},
    {"cornsilk1", 255, 248, 220},
    {"cornsilk2", 238, 232, 205},
    {"cornsilk3", 205, 200, 177},
    {"cornsilk4", 139, 136, 120},
    {"cyan", 0, 255, 255},
    {"cyan1", 0, 255, 255},
    {"cyan2", 0, 238, 238},
    {"cyan3", 0, 205, 205},
    {"cyan4", 0, 139, 139},
    {"darkblue", 0, 0, 139},
    {"darkbrown", 49, 12, 12},  // own
    {"darkbrown1", 91, 63, 51},  // own
    {"darkcyan", 0, 139, 139},
    {"darkgoldenrod", 184, 134, 11},
    {"darkgoldenrod1", 255, 185, 15},
    {"darkgoldenrod2", 238, 173, 14},
    {"darkgoldenrod3", 205, 149, 12},
    {"darkgoldenrod4", 139, 101, 8},
    {"darkgray", 84, 84, 84},  // own
    {"darkgray1", 168, 168, 168},  // own
    {"darkgreen", 47, 79, 47},  // own
    {"darkgreen1", 0, 99, 0},  // own
    {"darkgrey", 84, 84, 84},  // own
    {"darkgrey1", 168, 168, 168},  // own
    {"darkkhaki", 189, 183, 107},
    {"darkmagenta", 139, 0, 139},
    {"darkolivegreen", 79, 79, 47},  // own
    {"darkolivegreen1", 84, 106, 46},  // own
    {"darkolivegreen11", 201, 255, 112},  // own
    {"darkolivegreen2", 188, 238, 104},
    {"darkolivegreen3", 162, 205, 90},
    {"darkolivegreen4", 110, 139, 61},
    {"darkorange", 255, 140, 0},
    {"darkorange1", 255, 127, 0},
    {"darkorange2", 238, 118, 0},
    {"darkorange3", 205, 102, 0},
    {"darkorange4", 139, 69, 0},
    {"darkorchid", 153, 50, 204},
    {"darkorchid1", 153, 50, 204},  // own
    {"darkorchid11", 190, 62, 255},  // own
    {"darkorchid2", 178, 58, 238},
    {"darkorchid3", 154, 50, 205},
    {"darkorchid4", 104, 34, 139},
    {"darkplum", 114, 86, 114},  // own
    {"darkpurple", 135, 30, 119},  // own
    {"darkred", 139, 0, 0},
    {"darksalmon", 233, 150, 122},
    {"darksea", 142, 188, 142},  // own
    {"darkseagreen", 143, 188, 143},
    {"darkseagreen1", 193, 255, 193},
    {"darkseagreen2", 180, 238, 180},
    {"darkseagreen3", 155, 205, 155},
    {"darkseagreen4", 105, 139, 105},
    {"darkslateblue", 107, 35, 142},  // own
    {"darkslateblue3", 46, 79, 79},  // own
    {"darkslateblue6", 71, 61, 139},  // own
    {"darkslategray", 47, 79, 79},
    {"darkslategray1", 46, 79, 79},  // own
    {"darkslategray11", 150, 255, 255},  // own
    {"darkslategray2", 141, 238, 238},
    {"darkslategray3", 121, 205, 205},
    {"darkslategray4", 82, 139, 139},
    {"darkslategrey", 47, 79, 79},
    {"darkslategrey1", 46, 79, 79},  // own
    {"darktan", 130, 89, 67},  // own
    {"darktan1", 150, 104, 79},  // own
    {"darkturquoise", 112, 147, 219},  // own
    {"darkturquoise1", 0, 206, 208},  // own
    {"darkviolet", 148, 0, 211},
    {"darkwood", 132, 94, 66},  // own
    {"deeppink", 255, 20, 147},
    {"deeppink1", 255, 20, 147},
    {"deeppink2", 238, 18, 137},
    {"deeppink3", 205, 16, 118},
    {"deeppink4", 139, 10, 80},
    {"deepsky", 0, 190, 255},  // own
    {"deepskyblue", 0, 191, 255},
    {"deepskyblue1", 0, 191, 255},
    {"deepskyblue2", 0, 178, 238},
    {"deepskyblue3", 0, 154, 205},
    {"deepskyblue4", 0, 104, 139},
    {"dimbrown", 97, 24, 24},  // own
    {"dimgray", 84, 84, 84},  // own
    {"dimgray1", 104, 104, 104},  // own
    {"dimgrey", 84, 84, 84},  // own
    {"dimgrey1", 104, 104, 104},  // own
    {"dkgreencopper", 73, 117, 109},  // own
    {"dodgerblue", 30, 144, 255},
    {"dodgerblue1", 30, 144, 255},
    {"dodgerblue2", 28, 134, 238},
    {"dodgerblue3", 24, 116, 205},
    {"dodgerblue4", 16, 78, 139},
    {"dustyrose", 132, 99, 99},  // own
    {"feldspar", 209, 145, 117},  // own
    {"firebrick", 142, 35, 35},  // own
    {"firebrick1", 177, 33, 33},  // own
    {"firebrick11", 255, 48, 48},  // own
    {"firebrick2", 238, 44, 44},
    {"firebrick3", 205, 38, 38},
    {"firebrick4", 139, 26, 26},
    {"flesh", 244, 204, 175},  // own
    {"floralwhite", 255, 250, 240},
    {"forestgreen", 35, 142, 35},  // own
    {"forestgreen1", 33, 139, 33},  // own
    {"gainsboro", 220, 220, 220},
    {"ghostwhite", 248, 248, 255},
    {"gold", 153, 127, 66},  // own
    {"gold1", 255, 215, 0},
    {"gold2", 204, 126, 49},  // own
    {"gold21", 237, 201, 0},  // own
    {"gold3", 255, 215, 0},  // own
    {"gold31", 204, 172, 0},  // own
    {"gold4", 139, 117, 0},
    {"goldenrod", 219, 219, 112},  // own
    {"goldenrod1", 217, 164, 31},  // own
    {"goldenrod11", 255, 192, 37},  // own
    {"goldenrod2", 238, 180, 34},
    {"goldenrod3", 205, 155, 29},
    {"goldenrod4", 139, 105, 20},
    {"gray", 190, 190, 190},
    {"gray05", 12, 12, 12},  // own
    {"gray051", 0, 0, 0},  // own
    {"gray10", 26, 26, 26},
    {"gray100", 255, 255, 255},
    {"gray102", 26, 26, 26},  // own
    {"gray102", 26, 26, 26},  // own
    {"gray11", 28, 28, 28},
    {"gray12", 31, 31, 31},
    {"gray13", 33, 33, 33},
    {"gray14", 36, 36, 36},
    {"gray15", 38, 38, 38},
    {"gray151", 37, 37, 37},  // own
    {"gray16", 41, 41, 41},
    {"gray17", 43, 43, 43},
    {"gray18", 46, 46, 46},
    {"gray19", 48, 48, 48},
    {"gray20", 190, 190, 190},  // own
    {"gray20", 190, 190, 190},  // own
    {"gray203", 51, 51, 51},  // own
    {"gray203", 51, 51, 51},  // own
    {"gray21", 54, 54, 54},
    {"gray22", 56, 56, 56},
    {"gray23", 59, 59, 59},
    {"gray24", 61, 61, 61},
    {"gray25", 64, 64, 64},
    {"gray251", 64, 64, 64},  // own
    {"gray26", 66, 66, 66},
    {"gray27", 69, 69, 69},
    {"gray28", 71, 71, 71},
    {"gray29", 74, 74, 74},
    {"gray30", 77, 77, 77},
    {"gray302", 77, 77, 77},  // own
    {"gray302", 77, 77, 77},  // own
    {"gray31", 79, 79, 79},
    {"gray32", 82, 82, 82},
    {"gray33", 84, 84, 84},
    {"gray34", 87, 87, 87},
    {"gray35", 89, 89, 89},
    {"gray351", 88, 88, 88},  // own
    {"gray36", 92, 92, 92},
    {"gray37", 94, 94, 94},
    {"gray38", 97, 97, 97},
    {"gray39", 99, 99, 99},
    {"gray40", 102, 102, 102},
    {"gray402", 9, 9, 9},  // own
    {"gray41", 105, 105, 105},
    {"gray42", 107, 107, 107},
    {"gray43", 110, 110, 110},
    {"gray44", 112, 112, 112},
    {"gray45", 115, 115, 115},
    {"gray451", 115, 115, 115},  // own
    {"gray46", 117, 117, 117},
    {"gray47", 120, 120, 120},
    {"gray48", 122, 122, 122},
    {"gray49", 125, 125, 125},
    {"gray50", 127, 127, 127},
    {"gray502", 126, 126, 126},  // own
    {"gray502", 126, 126, 126},  // own
    {"gray51", 130, 130, 130},
    {"gray52", 133, 133, 133},
    {"gray53", 135, 135, 135},
    {"gray54", 138, 138, 138},
    {"gray55", 140, 140, 140},
    {"gray551", 139, 139, 139},  // own
    {"gray56", 143, 143, 143},
    {"gray57", 145, 145, 145},
    {"gray58", 148, 148, 148},
    {"gray59", 150, 150, 150},
    {"gray60", 153, 153, 153},
    {"gray602", 15, 15, 15},  // own
    {"gray61", 156, 156, 156},
    {"gray62", 158, 158, 158},
    {"gray63", 161, 161, 161},
    {"gray64", 163, 163, 163},
    {"gray65", 166, 166, 166},
    {"gray651", 166, 166, 166},  // own
    {"gray66", 168, 168, 168},
    {"gray67", 171, 171, 171},
    {"gray68", 173, 173, 173},
    {"gray69", 176, 176, 176},
    {"gray70", 179, 179, 179},
    {"gray702", 179, 179, 179},  // own
    {"gray702", 179, 179, 179},  // own
    {"gray71", 181, 181, 181},
    {"gray72", 184, 184, 184},
    {"gray73", 186, 186, 186},
    {"gray74", 189, 189, 189},
    {"gray75", 191, 191, 191},
    {"gray751", 190, 190, 190},  // own
    {"gray76", 194, 194, 194},
    {"gray77", 196, 196, 196},
    {"gray78", 199, 199, 199},
    {"gray79", 201, 201, 201},
    {"gray80", 204, 204, 204},
    {"gray802", 19, 19, 19},  // own
    {"gray81", 207, 207, 207},
    {"gray82", 209, 209, 209},
    {"gray83", 212, 212, 212},
    {"gray84", 214, 214, 214},
    {"gray85", 217, 217, 217},
    {"gray851", 217, 217, 217},  // own
    {"gray86", 219, 219, 219},
    {"gray87", 222, 222, 222},
    {"gray88", 224, 224, 224},
    {"gray89", 227, 227, 227},
    {"gray90", 229, 229, 229},
    {"gray902", 228, 228, 228},  // own
    {"gray902", 228, 228, 228},  // own
    {"gray91", 232, 232, 232},
    {"gray92", 235, 235, 235},
    {"gray93", 237, 237, 237},
    {"gray94", 240, 240, 240},
    {"gray95", 242, 242, 242},
    {"gray951", 241, 241, 241},  // own
    {"gray96", 245, 245, 245},
    {"gray97", 247, 247, 247},
    {"gray98", 250, 250, 250},
    {"gray99", 252, 252, 252},
    {"green", 0, 255, 0},
    {"green1", 0, 255, 0},
    {"green2", 0, 238, 0},
    {"green3", 0, 205, 0},
    {"green4", 0, 139, 0},
    {"greencopper", 81, 124, 117},  // own
    {"greenyellow", 147, 219, 112},  // own
    {"greenyellow1", 172, 255, 46},  // own
    {"grey", 190, 190, 190},
    {"grey0", 0, 0, 0},
    {"grey1", 190, 190, 190},  // own
    {"grey10", 26, 26, 26},
    {"grey100", 255, 255, 255},
    {"grey11", 3, 3, 3},  // own
    {"grey111", 28, 28, 28},  // own
    {"grey12", 31, 31, 31},
    {"grey13", 33, 33, 33},
    {"grey14", 36, 36, 36},
    {"grey15", 38, 38, 38},
    {"grey16", 41, 41, 41},
    {"grey17", 43, 43, 43},
    {"grey18", 46, 46, 46},
    {"grey19", 48, 48, 48},
    {"grey2", 5, 5, 5},
    {"grey20", 51, 51, 51},
    {"grey21", 54, 54, 54},
    {"grey22", 56, 56, 56},
    {"grey23", 59, 59, 59},
    {"grey24", 61, 61, 61},
    {"grey25", 64, 64, 64},
    {"grey26", 66, 66, 66},
    {"grey27", 69, 69, 69},
    {"grey28", 71, 71, 71},
    {"grey29", 74, 74, 74},
    {"grey3", 8, 8, 8},
    {"grey30", 77, 77, 77},
    {"grey31", 79, 79, 79},
    {"grey32", 82, 82, 82},
    {"grey33", 84, 84, 84},
    {"grey34", 87, 87, 87},
    {"grey35", 89, 89, 89},
    {"grey36", 92, 92, 92},
    {"grey37", 94, 94, 94},
    {"grey38", 97, 97, 97},
    {"grey39", 99, 99, 99},
    {"grey4", 10, 10, 10},
    {"grey40", 102, 102, 102},
    {"grey41", 105, 105, 105},
    {"grey42", 107, 107, 107},
    {"grey43", 110, 110, 110},
    {"grey44", 112, 112, 112},
    {"grey45", 115, 115, 115},
    {"grey46", 117, 117, 117},
    {"grey47", 120, 120, 120},
    {"grey48", 122, 122, 122},
    {"grey49", 125, 125, 125},
    {"grey5", 13, 13, 13},
    {"grey50", 127, 127, 127},
    {"grey51", 130, 130, 130},
    {"grey52", 133, 133, 133},
    {"grey53", 135, 135, 135},
    {"grey54", 138, 138, 138},
    {"grey55", 140, 140, 140},
    {"grey56", 143, 143, 143},
    {"grey57", 145, 145, 145},
    {"grey58", 148, 148, 148},
    {"grey59", 150, 150, 150},
    {"grey6", 15, 15, 15},
    {"grey60", 153, 153, 153},
    {"grey61", 156, 156, 156},
    {"grey62", 158, 158, 158},
    {"grey63", 161, 161, 161},
    {"grey64", 163, 163, 163},
    {"grey65", 166, 166, 166},
    {"grey66", 168, 168, 168},
    {"grey67", 171, 171, 171},
    {"grey68", 173, 173, 173},
    {"grey69", 176, 176, 176},
    {"grey7", 18, 18, 18},
    {"grey70", 179, 179, 179},
    {"grey71", 181, 181, 181},
    {"grey72", 184, 184, 184},
    {"grey73", 186, 186, 186},
    {"grey74", 189, 189, 189},
    {"grey75", 191, 191, 191},
    {"grey76", 194, 194, 194},
    {"grey77", 196, 196, 196},
    {"grey78", 199, 199, 199},
    {"grey79", 201, 201, 201},
    {"grey8", 20, 20, 20},
    {"grey80", 204, 204, 204},
    {"grey81", 207, 207, 207},
    {"grey82", 209, 209, 209},
    {"grey83", 212, 212, 212},
    {"grey84", 214, 214, 214},
    {"grey85", 217, 217, 217},
    {"grey86", 219, 219, 219},
    {"grey87", 222, 222, 222},
    {"grey88", 224, 224, 224},
    {"grey89", 227, 227, 227},
    {"grey9", 23, 23, 23},
    {"grey90", 229, 229, 229},
    {"grey91", 232, 232, 232},
    {"grey92", 235, 235, 235},
    {"grey93", 237, 237, 237},
    {"grey94", 240, 240, 240},
    {"grey95", 242, 242, 242},
    {"grey96", 245, 245, 245},
    {"grey97", 247, 247, 247},
    {"grey98", 250, 250, 250},
    {"grey99", 252, 252, 252},
    {"honeydew", 240, 255, 240},
    {"honeydew1", 240, 255, 240},
    {"honeydew2", 224, 238, 224},
    {"honeydew3", 193, 205, 193},
    {"honeydew4", 131, 139, 131},
    {"hotpink", 255, 105, 180},
    {"hotpink1", 255, 110, 180},
    {"hotpink2", 238, 106, 167},
    {"hotpink3", 205, 96, 144},
    {"hotpink4", 139, 58, 98},
    {"huntersgreen", 33, 94, 79},  // own
    {"indianred", 79, 47, 47},  // own
    {"indianred1", 204, 91, 91},  // own
    {"indianred11", 255, 106, 106},  // own
    {"indianred2", 238, 99, 99},
    {"indianred3", 205, 85, 85},
    {"indianred4", 139, 58, 58},
    {"ivory", 255, 255, 240},
    {"ivory1", 255, 255, 240},
    {"ivory2", 238, 238, 224},
    {"ivory3", 205, 205, 193},
    {"ivory4", 139, 139, 131},
    {"khaki", 158, 158, 94},  // own
    {"khaki1", 239, 230, 139},  // own
    {"khaki11", 255, 246, 142},  // own
    {"khaki2", 238, 230, 133},
    {"khaki3", 205, 198, 115},
    {"khaki4", 139, 134, 78},
    {"lavender", 230, 230, 250},
    {"lavenderblush", 255, 240, 245},
    {"lavenderblush1", 255, 240, 245},
    {"lavenderblush2", 238, 224, 229},
    {"lavenderblush3", 205, 193, 197},
    {"lavenderblush4", 139, 131, 134},
    {"lawngreen", 124, 252, 0},
    {"lemonchiffon", 255, 250, 205},
    {"lemonchiffon1", 255, 250, 205},
    {"lemonchiffon2", 238, 233, 191},
    {"lemonchiffon3", 205, 201, 165},
    {"lemonchiffon4", 139, 137, 112},
    {"lightblue", 191, 216, 216},  // own
    {"lightblue1", 172, 215, 230},  // own
    {"lightblue11", 190, 239, 255},  // own
    {"lightblue2", 178, 223, 238},
    {"lightblue3", 154, 192, 205},
    {"lightblue4", 104, 131, 139},
    {"lightcoral", 240, 128, 128},
    {"lightcyan", 224, 255, 255},
    {"lightcyan1", 224, 255, 255},
    {"lightcyan2", 209, 238, 238},
    {"lightcyan3", 180, 205, 205},
    {"lightcyan4", 122, 139, 139},
    {"lightgoldenrod", 250, 250, 210},  // own
    {"lightgoldenrod1", 255, 236, 139},
    {"lightgoldenrod2", 238, 220, 130},
    {"lightgoldenrod21", 237, 219, 130},  // own
    {"lightgoldenrod3", 205, 190, 112},
    {"lightgoldenrod4", 139, 129, 76},
    {"lightgoldenrodyellow", 250, 250, 210},
    {"lightgray", 168, 168, 168},  // own
    {"lightgray1", 210, 210, 210},  // own
    {"lightgreen", 144, 238, 144},
    {"lightgrey", 168, 168, 168},  // own
    {"lightgrey1", 210, 210, 210},  // own
    {"lightpink", 255, 182, 193},
    {"lightpink1", 255, 174, 185},
    {"lightpink2", 238, 162, 173},
    {"lightpink3", 205, 140, 149},
    {"lightpink4", 139, 95, 101},
    {"lightsalmon", 255, 160, 122},
    {"lightsalmon1", 255, 160, 122},
    {"lightsalmon2", 238, 149, 114},
    {"lightsalmon3", 205, 129, 98},
    {"lightsalmon4", 139, 87, 66},
    {"lightsea", 31, 177, 170},  // own
    {"lightseagreen", 32, 178, 170},
    {"lightskyblue", 135, 205, 235},  // own
    {"lightskyblue1", 135, 206, 250},  // own
    {"lightskyblue11", 175, 226, 255},  // own
    {"lightskyblue2", 164, 211, 238},
    {"lightskyblue3", 141, 182, 205},
    {"lightskyblue4", 96, 123, 139},
    {"lightslate", 119, 135, 153},  // own
    {"lightslate3", 132, 112, 255},  // own
    {"lightslateblue", 132, 112, 255},
    {"lightslategray", 119, 136, 153},
    {"lightslategrey", 119, 136, 153},
    {"lightsteelblue", 142, 142, 188},  // own
    {"lightsteelblue1", 175, 195, 221},  // own
    {"lightsteelblue11", 201, 224, 255},  // own
    {"lightsteelblue2", 188, 210, 238},
    {"lightsteelblue3", 162, 181, 205},
    {"lightsteelblue4", 110, 123, 139},
    {"lightwood", 232, 193, 165},  // own
    {"lightyellow", 255, 255, 224},
    {"lightyellow1", 255, 255, 224},
    {"lightyellow2", 238, 238, 209},
    {"lightyellow3", 205, 205, 180},
    {"lightyellow4", 139, 139, 122},
    {"limegreen", 50, 205, 50},
    {"limegreen1", 50, 204, 50},  // own
    {"linen", 250, 240, 230},
    {"magenta", 255, 0, 255},
    {"magenta1", 255, 0, 255},
    {"magenta2", 238, 0, 238},
    {"magenta3", 205, 0, 205},
    {"magenta4", 139, 0, 139},
    {"mandarinorange", 226, 119, 51},  // own
    {"maroon", 142, 35, 107},  // own
    {"maroon1", 175, 48, 95},  // own
    {"maroon11", 255, 51, 179},  // own
    {"maroon2", 238, 48, 167},
    {"maroon3", 205, 41, 144},
    {"maroon4", 139, 28, 98},
    {"mediumaquamarine", 49, 204, 153},  // own
    {"mediumaquamarine1", 102, 204, 170},  // own
    {"mediumblue", 49, 49, 204},  // own
    {"mediumblue1", 0, 0, 204},  // own
    {"mediumbrown", 116, 28, 29},  // own
    {"mediumforestgreen", 107, 142, 35},  // own
    {"mediumgoldenrod", 233, 233, 172},  // own
    {"mediumgray", 127, 127, 127},  // own
    {"mediumgrey", 127, 127, 127},  // own
    {"mediumorchid", 147, 112, 219},  // own
    {"mediumorchid1", 186, 84, 210},  // own
    {"mediumorchid11", 223, 102, 255},  // own
    {"mediumorchid2", 209, 95, 238},
    {"mediumorchid3", 180, 82, 205},
    {"mediumorchid4", 122, 55, 139},
    {"mediumplum", 140, 102, 140},  // own
    {"mediumpurple", 147, 112, 219},
    {"mediumpurple1", 171, 130, 255},
    {"mediumpurple2", 159, 121, 238},
    {"mediumpurple3", 137, 104, 205},
    {"mediumpurple4", 93, 71, 139},
    {"mediumseagreen", 66, 110, 66},  // own
    {"mediumseagreen1", 59, 179, 113},  // own
    {"mediumslateblue", 126, 0, 255},  // own
    {"mediumslateblue1", 122, 104, 237},  // own
    {"mediumspringgreen", 126, 255, 0},  // own
    {"mediumspringgreen1", 0, 250, 153},  // own
    {"mediumtan", 219, 147, 112},  // own
    {"mediumturquoise", 112, 219, 219},  // own
    {"mediumturquoise1", 71, 208, 204},  // own
    {"mediumvioletred", 219, 112, 147},  // own
    {"mediumvioletred1", 199, 21, 133},  // own
    {"mediumwood", 165, 127, 99},  // own
    {"mica", 0, 0, 0},  // own
    {"midnightblue", 47, 47, 79},  // own
    {"midnightblue1", 25, 25, 112},  // own
    {"mintcream", 245, 255, 250},
    {"mistyrose", 255, 228, 225},
    {"mistyrose1", 255, 228, 225},
    {"mistyrose2", 238, 213, 210},
    {"mistyrose3", 205, 183, 181},
    {"mistyrose4", 139, 125, 123},
    {"moccasin", 255, 228, 181},
    {"navajowhite", 255, 222, 173},
    {"navajowhite1", 255, 222, 173},
    {"navajowhite2", 238, 207, 161},
    {"navajowhite3", 205, 179, 139},
    {"navajowhite4", 139, 121, 94},
    {"navy", 35, 35, 142},  // own
    {"navy2", 0, 0, 128},  // own
    {"navyblue", 35, 35, 142},  // own
    {"navyblue1", 0, 0, 128},  // own
    {"neonblue", 76, 76, 255},  // own
    {"neonpink", 255, 109, 198},  // own
    {"newmidnightblue", 0, 0, 155},  // own
    {"newtan", 234, 198, 158},  // own
    {"oldgold", 206, 181, 58},  // own
    {"oldlace", 253, 245, 230},
    {"olivedrab", 107, 142, 35},
    {"olivedrab1", 192, 255, 62},
    {"olivedrab2", 179, 238, 58},
    {"olivedrab3", 154, 205, 50},
    {"olivedrab4", 105, 139, 34},
    {"orange", 204, 49, 49},  // own
    {"orange1", 255, 165, 0},
    {"orange2", 255, 127, 0},  // own
    {"orange21", 237, 153, 0},  // own
    {"orange3", 255, 164, 0},  // own
    {"orange31", 204, 133, 0},  // own
    {"orange4", 139, 90, 0},
    {"orangered", 255, 0, 126},  // own
    {"orangered1", 255, 69, 0},
    {"orangered2", 238, 64, 0},
    {"orangered3", 205, 55, 0},
    {"orangered4", 139, 37, 0},
    {"orchid", 219, 112, 219},  // own
    {"orchid1", 217, 112, 214},  // own
    {"orchid11", 255, 130, 250},  // own
    {"orchid2", 238, 122, 233},
    {"orchid3", 205, 105, 201},
    {"orchid4", 139, 71, 137},
    {"palegoldenrod", 238, 232, 170},
    {"palegreen", 142, 188, 142},  // own
    {"palegreen1", 152, 250, 152},  // own
    {"palegreen11", 153, 255, 153},  // own
    {"palegreen2", 144, 238, 144},
    {"palegreen3", 124, 205, 124},
    {"palegreen4", 84, 139, 84},
    {"paleturquoise", 175, 238, 238},
    {"paleturquoise1", 187, 255, 255},
    {"paleturquoise2", 174, 238, 238},
    {"paleturquoise3", 150, 205, 205},
    {"paleturquoise4", 102, 139, 139},
    {"paleviolet", 219, 112, 146},  // own
    {"palevioletred", 219, 112, 147},
    {"palevioletred1", 255, 130, 171},
    {"palevioletred2", 238, 121, 159},
    {"palevioletred3", 205, 104, 137},
    {"palevioletred4", 139, 71, 93},
    {"papayawhip", 255, 239, 213},
    {"peachpuff", 255, 218, 185},
    {"peachpuff1", 255, 218, 185},
    {"peachpuff2", 238, 203, 173},
    {"peachpuff3", 205, 175, 149},
    {"peachpuff4", 139, 119, 101},
    {"peru", 205, 133, 63},
    {"pink", 188, 142, 142},  // own
    {"pink1", 255, 192, 203},  // own
    {"pink11", 255, 181, 197},  // own
    {"pink2", 238, 169, 184},
    {"pink3", 205, 145, 158},
    {"pink4", 139, 99, 108},
    {"plum", 233, 172, 233},  // own
    {"plum1", 221, 159, 221},  // own
    {"plum11", 255, 186, 255},  // own
    {"plum2", 238, 174, 238},
    {"plum3", 205, 150, 205},
    {"plum4", 139, 102, 139},
    {"powderblue", 176, 224, 230},
    {"pumpkin", 253, 121, 11},  // own
    {"purple", 160, 32, 240},
    {"purple1", 155, 48, 255},
    {"purple2", 145, 44, 238},
    {"purple3", 125, 38, 205},
    {"purple4", 85, 26, 139},
    {"quartz", 216, 216, 242},  // own
    {"red", 255, 0, 0},
    {"red1", 255, 0, 0},
    {"red2", 238, 0, 0},
    {"red3", 205, 0, 0},
    {"red4", 139, 0, 0},
    {"richblue", 89, 89, 170},  // own
    {"rosybrown", 188, 143, 143},
    {"rosybrown1", 255, 193, 193},
    {"rosybrown2", 238, 180, 180},
    {"rosybrown3", 205, 155, 155},
    {"rosybrown4", 139, 105, 105},
    {"royalblue", 65, 105, 225},
    {"royalblue1", 72, 118, 255},
    {"royalblue2", 67, 110, 238},
    {"royalblue3", 58, 95, 205},
    {"royalblue4", 39, 64, 139},
    {"saddlebrown", 139, 69, 19},
    {"salmon", 110, 66, 66},  // own
    {"salmon1", 250, 128, 113},  // own
    {"salmon11", 255, 139, 104},  // own
    {"salmon2", 238, 130, 98},
    {"salmon3", 205, 112, 84},
    {"salmon4", 139, 76, 57},
    {"sandybrown", 244, 164, 96},
    {"scarlet", 140, 22, 22},  // own
    {"seagreen", 35, 142, 107},  // own
    {"seagreen1", 46, 139, 86},  // own
    {"seagreen11", 84, 255, 159},  // own
    {"seagreen2", 78, 238, 148},
    {"seagreen3", 67, 205, 128},
    {"seagreen4", 46, 139, 87},
    {"seashell", 255, 245, 238},
    {"seashell1", 255, 245, 238},
    {"seashell2", 238, 229, 222},
    {"seashell3", 205, 197, 191},
    {"seashell4", 139, 134, 130},
    {"semisweetchoc", 107, 66, 38},  // own
    {"sienna", 142, 107, 35},  // own
    {"sienna1", 159, 82, 44},  // own
    {"sienna11", 255, 130, 70},  // own
    {"sienna2", 238, 121, 66},
    {"sienna3", 205, 104, 57},
    {"sienna4", 139, 71, 38},
    {"silver", 153, 153, 178},  // own
    {"silver1", 229, 232, 249},  // own
    {"skyblue", 49, 153, 204},  // own
    {"skyblue1", 135, 206, 235},  // own
    {"skyblue11", 135, 206, 255},  // own
    {"skyblue2", 126, 192, 238},
    {"skyblue3", 108, 166, 205},
    {"skyblue4", 74, 112, 139},
    {"slateblue", 0, 126, 255},  // own
    {"slateblue1", 106, 90, 204},  // own
    {"slateblue11", 130, 110, 255},  // own
    {"slateblue2", 122, 103, 238},
    {"slateblue3", 105, 89, 205},
    {"slateblue4", 71, 60, 139},
    {"slategray", 112, 128, 144},
    {"slategray1", 198, 226, 255},
    {"slategray2", 185, 211, 238},
    {"slategray3", 159, 182, 205},
    {"slategray4", 108, 123, 139},
    {"slategrey", 112, 128, 144},
    {"snow", 255, 250, 250},
    {"snow1", 255, 250, 250},
    {"snow2", 238, 233, 233},
    {"snow3", 205, 201, 201},
    {"snow4", 139, 137, 137},
    {"spicypink", 255, 28, 173},  // own
    {"springgreen", 0, 255, 127},
    {"springgreen1", 0, 255, 127},
    {"springgreen2", 0, 238, 118},
    {"springgreen3", 0, 205, 102},
    {"springgreen4", 0, 139, 69},
    {"steelblue", 35, 107, 142},  // own
    {"steelblue1", 70, 130, 179},  // own
    {"steelblue11", 99, 184, 255},  // own
    {"steelblue2", 92, 172, 238},
    {"steelblue3", 79, 148, 205},
    {"steelblue4", 54, 100, 139},
    {"summersky", 56, 175, 221},  // own
    {"tan", 219, 147, 112},  // own
    {"tan1", 210, 179, 139},  // own
    {"tan11", 255, 164, 79},  // own
    {"tan2", 238, 154, 73},
    {"tan3", 205, 133, 63},
    {"tan4", 139, 90, 43},
    {"thistle", 216, 191, 216},
    {"thistle1", 215, 190, 215},  // own
    {"thistle11", 255, 224, 255},  // own
    {"thistle2", 238, 210, 238},
    {"thistle3", 205, 181, 205},
    {"thistle4", 139, 123, 139},
    {"tomato", 255, 99, 71},
    {"tomato1", 255, 99, 71},
    {"tomato2", 238, 92, 66},
    {"tomato3", 205, 79, 57},
    {"tomato4", 139, 54, 38},
    {"turquoise", 172, 233, 233},  // own
    {"turquoise1", 64, 223, 208},  // own
    {"turquoise11", 0, 244, 255},  // own
    {"turquoise2", 0, 229, 238},
    {"turquoise3", 0, 197, 205},
    {"turquoise4", 0, 134, 139},
    {"verydarkbrown", 89, 40, 35},  // own
    {"verylightgray", 204, 204, 204},  // own
    {"verylightgrey", 204, 204, 204},  // own
    {"violet", 79, 47, 79},  // own
    {"violet3", 237, 130, 237},  // own
    {"violetred", 204, 49, 153},  // own
    {"violetred1", 208, 31, 144},  // own
    {"violetred11", 255, 62, 150},  // own
    {"violetred2", 238, 58, 140},
    {"violetred3", 205, 50, 120},
    {"violetred4", 139, 34, 82},
    {"wheat", 216, 216, 191},  // own
    {"wheat1", 244, 221, 179},  // own
    {"wheat11", 255, 230, 186},  // own
    {"wheat2", 238, 216, 174},
    {"wheat3", 205, 186, 150},
    {"wheat4", 139, 126, 102},
    {"white", 255, 255, 255},
    {"whitesmoke", 245, 245, 245},
    {"yellow", 255, 255, 0},
    {"yellow1", 255, 255, 0},
    {"yellow2", 238, 238, 0},
    {"yellow3", 205, 205, 0},
    {"yellow4", 139, 139, 0},
    {"yellowgreen", 154, 205, 50},
    {"yellowgreen1", 153, 204, 50},  // own
};

}  // namespace brennic
