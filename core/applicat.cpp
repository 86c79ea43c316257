// The Application and Defaults commands and the process-wide settings they
// keep. Both commands dispatch their subcommands through a two-row table;
// only Application's configure row is refused in safe mode.
#include "core/applicat.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "core/command.h"
#include "core/dstrings.h"
#include "core/keywords.h"
#include "core/message.h"

namespace brennic {

namespace {

// The Application settings, by the row of their name in application_options.
enum ApplicationSetting {
    APP_NAME,
    APP_VERSION,
    APP_COPYRIGHT,
    APP_COMMENT,
    APP_DATA,
    APP_SEPARATOR,
    APP_COMPATIBILITY,
    APP_LANGUAGE,
    APP_COUNT
};

// Shared by every interpreter of the process, from library load to unload.
OptionString applicationSettings[APP_COUNT] = {
    OptionString("Molvane"),
    OptionString("1.0"),
    OptionString("Copyright (c) 2026 the brennic developers"),
    OptionString(""),
    OptionString(""),
    OptionString("."),
    OptionString("false"),
    OptionString("english"),
};

// The Defaults options and their values, row by row.
enum DefaultValue { DEFAULT_HEIGHT, DEFAULT_WIDTH, DEFAULT_X, DEFAULT_Y, DEFAULT_FONTSIZE, DEFAULT_COUNT };

const char* const default_values[] = {"height,h", "width,w", "x", "y", "fontsize,fs", ""};

int defaultValues[DEFAULT_COUNT] = {20, 100, 10, 10, 12};

// A decimal integer at the start of the text (after blanks, with an optional
// sign); 0 when there is none. Values beyond the range of int are clamped.
int ReadInteger(const char* text) {
    long value = strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int ApplicationConfigure(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ListOptions(interp, argv[0], TABLE_APPLICATION_OPTIONS);
    for (int i = 2; i < argc; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[0], word);
        int index = FindOption(word + 1, TABLE_APPLICATION_OPTIONS);
        if (index < 0 || index >= APP_COUNT) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
        const char* value = argv[i + 1];
        if (index == APP_LANGUAGE && !IsLanguageSupported(value))
            return ErrorMessage(interp, MSG_LANGUAGE_NOT_SUPPORTED, argv[0], value);
        applicationSettings[index] = value;
    }
    return TCL_OK;
}

int ApplicationCget(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ListOptions(interp, argv[0], TABLE_APPLICATION_OPTIONS);
    // One blank between successive values, empty ones included, so that
    // every value keeps its place.
    DynamicString text;
    for (int i = 2; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        if (i > 2) text += " ";
        text += GetApplicationString(word + 1);
    }
    return text.SetResult(interp);
}

const CommandEntry application_functions[] = {
    {"configure,set,write:inscrire", ApplicationConfigure, 0},
    {"cget,get,read:lire", ApplicationCget, 1},
};

// The row of a Defaults option word ("-w"), or a failure in the result.
int FindDefault(Tcl_Interp* interp, const char* command, const char* word, int& index) {
    if (word[0] != '-') return Error(interp, "%s : Invalid command format at %s!", command, word);
    index = FindOption(word + 1, default_values);
    if (index < 0 || index >= DEFAULT_COUNT) return Error(interp, "%s : Option %s is not supported!", command, word);
    return TCL_OK;
}

int DefaultsConfigure(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return ListOptions(interp, argv[0], default_values);
    for (int i = 2; i < argc; i += 2) {
        const char* word = argv[i];
        if (i + 1 >= argc) return Error(interp, "%s : Option %s requires a value!", argv[0], word);
        int index = 0;
        if (FindDefault(interp, argv[0], word, index) != TCL_OK) return TCL_ERROR;
        defaultValues[index] = ReadInteger(argv[i + 1]);
    }
    return TCL_OK;
}

int DefaultsCget(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ListOptions(interp, argv[0], default_values);
    DynamicString text;
    for (int i = 2; i < argc; ++i) {
        int index = 0;
        if (FindDefault(interp, argv[0], argv[i], index) != TCL_OK) return TCL_ERROR;
        text += defaultValues[index];
        text += " ";
    }
    return text.SetResult(interp);
}

const CommandEntry defaults_functions[] = {
    {"configure,set,write:inscrire", DefaultsConfigure, 1},
    {"cget,get,read:lire", DefaultsCget, 1},
};

}  // namespace

int ApplicationCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchSubcommand(application_functions, TableSize(application_functions), clientData, interp, argc,
                              argv);
}

const char* GetApplicationString(const char* name) {
    if (!name) return "Unknown";
    int index = FindOption(name, TABLE_APPLICATION_OPTIONS);
    if (index < 0 || index >= APP_COUNT) return "Unknown";
    return applicationSettings[index];
}

int DefaultsCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchSubcommand(defaults_functions, TableSize(defaults_functions), clientData, interp, argc, argv);
}

void GetDefaultWidgetValues(int& x, int& y, int& width, int& height) {
    x = defaultValues[DEFAULT_X];
    y = defaultValues[DEFAULT_Y];
    width = defaultValues[DEFAULT_WIDTH];
    height = defaultValues[DEFAULT_HEIGHT];
}

int GetDefaultFontSize() { return defaultValues[DEFAULT_FONTSIZE]; }

const char* GetDefaultValue(const char* name) {
    static std::string text;
    int index = name ? FindOption(name, default_values) : -1;
    text = (index >= 0 && index < DEFAULT_COUNT) ? std::to_string(defaultValues[index]) : std::string();
    return text.c_str();
}

}  // namespace brennic
