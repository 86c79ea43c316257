// The shared pieces of the widget kinds: the orientation vocabulary, option
// numbers, the standard widget command and the kinds' keyword tables.
#include "widgets/widgetkind.h"

#include <cstdlib>
#include <map>
#include <memory>

namespace brennic {

namespace {

enum { ORIENTATION_VERTICAL, ORIENTATION_HORIZONTAL };

const CommandEntry standard_widget_commands[] = {configure_row, cget_row};

}  // namespace

int GetOrientation(const char* text) {
    return FindOption(text ? text : "", orientations) == ORIENTATION_HORIZONTAL ? 1 : 0;
}

const char* GetOrientationName(int type) {
    return orientations[type ? ORIENTATION_HORIZONTAL : ORIENTATION_VERTICAL];
}

double NumberValue(const char* text) { return text ? strtod(text, nullptr) : 0.0; }

int StandardWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, standard_widget_commands,
                                 TableSize(standard_widget_commands));
}

KeywordTable KindOptionNames(const void* rows, void (*collect)(const void* rows, std::vector<const char*>& names)) {
    // One table per row table, for the life of the process: the option
    // indexes keep pointers to it.
    static std::map<const void*, std::unique_ptr<std::vector<const char*>>> tables;
    auto found = tables.find(rows);
    if (found != tables.end()) return found->second->data();
    auto names = std::make_unique<std::vector<const char*>>();
    collect(rows, *names);
    names->push_back("");
    KeywordTable table = names->data();
    tables.emplace(rows, std::move(names));
    return table;
}

}  // namespace brennic
