// The configuration record of a widget: every generic option value as texts
// and numbers, held whether or not the FLTK widget exists yet. It is the
// first base of WidgetBase; values are stored here first and pushed to the
// FLTK widget afterwards.
#pragma once
#include "core/command.h"
#include "core/dstrings.h"

#include <string>

namespace brennic {

// Bits of WidgetConfiguration::updateFlags: what a configure call changed.
enum UpdateFlag {
    UPDATE_POSITION = 1,
    UPDATE_SIZE = 2,
    UPDATE_ALIGNMENT = 4,
    UPDATE_LABEL = 8
};

class WidgetConfiguration {
public:
    WidgetConfiguration();
    WidgetConfiguration(const WidgetConfiguration&) = delete;
    WidgetConfiguration& operator=(const WidgetConfiguration&) = delete;
    // Sets the defaults; texts that name the widget, its scripts and
    // variables are left as they are.
    virtual void Init();
    virtual ~WidgetConfiguration();

    const char* GetName() const { return path; }
    const char* GetLabel() const { return label; }
    const char* GetCommand() const { return command; }
    const char* GetImage() const { return image; }
    const char* GetClass() const { return classList; }
    const char* GetData() const { return data; }
    const char* GetVariable() const { return variable; }
    const char* GetVariableCommand() const { return variableCommand; }
    const char* GetStateVariable() const { return stateVariable; }
    const char* GetStateVariableCommand() const { return stateVariableCommand; }
    int NoComplain() const { return noComplain; }
    void SetNoComplain(int flag) { noComplain = flag; }

    // Formats the label printf-style. A label taken from a script or a path
    // is stored with SetLabel("%s", text).
    void SetLabel(const char* format, ...) BRENNIC_PRINTF(2, 3);
    // Geometry is stored only; nothing reaches the FLTK widget.
    void SetPosition(int x, int y);
    void SetExtent(int w, int h);
    void SetGeometry(int x, int y, int w, int h);

    // The raw tooltip; GetToolTip gives it after word substitution.
    void SetToolTip(const char* text);
    const char* GetRawToolTip() const { return toolTip; }
    const char* GetToolTip();

    // The path, compared exactly.
    bool operator==(const char* text) const;

    // The fields, in the order of the record. Widget code reads and writes
    // them directly, as the standard options do.
    OptionString path;
    OptionString label;
    OptionString command;
    OptionString image;
    OptionString classList;
    OptionString data;
    OptionString variable;
    OptionString variableCommand;
    OptionString stateVariable;
    OptionString stateVariableCommand;
    OptionString toolTip;
    OptionString expandedToolTip;
    OptionString state;
    OptionString cursorShape;
    OptionString cursorForeground;
    OptionString cursorBackground;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int borderWidth = 0;
    int relief = 0;
    int foreground = 0;
    int background = 0;
    int selectionColor = 0;
    int highlightColor = 0;
    int highlightBackground = 0;
    int font = 0;
    int fontSize = 0;
    int fontStyle = 0;
    int alignment = 0;
    int underline = 0;
    int highlightThickness = 0;
    int wrapLength = 0;
    int padX = 0;
    int padY = 0;
    OptionString resizable;
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    int shrinkWrap = 0;
    int noComplain = 0;
    int updateFlags = 0;
    int keepAspect = 0;
    int scaleImage = 0;
    int transpose = 0;
    int imageOrder = 0;
    // A visible setting given before the FLTK widget exists (-1: none),
    // applied when it is made.
    int pendingVisible = -1;
};

// The tooltip of a widget after word substitution: a word beginning with
// "%" becomes, by its second character (any case), the path (w), the data
// (d), the label (l), the state variable's name (s), the value variable's
// name (v), or for any other character the word without its "%"; the rest
// of such a word is dropped. A text without "%" is returned unchanged.
std::string ExpandToolTip(const char* raw, const char* path, const char* data, const char* label,
                          const char* stateVariable, const char* variable);

}  // namespace brennic
