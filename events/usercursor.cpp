// User cursors, their registry, the cursor-file reader and the Cursor command.
#include "events/usercursor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/brennic.h"
#include "core/containers.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "events/values.h"
#include "fltk-additions/cursorshape.h"

namespace brennic {

namespace {

// The built-in targets: a ring with a cross through its centre, drawn where
// the AND bits are 0.
const unsigned int target_and[UserCursor::kRows] = {
    0xFFFFFFFF, 0xFFFFFFFF, 0xFFFEFFFF, 0xFFFEFFFF, 0xFFFC7FFF, 0xFFFEFFFF, 0xFFFEFFFF, 0xFFFEFFFF,
    0xFFF01FFF, 0xFFFEFFFF, 0xFFFEFFFF, 0xFFF83FFF, 0xFF76DEFF, 0xFF6EEEFF, 0xF76FEEEF, 0xC0028003,
    0xF76FEEEF, 0xFF6EEEFF, 0xFF76DEFF, 0xFFF83FFF, 0xFFFEFFFF, 0xFFFEFFFF, 0xFFFEFFFF, 0xFFF01FFF,
    0xFFFEFFFF, 0xFFFEFFFF, 0xFFFEFFFF, 0xFFFC7FFF, 0xFFFEFFFF, 0xFFFEFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
};
const unsigned int target_xor[UserCursor::kRows] = {};

// What sets the built-in cursors apart: they share both masks and the hot spot 15,15 and differ in
// name and colours.
struct BuiltIn {
    const char* name;
    Fl_Color outline;
    Fl_Color fill;
};
const BuiltIn built_ins[] = {
    {"target1", FL_BLACK, FL_WHITE},
    {"target2", FL_WHITE, FL_BLACK},
    {"target3", FL_RED, FL_WHITE},
    {"target4", FL_YELLOW, FL_WHITE},
};
constexpr int built_in_count = TableSize(built_ins);

// The array is built on the first call and lasts until the program ends, so pointers into it stay
// valid. Its cursors are made with owns false because they point straight at the static masks.
const UserCursor* BuiltIns() {
    static const UserCursor cursors[] = {
        UserCursor(built_ins[0].name, target_and, target_xor, 15, 15, built_ins[0].outline, built_ins[0].fill, false),
        UserCursor(built_ins[1].name, target_and, target_xor, 15, 15, built_ins[1].outline, built_ins[1].fill, false),
        UserCursor(built_ins[2].name, target_and, target_xor, 15, 15, built_ins[2].outline, built_ins[2].fill, false),
        UserCursor(built_ins[3].name, target_and, target_xor, 15, 15, built_ins[3].outline, built_ins[3].fill, false),
    };
    static_assert(TableSize(cursors) == built_in_count, "one cursor per built-in");
    return cursors;
}

// The registry, in load order, and what is shown.
struct CursorState {
    VectorList<UserCursor> registry{100, 100, 1};
    // Not owned. Remove and DeleteUserCursors clear it before the registry lets go of its entries,
    // so that it is not left pointing at one of them.
    UserCursor* current = nullptr;
    // Its address is handed to ShowCursorShape, so it lives here and not on the stack of
    // SetUserCursor.
    CursorShape shape;
    int currentCursor = 0;
    // Tells whether currentCursor has a value yet; until then CurrentCursor looks up the default
    // one.
    bool currentCursorSet = false;
};
CursorState& State() {
    // Built on first use, so it does not depend on the order in which other static objects are
    // constructed.
    static CursorState state;
    return state;
}

// Null is treated as an empty name. The copy comes from malloc and must be released with free, as
// the destructor does; it is null if memory runs out.
char* CopyCursorName(const char* text) {
    if (!text) text = "";
    size_t n = strlen(text) + 1;
    char* copy = static_cast<char*>(malloc(n));
    if (copy) memcpy(copy, text, n);
    return copy;
}

// ---- The cursor-file reader ---------------------------------------------------

// One line of at most 255 characters (the rest of a longer line is skipped);
// false at the end of the file.
bool ReadLine(FILE* file, std::string& line) {
    line.clear();
    // An int, so that EOF stays distinct from a byte of value 0xFF.
    int c;
    bool any = false;
    while ((c = fgetc(file)) != EOF) {
        // Set before the line feed is tested, so an empty line still counts as read, and so does a
        // last line without a line feed.
        any = true;
        if (c == '\n') break;
        if (line.size() < 255) line += static_cast<char>(c);
    }
    return any;
}

// The unsigned decimal number after the n-th "=" of the line, or `fallback`.
unsigned long NumberAfterEquals(const std::string& line, int n, unsigned long fallback) {
    // The fallback applies just when the n-th "=" is missing. If it is there but no digits follow,
    // strtoul gives 0.
    size_t at = std::string::npos;
    size_t from = 0;
    for (int i = 0; i < n; ++i) {
        at = line.find('=', from);
        if (at == std::string::npos) return fallback;
        from = at + 1;
    }
    return strtoul(line.c_str() + at + 1, nullptr, 10);
}

// The signed counterpart, with 0 for a missing "=". In "x = 3, y = 7" the first number is 3 and
// the second 7, since atoi skips leading blanks and stops at the first character that is not a
// digit.
int IntAfterEquals(const std::string& line, int n) {
    size_t from = 0, at = std::string::npos;
    for (int i = 0; i < n; ++i) {
        at = line.find('=', from);
        if (at == std::string::npos) return 0;
        from = at + 1;
    }
    return atoi(line.c_str() + at + 1);
}

// The third word of the declaration split at blanks, tabs and "_".
std::string DeclarationName(const std::string& line) {
    // For "static int ring_and[32] = {" the words are "static", "int" and "ring", so the name is
    // "ring". The carriage return is a separator because files are opened in binary mode and may
    // carry one at the line end. With fewer than three words the name is empty, which
    // LoadCursorFile takes as a failure.
    const char* separators = " \t_\r";
    const char* p = line.c_str();
    for (int word = 0;; ++word) {
        p += strspn(p, separators);
        if (!*p) return std::string();
        size_t length = strcspn(p, separators);
        if (word == 2) return std::string(p, length);
        p += length;
    }
}

// Takes one hexadecimal number per line, with or without "0x"; text behind it, such as a comma, is
// ignored. A line without a number uses up its row but leaves the value the caller preset, and so
// do all rows after the end of the file.
void ReadRows(FILE* file, unsigned int* rows) {
    std::string line;
    for (int i = 0; i < UserCursor::kRows; ++i) {
        if (!ReadLine(file, line)) return;
        unsigned int value;
        if (sscanf(line.c_str(), "%x", &value) == 1) rows[i] = value;
    }
}

// Searches in load order and ignores case, so names that differ only in case count as the same
// cursor throughout this code.
UserCursor* FindRegistered(const char* name) {
    if (!name) return nullptr;
    VectorList<UserCursor>& registry = State().registry;
    for (int i = 0; i < registry.GetItemsInContainer(); ++i) {
        UserCursor* c = registry.GetEntry(i);
        if (c && TextEqualsNoCase(c->Name(), name)) return c;
    }
    return nullptr;
}

void Remove(UserCursor* cursor) {
    CursorState& s = State();
    // Cleared before the entry leaves the registry; afterwards the pointer must not be used.
    if (s.current == cursor) s.current = nullptr;
    s.registry.Detach(cursor, 1);
}

// ---- The Cursor command --------------------------------------------------------

const char* const cursor_options[] = {"x", "y", "outline", "fill", ""};
// The values are the positions in cursor_options, because the index from FindOption goes straight
// into the switches below. Both must change together.
enum { CURSOR_X, CURSOR_Y, CURSOR_OUTLINE, CURSOR_FILL };

// The name after the subcommand, checked: none, unknown and alone are
// answered here (true: the answer is given in `code`).
bool CheckCursorName(Tcl_Interp* interp, int argc, const char* argv[], UserCursor*& cursor, int& code) {
    if (argc < 3) {
        code = Error(interp, "%s : No cursor specified!", argv[1]);
        return true;
    }
    cursor = FindRegistered(argv[2]);
    if (!cursor) {
        code = Error(interp, "%s : Cursor %s not known!", argv[0], argv[2]);
        return true;
    }
    if (argc == 3) {
        code = ListOptions(interp, argv[0], cursor_options);
        return true;
    }
    return false;
}

// One option word: "-" and one of the four options, whole and ignoring case.
int ParseCursorOption(Tcl_Interp* interp, const char* command, const char* word, int& option) {
    // An empty word ends up here too, since its first character is the terminating zero and not
    // "-".
    if (word[0] != '-') return Error(interp, "%s : Error in command line format at %s", command, word);
    option = FindOption(word + 1, cursor_options);
    if (option < 0) return Error(interp, "%s : Option %s is not supported!", command, word);
    return TCL_OK;
}

// Takes pairs of option and value from argv[3] on and applies each at once. An error in a later
// pair therefore leaves the earlier changes in force.
int ConfigureCursor(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    UserCursor* cursor = nullptr;
    int code = TCL_OK;
    if (CheckCursorName(interp, argc, argv, cursor, code)) return code;
    std::string name(cursor->Name());
    for (int i = 3; i < argc; i += 2) {
        int option = -1;
        if (ParseCursorOption(interp, argv[0], argv[i], option) != TCL_OK) return TCL_ERROR;
        if (i + 1 >= argc) return Error(interp, "%s : Option %s requires a value!", argv[0], argv[i]);
        const char* value = argv[i + 1];
        switch (option) {
        case CURSOR_X:
            // Text that is not a number gives 0, as atoi reports no error.
            cursor->HotX(atoi(value));
            break;
        case CURSOR_Y:
            cursor->HotY(atoi(value));
            break;
        case CURSOR_OUTLINE:
            cursor->Outline(GetColor(value));
            break;
        // Stands for fill: ParseCursorOption has already turned away everything but the four
        // options.
        default:
            cursor->Fill(GetColor(value));
            break;
        }
        // The cursor on the screen follows its changes.
        if (State().current == cursor) SetUserCursor(name.c_str(), "", "");
    }
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// Answers the values in the order in which the options were given, repeats included. An unknown
// option drops the list, so no partial answer is returned.
int CGetCursor(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    UserCursor* cursor = nullptr;
    int code = TCL_OK;
    if (CheckCursorName(interp, argc, argv, cursor, code)) return code;
    Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(list);
    for (int i = 3; i < argc; ++i) {
        int option = -1;
        if (ParseCursorOption(interp, argv[0], argv[i], option) != TCL_OK) {
            Tcl_DecrRefCount(list);
            return TCL_ERROR;
        }
        Tcl_Obj* value = nullptr;
        switch (option) {
        case CURSOR_X:
            value = Tcl_NewIntObj(cursor->HotX());
            break;
        case CURSOR_Y:
            value = Tcl_NewIntObj(cursor->HotY());
            break;
        case CURSOR_OUTLINE:
            value = Tcl_NewStringObj(GetColorName(cursor->Outline()), -1);
            break;
        default:
            value = Tcl_NewStringObj(GetColorName(cursor->Fill()), -1);
            break;
        }
        Tcl_ListObjAppendElement(nullptr, list, value);
    }
    Tcl_SetObjResult(interp, list);
    Tcl_DecrRefCount(list);
    return TCL_OK;
}

// Answers the names the cursors are registered under, which for a file comes from its declaration
// and not from its path. If one fails, those loaded before it stay registered although their names
// are not returned.
int AddUserCursors(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    Tcl_Obj* names = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(names);
    for (int i = 2; i < argc; ++i) {
        UserCursor* cursor = LoadUserCursor(argv[i]);
        if (!cursor) {
            Tcl_DecrRefCount(names);
            Tcl_ResetResult(interp);
            return Error(interp, "%s : Can't load cursor file %s", argv[0], argv[i]);
        }
        Tcl_ListObjAppendElement(nullptr, names, Tcl_NewStringObj(cursor->Name(), -1));
    }
    Tcl_SetObjResult(interp, names);
    Tcl_DecrRefCount(names);
    return TCL_OK;
}

int DeleteCursors(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // Without names everything goes. A name that is not registered is passed over silently,
    // because the result of DeleteUserCursor is not looked at.
    if (argc <= 2)
        DeleteUserCursors();
    else
        for (int i = 2; i < argc; ++i) DeleteUserCursor(argv[i]);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// Without a name it lists the registered names in load order. With one it gives name, x, y,
// outline and fill, where the name is spelled as the caller typed it. A freshly loaded "target1"
// starts with target1 15 15.
int ListUserCursors(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
    if (argc <= 2) {
        VectorList<UserCursor>& registry = State().registry;
        for (int i = 0; i < registry.GetItemsInContainer(); ++i)
            if (UserCursor* c = registry.GetEntry(i))
                Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(c->Name(), -1));
        Tcl_SetObjResult(interp, list);
        return TCL_OK;
    }
    UserCursor* cursor = FindRegistered(argv[2]);
    if (!cursor) {
        // The list has not been handed to the interpreter, so it has to be freed here.
        Tcl_DecrRefCount(list);
        return Error(interp, "%s : Cursor %s not loaded!", argv[0], argv[2]);
    }
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(argv[2], -1));
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewIntObj(cursor->HotX()));
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewIntObj(cursor->HotY()));
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(GetColorName(cursor->Outline()), -1));
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(GetColorName(cursor->Fill()), -1));
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

