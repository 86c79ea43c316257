// The schemes that only rearrange FLTK's own drawing: Normal (FLTK's
// standard look with a settable frame border width), Modern and Plastic
// (the plastic boxes and a flat box washed towards white).
#pragma once

#include "core/dstrings.h"
#include "events/scheme.h"

namespace brennic {

// Option "bd,borderwidth" (initially "2"): sets the frame border width of
// the up and down boxes.
class NormalScheme : public ColorScheme {
public:
    explicit NormalScheme(const char* name = "Normal");
    int Set(const char* name, const char* value) override;
    const char* Get(const char* name) override;

private:
    OptionString borderWidth_;
};

// Options "borderwidth,bd" ("2"), "primary,p" (the background text, which it
// also replaces) and "secondary,s,color" ("white"); they are stored and
// change no drawing. The constructor installs the plastic boxes and the
// washed flat box: the box colour averaged with white, the colour weighing
// COLOR_AVERAGE (0..1, read at every draw; 0.25 when it is not set).
class PlasticLikeScheme : public ColorScheme {
public:
    int Set(const char* name, const char* value) override;
    const char* Get(const char* name) override;
    int GetBorderWidth() const;
    Fl_Color GetPrimaryColor() const;
    Fl_Color GetSecondaryColor() const;

protected:
    explicit PlasticLikeScheme(const char* name);

private:
    OptionString borderWidth_;
    OptionString primary_;
    OptionString secondary_;
};

class ModernScheme : public PlasticLikeScheme {
public:
    ModernScheme() : PlasticLikeScheme("Modern") {}
};

class PlasticScheme : public PlasticLikeScheme {
public:
    PlasticScheme() : PlasticLikeScheme("Plastic") {}
};

// The weight of the box colour in the washed flat box.
float ColorAverageWeight();

}  // namespace brennic
