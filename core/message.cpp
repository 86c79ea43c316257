// The message tables of every supported language, the language table and
// the version record of the message library.
#include "core/message.h"

#include <cstring>

#include "core/applicat.h"
#include "core/command.h"
#include "core/dstrings.h"

namespace brennic {

namespace {

// One message text under its number. The lookups below take row n of a table for message n, so a
// row's position has to equal its id: a row inserted in the middle would shift every later
// message, and a new one belongs just before the closing row. Both languages follow the same
// numbering.
struct MessageRecord {
    int id;
    const char* text;
};

// Messages that name a command or widget take its name as their first "%s"
// and the offending word as the second.
const MessageRecord english_messages[] = {
    {0, "%s: Insufficient arguments for the %s function!"},
    {1, "Arguments..."},
    {2, "%s: Button %s is not supported!"},
    {3, "%s: Button state %s not supported!"},
    {4, "Command %s is not supported!"},
    {5, "%s: Invalid command format at %s!"},
    {6, "%s: Keyboard state %s is not supported!"},
    {7, "Can't find menu type %s"},
    {8, "%s: Option %s is not supported!"},
    {9, "%s: Error in specification of option %s!"},
    {10, "%s: A top level widget name must not begin with a period!"},
    {11, "%s: Priority value %s is not supported!"},
    {12, "Relief name \"%s\" is not known!"},
    {13, "%s: Return code %s is not supported!"},
    {14, "%s: Window %s does not exist!"},
    {15, "%s: Unable to read variable %s!"},
    {16, "%s: Unable to set variable %s!"},
    {17, "%s: Command %s already exists!"},
    {18, "%s: Failed to construct window %s!"},
    {19, "default"},
    {20, "%s: Unable to open file %s for output!"},
    {21, "false"},
    {22, "%s: File %s not found!"},
    {23, "%s: Valid functions include : "},
    {24, "%s: Function required (configure or cget)!"},
    {25, "inactive"},
    {26, "%s: State %s is not supported!"},
    {27, "invisible"},
    {28, "%s Item %s does not exist!"},
    {29, "%s An item name is required for the %s function!"},
    {30, "%s: Language %s is not currently supported!"},
    {31, "%s: Need an option pattern and a value to add an option!"},
    {32, "%s: Function %s requires at least a pattern and a name!"},
    {33, "%s: Window %s is not a top level window!"},
    {34, "%s: A class name must be specified!"},
    {35, "%s: No event name specified!"},
    {36, "%s: No file name specified for %s function!"},
    {37, "%s: A group name must be specified!"},
    {38, "%s: Can't load %s!"},
    {39, "%s: Can't find a stubs enabled version of %s!"},
    {40, "%s: No widget or class specified for the command!"},
    {41, "%s: Valid options include : "},
    {42, "%s: Option %s requires a value!"},
    {43, "%s: No window path specified!"},
    {44, "%s: No window specified for function %s"},
    {45, "%s: Can't provide the package"},
    {46, "Command %s is not available in safe interps!"},
    {47, "%s: Available schemes are "},
    {48, "%s: Command script returned an error : %s"},
    {49, "selection"},
    {50, "Error in evaluating script for trace variable %s, trace aborted!"},
    {51, "No script found for trace on variable %s, trace aborted!"},
    {52, "true"},
    {53, "unknown justification"},
    {54, "unknown cursor"},
    {55, "unknown font"},
    {56, "unknown font style"},
    {57, "unknown relief"},
    {58, "%s: Widget %s already exists!"},
    {-1, nullptr},
};

// The same messages in the same order; UTF-8.
const MessageRecord french_messages[] = {
    {0, "%s: Parametre(s) manquante(s) pour le %s command!"},
    {1, "Arguments..."},
    {2, "%s: Le button %s n'est pas implanté!"},
    {3, "%s: l'étât du button %s n'est pas implantée!"},
    {4, "La commande %s n'existe pas!"},
    {5, "%s: Format du commande en erreur a %s!"},
    {6, "%s: l'étât du clavier %s n'est pas implantée!"},
    {7, "Genre du menu %s est inconnu!"},
    {8, "%s: Paramêtre %s n'existe pas!"},
    {9, "%s: Le format de l'option %s est en erreur!"},
    {10, "%s: Le nom d'une fenêtre principale ne peut pas debuter avec une periode!"},
    {11, "%s: La priotité %s n'est pas valide!"},
    {12, "La relief \"%s\" est inconnue!"},
    {13, "%s: L'indice de sortie %s n'est pas valide!"},
    {14, "%s: La fenêtre %s n'existe pas!"},
    {15, "%s: Peut pas lire la variable %s!"},
    {16, "%s: Peut pas écrire la variable %s!"},
    {17, "%s: La commande %s existe déja!"},
    {18, "%s: La création de la fenêtre %s n'a pas réussi!"},
    {19, "default"},
    {20, "%s: On peut pas ouvrir le fichier %s pour écrire!"},
    {21, "faux"},
    {22, "%s: Le fichier %s n'existe pas!"},
    {23, "%s: Le jeu des fonctions est : "},
    {24, "%s: Il faut indiquer la fonction demandée (inscrire ou lire)!"},
    {25, "inactive"},
    {26, "%s: L'étât %s est inconnue!"},
    {27, "invisible"},
    {28, "%s: L'item %s n'existe pas!"},
    {29, "%s: Nom d'une item est necessaire pour le %s command!"},
    {30, "%s: La langue %s n'est pas disponible!"},
    {31, "%s: Il faut une clé et une valeur pour ajouter une option!"},
    {32, "%s: La function %s demande au moins une clé et une nom!"},
    {33, "%s: La fenêtre %s n'est pas une fenêtre principale!"},
    {34, "%s: Nom d'une classe manquant!"},
    {35, "%s: Le nom de l`évènement est manquante!"},
    {36, "%s: Il faut specifier le nom du fichier pour la fonction %s!"},
    {37, "%s: Nom du groupe manquant!"},
    {38, "%s: %s n'est pas disponible sur votre ordinateur!"},
    {39, "%s: L'édition du %s n'est pas adaptée aux normes \"stubs\"!"},
    {40, "%s: Il faut ou un nom de fenêtre ou un nom de classe!"},
    {41, "%s: Le jeu des options est : "},
    {42, "%s: Valeur manquante pour paramêtre %s!"},
    {43, "%s: Nom de la fenêtre est manquant mais il est necessaire!"},
    {44, "%s: Nom de la fenêtre pour la fonction %s est manquante mais necessaire!"},
    {45, "%s: Peut pas partir l'extension!"},
    {46, "La commande %s est interdite dans les interpreteurs securitaires!"},
    {47, "%s: Les schèmes disponible sont "},
    {48, "%s: Script erreur : %s"},
    {49, "choix"},
    {50, "Script de surveillance pour variable %s a échoué, la surveillance est terminée!"},
    {51, "Script de surveillance pour variable %s est manquante, la surveilance est terminée!"},
    {52, "vrais"},
    {53, "alignement inconnue"},
    {54, "cursor inconnu"},
    {55, "font inconnu"},
    {56, "style inconnu"},
    {57, "relief inconnue"},
    {58, "%s: La fenêtre %s  existe déja!"},
    {-1, nullptr},
};

// MSG_COUNT is 59 and the row with id -1 closes the table, so 60 rows are expected. The check
// stops the build when a message is added to the enum but not here, or the reverse. It counts rows
// only, so two swapped rows would still compile.
static_assert(sizeof english_messages / sizeof english_messages[0] == MSG_COUNT + 1, "english table size");
static_assert(sizeof french_messages / sizeof french_messages[0] == MSG_COUNT + 1, "french table size");

// The supported languages, in the order of their tables.
const char* const language_names[] = {"english", "french"};
// Parallel to language_names: the index found for a name there picks the table here, so 1 is
// "french" in the one and french_messages in the other. A new language needs an entry at the same
// position in both.
const MessageRecord* const message_tables[] = {english_messages, french_messages};
// Taken from the names, so the search in GetLanguageIndex covers a new language without further
// change.
constexpr int language_count = sizeof language_names / sizeof language_names[0];

// One key and its value in the version record; both are constant texts that callers may keep but
// not free.
struct VersionItem {
    const char* key;
    const char* value;
};

// Searched from the top by GetVersionInformation. The loop there takes its length from the array,
// so no closing row is needed and the order matters only if a key appears twice, when the first
// one wins.
const VersionItem version_record[] = {
    {"name", "Default Sting Library for the Toolkit extension"},
    {"version", "1.00"},
    {"author", "the brennic developers"},
    {"copyright", "Copyright (c) 2026 the brennic developers"},
    {"comment", "Supports english and french languages"},
    {"target", "Fltk 0.1"},
    {"date", "Thu Nov 20 08:59:52 AM EST 2008"},
};

// Asks for the setting on each call, which is how a language change takes effect with the very
// next message.
const char* CurrentLanguage() { return GetApplicationString("language"); }


}  // namespace

// Walks the table in order and gives the first name that matches; the position is also the index
// into message_tables.
int GetLanguageIndex(const char* name) {
    // No name counts as an unsupported language, and is sorted out before the comparison gets to
    // see it.
    if (!name) return -1;
    for (int i = 0; i < language_count; ++i)
        if (AliasMatches(language_names[i], name, false)) return i;
    return -1;
}

// Valid language indexes run from 0 to one less than this, so 0 and 1 with two languages.
int GetLanguageCount() { return language_count; }

int IsLanguageSupported(const char* name) { return GetLanguageIndex(name) >= 0; }

namespace {

// The index of the current language. Every message and every listing asks
// for it, so the last answer is kept with the setting's text it came from
// and looked up again only when that text changes.
int CurrentLanguageIndex() {
    // The three statics form one cached answer and have to change together. The index stays valid
    // as long as the setting's text does, because the language table is constant.
    static std::string setting;
    static int index = -1;
    // Forces the lookup on the first call. Until then the empty setting and the -1 are mere
    // starting values, not the answer for any language.
    static bool known = false;
    const char* language = CurrentLanguage();
    // Compares the characters with a copy of the earlier text, not the pointers, so new text
    // written into the same buffer is noticed too.
    if (!known || setting != language) {
        setting = language;
        // An unsupported language is remembered as -1 like any other answer, so it is not searched
        // for again on every message.
        index = GetLanguageIndex(language);
        known = true;
    }
    return index;
}

}  // namespace

// Falls back to 0, the first language, where the message lookups report "unknown language"
// instead. The result can therefore be used as an index unchecked, but 0 does not tell English
// from an unsupported name; IsLanguageSupported does.
int ApplicationLanguageOffset(const char* name) {
    int index = name ? GetLanguageIndex(name) : CurrentLanguageIndex();
    return index < 0 ? 0 : index;
}

// The language is checked before the id, so when both are wrong the answer is "unknown language".
// Every result is a constant text that the caller must not free.
const char* GetMessageForLanguage(const char* language, int id) {
    int index = GetLanguageIndex(language);
    if (index < 0) return "unknown language";
    // Keeps the closing row, at index 59, out of reach: its text is null and callers expect a
    // readable text.
    if (id < 0 || id >= MSG_COUNT) return "unknown message";
    return message_tables[index][id].text;
}

const char* GetAppMessage(int id) {
    int index = CurrentLanguageIndex();
    if (index < 0) return "unknown language";
    if (id < 0 || id >= MSG_COUNT) return "unknown message";
    return message_tables[index][id].text;
}

// Copies the message character by character and puts in the arguments on the way. Message 14 with
// ".a" and ".b" turns "%s: Window %s does not exist!" into ".a: Window .b does not exist!". An
// argument goes straight to the output, so a "%s" inside it stays as it is.
std::string FormatMessage(int id, const char* first, const char* second) {
    const char* args[2] = {first ? first : "", second ? second : ""};
    int next = 0;
    std::string text;
    // A bad id or language needs no special case: the lookup then gives its "unknown" text, which
    // is copied like a message.
    for (const char* p = GetAppMessage(id); *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            // A third or later "%s" has no argument left and becomes empty instead of reading past
            // args.
            text += next < 2 ? args[next] : "";
            ++next;
            // Steps over the second character of the pair; the loop's own increment takes care of
            // the first.
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            text += '%';
            ++p;
        } else {
            // A percent sign before any other character, or at the very end, is copied as it
            // stands. Looking at p[1] there reads at most the terminating zero.
            text += *p;
        }
    }
    return text;
}

// Names go out in table order, so their places in the listing agree with the language indexes.
void ListLanguageNames(Tcl_Interp* interp) {
    DynamicString text;
    for (const char* name : language_names) text.AddString(name);
    text.AppendResult(interp);
}

// Keys are compared exactly, unlike language names: "version" is found, "Version" is not.
const char* GetVersionInformation(const char* key) {
    if (key)
        for (const VersionItem& item : version_record)
            if (strcmp(key, item.key) == 0) return item.value;
    // Reached both when no key matches and when none was given; strcmp must not be handed a null
    // key.
    return "unknown version item";
}

}  // namespace brennic