// Commas separate the alternative names of a subcommand. The handlers expect the full argument
// vector, with the subcommand in argv[1] and cursor names from argv[2] on.
const CommandEntry cursor_commands[] = {
    {"configure,set", ConfigureCursor, 1},
    {"cget,get", CGetCursor, 1},
    {"add,load", AddUserCursors, 1},
    {"delete", DeleteCursors, 1},
    {"list", ListUserCursors, 1},
};

}  // namespace

// ---- UserCursor ------------------------------------------------------------------

UserCursor::UserCursor(const char* name, const unsigned int* andMask, const unsigned int* xorMask, int hotX,
                       int hotY, Fl_Color outline, Fl_Color fill, bool owns)
    : name_(CopyCursorName(name)), and_(andMask), xor_(xorMask), hotX_(hotX), hotY_(hotY), outline_(outline),
      fill_(fill), owns_(owns) {
    // An owning cursor copies the masks, so the caller's arrays may go away afterwards; a null
    // mask becomes the transparent pattern. Without ownership the pointers are kept as given, and
    // the arrays must outlive the cursor.
    if (owns) {
        auto* a = new unsigned int[kRows];
        auto* x = new unsigned int[kRows];
        for (int i = 0; i < kRows; ++i) {
            a[i] = andMask ? andMask[i] : 0xFFFFFFFFu;
            x[i] = xorMask ? xorMask[i] : 0u;
        }
        and_ = a;
        xor_ = x;
    }
}

