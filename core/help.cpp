// The Help command: listings of the names the package understands (fonts,
// reliefs, colours, key symbols, cursors, events, commands, ...).
#include "core/commands.h"
#include "core/keysym.h"
#include "core/keywords.h"
#include "core/message.h"
#include "events/event.h"
#include "events/values.h"
#include "lists/features.h"

namespace brennic {

namespace {

using Listing = void (*)(Tcl_Interp*);

// The rows of the topics table (help_options) that need a word here.
enum { TOPIC_EVENTS = 9, TOPIC_COUNT = 16 };

void ListCommandNames(Tcl_Interp* interp) { ListFltkCommands(interp); }
void ListEventNames(Tcl_Interp* interp) { ListEvents(interp); }

}  // namespace

int HelpCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return ListOptions(interp, argv[0], TABLE_HELP_OPTIONS);
    // The listing of every topic row, in order.
    const Listing listings[] = {
        ListFontNames,     ListFontStyles,     ListReliefs,       ListAlignments, ListColors,
        ListKeySymbols,    ListBooleanValues,  ListFontOptions,   ListCursors,    ListEventNames,
        ListLanguageNames, ListWindowsColors,  ListMenuEntryFlags, ListLineStyles,
        ListCommandNames,  ListFeatures,
    };
    static_assert(TableSize(listings) == TOPIC_COUNT, "one listing per topic");
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        int topic = FindOption(word + 1, TABLE_HELP_OPTIONS);
        if (topic < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
        // The events listing replaces the result; every other one appends.
        if (topic == TOPIC_EVENTS) Tcl_ResetResult(interp);
        listings[topic](interp);
    }
    return TCL_OK;
}

}  // namespace brennic
