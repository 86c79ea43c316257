// User cursors: cursors of the script's own, 32 x 32 shapes of AND and XOR
// mask bits with a hot spot and two colours, read from the cursor files of
// the cursor editor or taken from the four built-in targets. The Cursor
// command loads, lists, queries, changes and deletes them; the standard
// cursor option shows one by name (SetUserCursor) before it falls back to
// FLTK's named cursors.
//
// The registry is process-wide and keeps load order; names compare ignoring
// case. Every user cursor is shown through one shared CursorShape.
#pragma once
#include <tcl.h>

#include <FL/Enumerations.H>

#include "core/commands.h"

namespace brennic {

class UserCursor {
public:
    static constexpr int kRows = 32;

    // The masks are copied when `owns` is set (the cursor then frees its
    // copies), else only pointed to.
    UserCursor(const char* name, const unsigned int* andMask, const unsigned int* xorMask, int hotX, int hotY,
               Fl_Color outline, Fl_Color fill, bool owns);
    // A copy shares the masks and never owns them.
    UserCursor(const UserCursor& other);
    UserCursor& operator=(const UserCursor&) = delete;
    ~UserCursor();

    const char* Name() const { return name_; }
    const unsigned int* AndMask() const { return and_; }
    const unsigned int* XorMask() const { return xor_; }
    int HotX() const { return hotX_; }
    int HotY() const { return hotY_; }
    void HotX(int x) { hotX_ = x; }
    void HotY(int y) { hotY_ = y; }
    Fl_Color Outline() const { return outline_; }
    Fl_Color Fill() const { return fill_; }
    void Outline(Fl_Color c) { outline_ = c; }
    void Fill(Fl_Color c) { fill_ = c; }
    bool OwnsMasks() const { return owns_; }

private:
    char* name_;
    const unsigned int* and_;
    const unsigned int* xor_;
    int hotX_;
    int hotY_;
    Fl_Color outline_;
    Fl_Color fill_;
    bool owns_;
};

// The registered cursor of that name (ignoring case), or none.
UserCursor* GetUserCursor(const char* name);
UserCursor* FindUserCursor(const char* name);
// The built-in of that name (target1 to target4, ignoring case), or none.
const UserCursor* BuiltInCursor(const char* name);
// A built-in's registered cursor (registered on first use), or the cursor
// of a file: a file whose cursor name is registered gives the registered
// one. None when the file cannot be read.
UserCursor* LoadUserCursor(const char* nameOrPath);
// Reads a cursor file into a new cursor that owns its masks; none when the
// file cannot be opened or gives no name. The caller owns the cursor.
UserCursor* LoadCursorFile(const char* path);
// Shows a registered cursor with the colours given (empty texts: its own);
// 1, or 0 when no cursor has that name (there is then no current one).
int SetUserCursor(const char* name, const char* outline, const char* fill);
UserCursor* CurrentUserCursor();
void CurrentUserCursor(UserCursor* cursor);
// Removes and deletes the registered cursor of that name; 0 when none.
int DeleteUserCursor(const char* name);
// Removes and deletes every registered cursor.
void DeleteUserCursors();
int UserCursorCount();
UserCursor* UserCursorAt(int index);

// The FLTK cursor the cursor option set last: GetCursor("default") at
// first, -1 while a user cursor is shown (so that any named cursor replaces it).
int CurrentCursor();
void SetCurrentCursor(int cursor);

// Cursor configure|set|cget|get|add|load|delete|list ... (CursorCommand is
// declared with the top-level commands).

}  // namespace brennic