// The copy has its own name but shares the masks without owning them, so the masks must outlive
// it. That holds for the built-in cursors, whose masks are static arrays.
UserCursor::UserCursor(const UserCursor& other)
    : name_(CopyCursorName(other.name_)), and_(other.and_), xor_(other.xor_), hotX_(other.hotX_), hotY_(other.hotY_),
      outline_(other.outline_), fill_(other.fill_), owns_(false) {}

UserCursor::~UserCursor() {
    free(name_);
    // Masks that are not owned may be static arrays or belong to another cursor, so they are left
    // alone.
    if (owns_) {
        delete[] and_;
        delete[] xor_;
    }
}

// ---- The registry --------------------------------------------------------------

UserCursor* GetUserCursor(const char* name) { return FindRegistered(name); }
UserCursor* FindUserCursor(const char* name) { return FindRegistered(name); }

const UserCursor* BuiltInCursor(const char* name) {
    if (!name) return nullptr;
    const UserCursor* all = BuiltIns();
    for (int i = 0; i < built_in_count; ++i)
        if (TextEqualsNoCase(all[i].Name(), name)) return &all[i];
    return nullptr;
}

// Tries the built-in names first and treats the text as a path only if none matches. A file called
// just "target1" is therefore not reached by that name.
UserCursor* LoadUserCursor(const char* text) {
    if (!text) return nullptr;
    if (const UserCursor* builtIn = BuiltInCursor(text)) {
        // Loading a name again gives back the registered cursor, with any changes made to it since
        // by configure.
        if (UserCursor* registered = FindRegistered(builtIn->Name())) return registered;
        // The registry gets a copy, so configure changes that one and the built-in original keeps
        // its values for a later load.
        auto* copy = new UserCursor(*builtIn);
        // A negative result means the registry did not take the cursor, so it still has to be
        // deleted here.
        if (State().registry.Add(copy) < 0) {
            delete copy;
            return nullptr;
        }
        return copy;
    }
    // A safe interpreter reads no files: only the built-in names load there.
    if (IsSafeMode()) return nullptr;
    UserCursor* loaded = LoadCursorFile(text);
    if (!loaded) return nullptr;
    // The name is known only after the file has been read, so the check for a duplicate comes this
    // late. The cursor registered first wins and the new one is dropped.
    if (UserCursor* registered = FindRegistered(loaded->Name())) {
        delete loaded;
        return registered;
    }
    if (State().registry.Add(loaded) < 0) {
        delete loaded;
        return nullptr;
    }
    return loaded;
}

