// The numbered keyword tables and the boolean names, the lookups over them,
// display names in the current language, and the option and function
// listings.
#include "core/keywords.h"

#include <cstring>

#include "core/command.h"
#include "core/containers.h"
#include "core/dstrings.h"
#include "core/optionproto.h"
#include "core/message.h"

namespace brennic {

// 0: alignment words, each one FLTK alignment bit.
const char* const alignment_names[] = {
    "centered,center:centre",
    "top,north,n:haut,nord",
    "bottom,south,s:fond,sud",
    "left,west,w:gauche,ouest,o",
    "right,east,e:droite,est",
    "inside,i:interior",
    "cliped,clip,y:borne",
    "wrapped,wrap,x:retranche",
    "",
};

// 1: anchors of the anchor option.
const char* const anchor_names[] = {
    "n,north:nord",
    "ne,northeast:nordest",
    "e,east:est",
    "se,southeast:sudest",
    "s,south:sud",
    "sw,southwest:so,sudouest",
    "w,west:ouest",
    "nw,northwest:no,nordouest",
    "",
};

// 2: the Application settings.
const char* const application_options[] = {
    "name:nom",
    "version:edition,édition",
    "copyright",
    "comment:commentaire",
    "data:donnees,données",
    "separator:separation",
    "compatibility:compatibilite,compatibilité",
    "language,lang:langue",
    "",
};

// 3: mouse buttons of Signal.
const char* const button_names[] = {
    "left:gauche",
    "middle:centre",
    "right:droite",
    "",
};

// 4: options of the button family.
const char* const button_options[] = {
    "type:genre",
    "value:valeur",
    "on,onvalue:allume,allumé",
    "off,offvalue:ferme",
    "shortcut:rescouse",
    "downrelief:basrelief",
    "group:groupe",
    "readonly,ro:passive",
    "",
};

// 5: mouse button states of Signal.
const char* const button_states[] = {
    "up,release:debout,libre,décroché",
    "down,press:bas,appuye,acroché",
    "",
};

// 6: button types.
const char* const button_types[] = {
    "invariant,constant:fixe",
    "toggle,boolean,logical:logique",
    "radio,group:rond,groupe",
    "",
};

// 7: options of CheckEvents.
const char* const check_options[] = {
    "active:vif",
    "delay,rate,recall:rappel,taux",
    "",
};

// 8: colour scheme names.
const char* const color_scheme_names[] = {
    "default",
    "",
};

// 9: cursor names.
const char* const cursor_names[] = {
    "default",
    "arrow:fleche",
    "cross:croix",
    "wait:attend",
    "insert:inserer",
    "hand:main",
    "help:aide",
    "move:deplace",
    "north-south,ns,up-down:nord-sud,haut-bas",
    "east-west,ew,right-left:est-ouest,eo,droit-gauche",
    "northwest-southeast,nwse:nordouest-sudest,nose",
    "northeast-southwest,nesw:nordest-sudouest,neso",
    "none:aucun",
    "",
};

// 10: default colour scheme colours.
const char* const default_color_scheme_colors[] = {
    "pink",
    "peachpuff",
    "darkwood",
    "darkwood",
    "gray25",
    "black",
    "darkwood",
    "darkslateblue3",
    "clear",
    "pink",
    "black",
    "peachpuff",
    "peachpuff",
    "black",
    "",
};

// 11: options of Dummy; "-" is the option word "--".
const char* const dummy_options[] = {
    "name:nom",
    "args:arguments",
    "return:retour",
    "value:valeur",
    "-",
    "",
};

// 12: font options, added to a family's font number by row.
const char* const font_options[] = {
    "normal,default",
    "bold:fonce",
    "italic",
    "underline:sousligne",
    "",
};

// 13: font styles (label types).
const char* const font_styles[] = {
    "normal,default",
    "none:aucun",
    "symbol:symbole",
    "shadow:ombre",
    "engraved:graveure",
    "embossed:surleve",
    "bitmap",
    "pixmap",
    "image",
    "multi:multiple",
    "freefrom:formelibre",
    "",
};

// 14: topics of Help.
const char* const help_options[] = {
    "fonts",
    "fontstyles",
    "reliefs",
    "alignments,justifications",
    "colors:couleurs",
    "keysyms",
    "booleans",
    "fontoptions",
    "cursors",
    "bindings,events:evenments,évènements",
    "languages:langues",
    "syscolors:coleurssystemescouleurssystème",
    "menuflags",
    "linestyles",
    "commands",
    "features",
    "",
};

// 15: keyboard states of Signal.
const char* const keyboard_states[] = {
    "shift,shft",
    "control,ctrl",
    "alt",
    "caps:majescules",
    "num,numlock",
    "scroll,srolllock",
    "",
};

// 16: line styles.
const char* const line_style_names[] = {
    "solid",
    "dash",
    "dot",
    "dashdot",
    "dashdotdash",
    "cap_flat",
    "cap_round",
    "cap_square",
    "join_mitre",
    "join_round",
    "join_bevel",
    "",
};

// 17: menu item flags.
const char* const menu_item_flag_names[] = {
    "inactive,disabled",
    "toggle,boolean",
    "value",
    "radio",
    "invisible,hidden",
    "sub-menu pointer",
    "sub-menu",
    "divider,separator",
    "horizontal",
    "",
};

// 18: options of menu entries.
const char* const menu_entry_option[] = {
    "activebackground:couleurfondactif",
    "activeforeground:textecouleursactif",
    "accelerator,shortcut:rescouse",
    "background,bg,color:couleur,couleurfond",
    "bitmap",
    "class:classe",
    "columnbreak:retranchement",
    "command",
    "font",
    "fontstyle",
    "fontsize:fontechelle",
    "foreground,fg:textecouleur",
    "hidemargin",
    "image",
    "indicatoron:allume",
    "label,text,caption:etiquete,texte",
    "menu",
    "offvalue,off:ferme",
    "onvalue,on:ouverte",
    "option",
    "selectcolor,background2,bg2",
    "selectimage",
    "state:etat",
    "type:genre",
    "underline:sousligne",
    "value:valeur",
    "variable",
    "width:largeur",
    "",
};

// 19: menu item states.
const char* const menu_item_state_table[] = {
    "active,normal",
    "inactive,grayed,greyed,disabled:passive,gris",
    "visible",
    "hidden,invisible:cache",
    "",
};

// 20: options of menus.
const char* const menu_options[] = {
    "disabledforeground:couleurinactive",
    "takefocus:prendfocus",
    "postcommand",
    "type:genre",
    "",
};

// 21: orientations.
const char* const orientations[] = {
    "vertical",
    "horizontal",
    "",
};

// 22: pack orientations.
const char* const pack_orientation_names[] = {
    "horizontal,horiz,h",
    "vertical,vert,v",
    "",
};

// 23: reliefs (box types).
const char* const relief_names[] = {
    "none:aucun",
    "flat:plat",
    "raised:surleve,surlevé",
    "sunken:sousleve,souslevé",
    "raisedframe:cadresurleve",
    "sunkenframe:cadersousleve",
    "raisedthin:surlevemince",
    "sunkenthin:soulevemince",
    "raisedthinframe:cadremincesurleve",
    "sunkenthinframe:cadremincesousleve",
    "groove,engraved:gravure",
    "grooveframe,engravedframe:cadregravure",
    "ridge,embossed",
    "ridgeframe,embossedframe",
    "border:bordeur",
    "borderframe:bordeurcadre",
    "shadow:ombre",
    "shadowframe:ombrecadre",
    "round,rounded:rond",
    "roundframe,roundedframe:cadrerond",
    "roundshadow,roundedshadow:ombrerond",
    "roundflat,roundedflat:rondplat",
    "roundraised,roundedraised:rondsurleve",
    "roundsunken,roundedsunken:rondsousleve",
    "raiseddiamond:diamantsurleve",
    "sunkendiamond:diamantsousleve",
    "oval:ovale",
    "ovalframe:cadreovale",
    "ovalshadow:ovaleombre",
    "ovalflat:ovaleplat",
    "user1",
    "user2",
    "user3",
    "user4",
    "user5",
    "user6",
    "user7",
    "user8",
    "",
};

// 24: completion codes of Dummy.
const char* const return_codes[] = {
    "ok",
    "error:erreur",
    "continue",
    "break:interruption",
    "",
};
// Read in parallel with return_codes, because a row number is not a status: continue is row 2,
// while TCL_CONTINUE is 4. The order here must follow the names. The terminating empty text has no
// entry, so a row must be known to be a real match before it indexes this array.
const int return_code_status[] = {TCL_OK, TCL_ERROR, TCL_CONTINUE, TCL_BREAK};

// 25: options of top-level windows.
const char* const root_widget_options[] = {
    "fullscreen:pleinecran",
    "iconic:icone",
    "hidden:cache,caché",
    "modal:modale",
    "tile:ranger",
    "autosize",
    "border",
    "",
};

// 26: options of Signal.
const char* const signal_options[] = {
    "x",
    "y",
    "sx,screenx:ex,ecranx,écranx",
    "sy,screeny:ey,ecrany,écrany",
    "button",
    "buttonstate:buttonetat,buttonétat",
    "key:cle",
    "keystate:cleetat,cléétat",
    "type:genre",
    "",
};

// 27: the standard colours.
const char* const standard_colors[] = {
    "black:noir",
    "blue:bleu",
    "green:vert",
    "cyan:bleupale",
    "red:rouge",
    "magenta:mauve",
    "yellow:jaune",
    "gray,grey:gris",
    "white:blanc",
    "",
};

// 28: the words that read as true.
const char* const true_values[] = {
    "true:vrais",
    "yes:oui",
    "on:allume,allumé",
    "1",
    "",
};

// 29: the standard options of every widget.
const char* const widget_options[] = {
    "x",
    "y",
    "width,w:largeur,l",
    "height,h:hauteur,longeur",
    "borderwidth,bd:bordeur",
    "text,label,title,caption:texte,etiquette,titre,rubrique",
    "relief",
    "background,bg:fond",
    "image,wallpaper,bitmap,pixmap,backgroundimage,file,f:papierpeint,fichier",
    "command,script,action",
    "font",
    "fontstyle,style",
    "fontsize,size:grandeur",
    "justify,alignment,align:justifier,aligner",
    "foreground,fg:coleurtexte",
    "class:classe",
    "data:donnees",
    "variable,textvariable:textevariable",
    "variablecommand",
    "selectioncolor,selectcolor,background2,bg2:selectioncoleur",
    "cursor",
    "highlightcolor,activecolor:coleuractif",
    "highlightbackground,activebackground:fondactif",
    "highlightthickness,activborderwidth:bordeuractif",
    "underline:sousligne",
    "wraplength:retranchement",
    "padx,xmargin:margex",
    "pady,ymargin:margey",
    "anchor:ancre",
    "resizable:ragrandisseable",
    "limits:limites",
    "shrinkwrap,shrink:emballer",
    "state:etat",
    "statevariable",
    "statevariablecommand",
    "invertstate,invert",
    "tooltip,tip,hint",
    "silent,nocomplain,nc",
    "qualifiednames,qn",
    "defaultbehaviour",
    "visible",
    "damage",
    "scaleimage,autoscale,as",
    "aspectratio,keepaspect,ka",
    "transpose",
    "imageorder,io",
    "",
};

// 30: widget states: row 0 inactive, row 1 active.
const char* const widget_state_table[] = {
    "inactive,0,false,off,disabled,grayed,greyed:passive,gris,faux",
    "active,normal,on,1,yes,true:vrais,oui,normale,allume",
    "",
};

// 31: system colour names.
const char* const windows_color_names[] = {
    "systembuttonface",
    "systembuttonhighlight",
    "systembuttonshadow",
    "systemappworkspace",
    "systembackground",
    "systembuttontext",
    "systemgraytext",
    "systemhighlight",
    "systemcaptiontext",
    "systemmenu",
    "systemmenutext",
    "systemwindow",
    "systemhighlighttext",
    "systemwindowtext",
    "",
};

// 32: functions of Windows.
const char* const windows_functions[] = {
    "list:liste",
    "count:nombre",
    "toplevels:principales",
    "roottitles:titres",
    "class",
    "group",
    "",
};

// 33: functions of Winfo.
const char* const winfo_functions[] = {
    "exists:existe",
    "geometry:geometrie",
    "x",
    "y",
    "height,h:hauteur,longeur",
    "width,w:largeur,l",
    "id",
    "childcount:nombreenfant",
    "root,principale",
    "children:enfants",
    "class:classe",
    "parent",
    "childlist",
    "location,screenlocation",
    "",
};

// 34: functions of Wm.
const char* const wm_functions[] = {
    "title:titre",
    "iconname:iconenom",
    "maxsize,max",
    "minsize,min",
    "deiconize,show:afficher",
    "withdraw:cache",
    "geometry:geometrie",
    "position",
    "update,redraw",
    "",
};

// The boolean names: true words, then false words.
const char* const boolean_names[] = {
    "true,yes,1,y,on:vrais,oui:si:da",
    "false,no,0,n,off:faux,non:nyet",
    "",
};

namespace {

// Keeps a table's size next to its address. A KeywordTable is a bare pointer, so the size has to
// be taken here, where the array's bound is still known to the compiler; scans that get only the
// pointer stop at the empty entry instead.
struct NumberedTable {
    KeywordTable table;
    int length;  // counted with the terminating empty entry
};

// The argument must be the array itself, not a pointer to it, so that TableSize can count its
// entries; for true_values this gives 5, four words and the terminator.
#define BRENNIC_TABLE(t) {t, TableSize(t)}
// The position in this array is the table number, so the rows must stand in the order of
// KeywordTableId. A new table needs its row here, its enumerator with the same position and a
// higher TABLE_COUNT.
const NumberedTable numbered_tables[] = {
    BRENNIC_TABLE(alignment_names),
    BRENNIC_TABLE(anchor_names),
    BRENNIC_TABLE(application_options),
    BRENNIC_TABLE(button_names),
    BRENNIC_TABLE(button_options),
    BRENNIC_TABLE(button_states),
    BRENNIC_TABLE(button_types),
    BRENNIC_TABLE(check_options),
    BRENNIC_TABLE(color_scheme_names),
    BRENNIC_TABLE(cursor_names),
    BRENNIC_TABLE(default_color_scheme_colors),
    BRENNIC_TABLE(dummy_options),
    BRENNIC_TABLE(font_options),
    BRENNIC_TABLE(font_styles),
    BRENNIC_TABLE(help_options),
    BRENNIC_TABLE(keyboard_states),
    BRENNIC_TABLE(line_style_names),
    BRENNIC_TABLE(menu_item_flag_names),
    BRENNIC_TABLE(menu_entry_option),
    BRENNIC_TABLE(menu_item_state_table),
    BRENNIC_TABLE(menu_options),
    BRENNIC_TABLE(orientations),
    BRENNIC_TABLE(pack_orientation_names),
    BRENNIC_TABLE(relief_names),
    BRENNIC_TABLE(return_codes),
    BRENNIC_TABLE(root_widget_options),
    BRENNIC_TABLE(signal_options),
    BRENNIC_TABLE(standard_colors),
    BRENNIC_TABLE(true_values),
    BRENNIC_TABLE(widget_options),
    BRENNIC_TABLE(widget_state_table),
    BRENNIC_TABLE(windows_color_names),
    BRENNIC_TABLE(windows_functions),
    BRENNIC_TABLE(winfo_functions),
    BRENNIC_TABLE(wm_functions),
};
#undef BRENNIC_TABLE
// Catches a missing or surplus row, but not two rows that changed places, which would give each
// number the other's words.
static_assert(TableSize(numbered_tables) == TABLE_COUNT, "one row per numbered table");
// These sizes count the terminator too: 39 for the reliefs means 38 names. FindOption hands out
// row numbers, so a row inserted in the middle renumbers those after it, and code that relies on
// the numbers has to change along with the size.
static_assert(TableSize(true_values) == 5, "true values");
static_assert(TableSize(relief_names) == 39, "relief names");
static_assert(TableSize(widget_options) == 47, "standard options");
static_assert(TableSize(menu_entry_option) == 29, "menu entry options");
static_assert(TableSize(help_options) == 17, "help topics");
// The status array has no terminator, hence the difference of one: 5 entries against 4.
static_assert(TableSize(return_codes) == TableSize(return_code_status) + 1, "one status per return code");

// Appends the display names of a table's entries, each with `prefix`, one
// blank before each, after the listing's title.
int AppendListing(Tcl_Interp* interp, int title, const char* name, KeywordTable table, const char* prefix) {
    DynamicString text;
    text.AddString(FormatMessage(title, name).c_str());
    // Stops at the first empty entry, so a table without one would be read past its end. The
    // prefix goes in front of the display name: with a dash as prefix, the entry - of
    // dummy_options is listed as --.
    for (int i = 0; table[i][0]; ++i) text.AddString((prefix + FirstName(table[i])).c_str());
    return text.AppendResult(interp);
}

}  // namespace

// Callers have to reckon with null: the numbered overloads below turn it into -1 or into a listing
// that appends nothing.
KeywordTable GetTable(int n) { return n >= 0 && n < TABLE_COUNT ? numbered_tables[n].table : nullptr; }

// The 0 for an unknown table is what lets GetTableEntry reject such a number with its one test on
// j.
int GetTableLength(int n) { return n >= 0 && n < TABLE_COUNT ? numbered_tables[n].length : 0; }

const char* GetTableEntry(int n, int j) {
    // For an unknown table the length is 0, so every j fails here and numbered_tables is not
    // indexed. The terminator itself is in range: for table 28, j = 4 returns the stored empty
    // text and j = 5 the one from this guard, so the caller sees an empty text either way and no
    // null.
    if (j < 0 || j >= GetTableLength(n)) return "";
    return numbered_tables[n].table[j];
}

int FindOption(const char* word, KeywordTable table) {
    // Synonyms are never empty, so an empty word matches none.
    if (!word || !*word || !table) return -1;
    // Rows are tried in order and the first match wins, so a synonym shared by two rows belongs to
    // the earlier one. The result is the row, not the synonym: in true_values both yes and oui
    // give 1.
    for (int i = 0; table[i][0]; ++i)
        if (AliasMatches(table[i], word, false)) return i;
    return -1;
}

// The numbered tables never change, so their lookups go through the hashed
// index of the table.
int FindOption(const char* word, int n) {
    KeywordTable table = GetTable(n);
    // Both tests come before the index is asked for, so an unknown table or a null word ends here
    // with -1.
    return table && word ? IndexOf(table).Find(word) : -1;
}

// Row 0 is a valid match, hence the comparison with 0 instead of a plain truth test. A result of 0
// does not tell a false word from an unknown or null one: no and maybe both give 0. IsBooleanName
// tells them apart.
int BoolValue(const char* word) { return FindOption(word, TABLE_TRUE_VALUES) >= 0; }

// Searches boolean_names, not the true_values table that BoolValue reads, so a new true word has
// to be entered in both to be known to both. A match in row 0 or row 1 gives the same answer;
// which row it was is not reported.
int IsBooleanName(const char* word) { return FindOption(word, boolean_names) >= 0; }

// Any flag other than 0 counts as true. The word comes from the application messages, not from
// boolean_names, so changing the first synonym there does not change it.
const char* BooleanName(int flag) { return GetAppMessage(flag ? MSG_WORD_TRUE : MSG_WORD_FALSE); }

void ListBooleanValues(Tcl_Interp* interp) {
    DynamicString text;
    // The count includes the terminator, so the loop runs five times and ends with an empty name,
    // which accounts for the blank at the end of the result. A loop that stopped at the empty
    // entry, as in AppendListing, would lose that blank.
    int count = GetTableLength(TABLE_TRUE_VALUES);
    for (int i = 0; i < count; ++i) text.AddString(FirstName(true_values[i]).c_str());
    text.AppendResult(interp);
}

// Works in two cuts: the part for the language is picked out of the entry, then that part is cut
// at its first comma. For width,w:largeur,l and language 1, part 0 is width,w, part 1 is
// largeur,l, and the result is largeur. The code is not bound to two languages: the true row of
// boolean_names has a part 3, da.
std::string FirstName(const char* entry, int language) {
    // A null entry gives an empty name instead of reaching strlen below.
    if (!entry) return std::string();
    // The entry's ":"-separated alternatives; runs of ":" count as one.
    const char* part = entry;
    // The defaults, which stay in force when the entry has no colon: root,principale gives root in
    // French too, since only the comma cut applies to it.
    size_t length = strlen(entry);
    const char* p = entry;
    for (int index = 0;; ++index) {
        while (*p == ':') ++p;
        // The entry ended before the wanted part was reached; part and length still hold their
        // defaults.
        if (!*p) break;
        // strcspn stops at the next colon or at the terminator, so p cannot pass the end of the
        // entry.
        size_t n = strcspn(p, ":");
        if (index == language) {
            part = p;
            length = n;
            break;
        }
        // Leaves p on a colon or on the terminator; the start of the next round handles both.
        p += n;
    }
    // The part is copied before the comma is looked for, so a comma in a later part plays no role:
    // raised:surleve,surlevé gives raised in English.
    std::string name(part, length);
    size_t comma = name.find(',');
    if (comma != std::string::npos) name.resize(comma);
    return name;
}

// The language is read anew on each call, so the listings follow a change of language without any
// table being rebuilt.
std::string FirstName(const char* entry) { return FirstName(entry, ApplicationLanguageOffset()); }

int ListOptions(Tcl_Interp* interp, const char* name, KeywordTable table) {
    // A null table adds neither title nor names and still gives TCL_OK, so the status does not
    // reveal this case.
    if (!table) return TCL_OK;
    return AppendListing(interp, MSG_VALID_OPTIONS, name, table, "-");
}

// An unknown number becomes a null table here, which the overload above answers by appending
// nothing.
int ListOptions(Tcl_Interp* interp, const char* name, int n) { return ListOptions(interp, name, GetTable(n)); }

// Differs from ListOptions in the title and in the empty prefix: functions are listed as bare
// words, options with a leading dash.
int ListFunctions(Tcl_Interp* interp, const char* name, KeywordTable table) {
    if (!table) return TCL_OK;
    return AppendListing(interp, MSG_VALID_FUNCTIONS, name, table, "");
}

int ListFunctions(Tcl_Interp* interp, const char* name, int n) {
    return ListFunctions(interp, name, GetTable(n));
}

// Joins the options of several tables under one title. The blank is written after each name here,
// whereas AppendListing leaves the one in front to AddString: width,w and height,h become -width
// and -height, each followed by a blank. Nothing removes repeats, so an option found in two tables
// is listed twice.
int ListOptionTables(Tcl_Interp* interp, const char* name, VectorList<OptionTable>* tables) {
    DynamicString text;
    text.AppendString(FormatMessage(MSG_VALID_OPTIONS, name).c_str());
    // A null list counts as empty; the title is appended all the same.
    int count = tables ? tables->GetItemsInContainer() : 0;
    for (int t = 0; t < count; ++t) {
        const OptionTable* table = tables->GetEntry(t);
        // An entry that is null or has no names is passed over, and the tables after it are still
        // listed.
        if (!table || !table->names) continue;
        // The joined string is a temporary that lives until the end of this statement, so its
        // c_str must not be kept beyond the call.
        for (int i = 0; table->names[i][0]; ++i) text.AppendString(("-" + FirstName(table->names[i]) + " ").c_str());
    }
    return text.AppendResult(interp);
}

}  // namespace brennic