// Reads by line position: a heading, two colour lines if the heading calls for them, the
// declaration, the AND rows, two lines passed over, the XOR rows, one line passed over and the hot
// spot. The caller owns the result until a registry takes it.
UserCursor* LoadCursorFile(const char* path) {
    if (!path || !*path) return nullptr;
    FILE* file = fopen(path, "rb");
    if (!file) return nullptr;
    // Masks not given by the file stay transparent, the hot spot at 0.
    unsigned int andRows[UserCursor::kRows];
    unsigned int xorRows[UserCursor::kRows];
    for (int i = 0; i < UserCursor::kRows; ++i) {
        andRows[i] = 0xFFFFFFFFu;
        xorRows[i] = 0u;
    }
    Fl_Color outline = FL_BLACK, fill = FL_WHITE;
    int hotX = 0, hotY = 0;
    std::string line, name;
    bool ok = ReadLine(file, line);
    // A "V" anywhere in the first line announces the two colour lines. Without it that line is
    // used up all the same, the colours stay black and white, and the next line is the
    // declaration.
    if (ok && line.find('V') != std::string::npos) {
        if (ReadLine(file, line)) outline = static_cast<Fl_Color>(NumberAfterEquals(line, 1, outline));
        if (ReadLine(file, line)) fill = static_cast<Fl_Color>(NumberAfterEquals(line, 1, fill));
    }
    if (ok && ReadLine(file, line)) name = DeclarationName(line);
    if (!name.empty()) {
        ReadRows(file, andRows);
        // The two lines between the masks are read just to move on. Their results can be ignored:
        // at the end of the file the later reads fail as well, and the preset values remain.
        ReadLine(file, line);
        ReadLine(file, line);
        ReadRows(file, xorRows);
        ReadLine(file, line);
        if (ReadLine(file, line)) {
            // Both numbers stand on one line, x behind the first "=" and y behind the second.
            hotX = IntAfterEquals(line, 1);
            hotY = IntAfterEquals(line, 2);
        }
    }
    fclose(file);
    if (name.empty()) return nullptr;
    // The masks are local arrays here, so the cursor must be an owning one that copies them.
    return new UserCursor(name.c_str(), andRows, xorRows, hotX, hotY, outline, fill, true);
}

// Shows a registered cursor and makes it the current one. For an unknown name it returns 0 and
// forgets the current cursor, but leaves the shape on the screen as it is.
int SetUserCursor(const char* name, const char* outline, const char* fill) {
    CursorState& s = State();
    UserCursor* cursor = FindRegistered(name);
    if (!cursor) {
        s.current = nullptr;
        return 0;
    }
    // A colour given here affects this showing and is not stored in the cursor. A later redraw
    // from ConfigureCursor passes empty strings and so returns to the cursor's own colours.
    Fl_Color o = (outline && *outline) ? GetColor(outline) : cursor->Outline();
    Fl_Color f = (fill && *fill) ? GetColor(fill) : cursor->Fill();
    s.shape.shape(cursor->HotX(), cursor->HotY(), cursor->AndMask(), cursor->XorMask(), o, f);
    s.current = cursor;
    ShowCursorShape(&s.shape);
    // Any named cursor set next differs from what is on the screen now.
    SetCurrentCursor(-1);
    return 1;
}

UserCursor* CurrentUserCursor() { return State().current; }
// Changes the record alone; showing the shape is left to SetUserCursor.
void CurrentUserCursor(UserCursor* cursor) { State().current = cursor; }

int DeleteUserCursor(const char* name) {
    UserCursor* cursor = FindRegistered(name);
    if (!cursor) return 0;
    Remove(cursor);
    return 1;
}

void DeleteUserCursors() {
    CursorState& s = State();
    // Cleared before the flush, for the same reason as in Remove.
    s.current = nullptr;
    s.registry.Flush(1);
}

int UserCursorCount() { return State().registry.GetItemsInContainer(); }
UserCursor* UserCursorAt(int index) { return State().registry.GetEntry(index); }

int CurrentCursor() {
    CursorState& s = State();
    // The default cursor is looked up on the first call and not when the state is built. If
    // SetCurrentCursor came first, its value stands and no lookup takes place.
    if (!s.currentCursorSet) {
        s.currentCursor = static_cast<int>(GetCursor("default"));
        s.currentCursorSet = true;
    }
    return s.currentCursor;
}

// Also receives -1 from SetUserCursor while a user cursor is shown. Setting the flag keeps
// CurrentCursor from replacing that with the default.
void SetCurrentCursor(int cursor) {
    CursorState& s = State();
    s.currentCursor = cursor;
    s.currentCursorSet = true;
}

int CursorCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchSubcommand(cursor_commands, TableSize(cursor_commands), clientData, interp, argc, argv);
}

}  // namespace brennic
