// The text side of the HTML view: the tag, entity, attribute, alignment and
// colour vocabulary of its documents, and the names of files and links.
// Plain functions on texts, shared by the layout and drawing passes of the
// view (lists/htmlview.h) and its image cache (lists/htmlimages.h).
//
// Nothing here keeps a fixed buffer: every name, value and path is a
// std::string of its own length.
#pragma once
#include <FL/Enumerations.H>

#include <cstddef>
#include <string>

namespace brennic::html {

// Line alignments.
enum Align { kCenter = 0, kLeft = 1, kRight = -1 };

// The block-level tags, by index: "center", "p", "h1" ... "h6", "ul", "ol",
// "dl", "li", "dd", "dt", "hr", "pre", "table", "div", "blockquote".
enum OpenTag {
    kTagCenter, kTagP, kTagH1, kTagH2, kTagH3, kTagH4, kTagH5, kTagH6, kTagUl, kTagOl, kTagDl, kTagLi,
    kTagDd, kTagDt, kTagHr, kTagPre, kTagTable, kTagDiv, kTagBlockquote, kOpenTagCount
};
// The index of a tag name that is one of them, whole and ignoring case; -1.
int OpenTagIndex(const std::string& name);
// Whether a tag name is the name, ignoring case.
bool TagIs(const std::string& tag, const char* name);

// An entity after an "&" at `text[pos]`: "amp;", "lt;", "gt;", "nbsp;",
// "copy;", "reg;", "quot;" (ignoring case). The character it stands for
// (UTF-8, one or two bytes) goes to `out` and the answer is the number of
// bytes of the name; 0 for any other text (the "&" then stands for itself).
size_t TranslateEntity(const std::string& text, size_t pos, std::string& out);

// ---- Tags ------------------------------------------------------------------

// One tag at `text[pos]` ("<"): its name (up to ">", white space or the
// end), its attribute text (after the name up to the next ">" or the end)
// and the position after its ">".
struct Tag {
    std::string name;
    std::string attributes;
    size_t end = 0;
    bool closing = false;  // the name begins with "/"
    int open = -1;         // the OpenTag of the name (without its "/"), or -1
};
Tag ReadTag(const std::string& text, size_t pos);

// HEAD, /HEAD and TITLE, which the passes treat alike: the head flag, or
// the title text (up to the next "<" or `end`, kept in `title` when given
// and cut to kMaxWordBytes) is passed over. False for any other tag.
bool HeadTag(const Tag& tag, const std::string& text, size_t& pos, size_t end, bool& head, std::string* title);

// The most bytes of one word the layout and drawing passes keep.
constexpr size_t kMaxWordBytes = 1023;

// Adds the document character at `pos` to a word (an "&" with its entity
// name as the entity's character), keeping at most `limit` bytes; answers
// the position after it.
size_t AddWordCharacter(const std::string& text, size_t pos, std::string& word, size_t limit);

// The font an inline tag pushes over the current one: B bold, I and SPAN
// italic, CODE, KBD, VAR Courier, Courier bold, Courier italic; false for
// any other tag. Whether a tag pops what such a tag pushed.
bool InlineFont(const std::string& tag, Fl_Font current, Fl_Font& font);
bool ClosesInlineFont(const std::string& tag);
// The font and size a block-level tag sets, or false when it keeps them:
// headings Helvetica bold at text size + 7 - n, DT italic, PRE Courier, LI
// the text font, all at the text size.
bool BlockFont(int open, Fl_Font textFont, int textSize, Fl_Font& font, int& size);

// The value of an attribute of a tag's attribute text, or false when the
// attribute is absent (value then empty). Words are split at blanks, tabs and
// line ends; ", ' and ` group blanks up to the same quote and a backslash
// takes the next character literally. The word whose name (the text before
// its first "=") is the attribute's name, ignoring case, gives the text after
// that "=", its leading blanks and enclosing quotes removed. Without such a
// word a "style" word is read as items "name: value" separated by ";": for
// width, height, margin-left and margin-right only the leading digits count.
bool GetAttribute(const std::string& attributes, const char* name, std::string& value);
// The attribute's value, or `fallback` when it is absent.
std::string AttributeText(const std::string& attributes, const char* name, const char* fallback = "");
// The attribute as a number (the digits at its start, with a sign); the
// fallback when it is absent.
int AttributeNumber(const std::string& attributes, const char* name, int fallback);

// The ALIGN attribute: the first of center, left, margin-left, right,
// margin-right of which its value is a prefix (ignoring case; the empty value
// is center); left for any other value; the fallback when it is absent.
int GetAlign(const std::string& attributes, int fallback);

// A colour value: "#rrggbb" (hexadecimal) to FLTK's grey ramp when the three
// components are equal, else to its colour cube; any other text through the
// package's colour names. Absent (null): the fallback.
Fl_Color GetHtmlColor(const char* value, Fl_Color fallback);

// A width: "n%" is n percent of `whole`, otherwise the number; "" gives 0.
int LengthValue(const std::string& text, int whole);

// ---- Files and links ---------------------------------------------------------

// The directory of a file name: the text before its last "/", unless that
// "/" follows another "/" (a scheme and host stay whole); "" without "/".
std::string DirectoryOf(const std::string& filename);
// Whether a name begins, ignoring case, with a link type that is never
// opened: ftp:, http:, https:, ipp:, mailto:, news:.
bool IsRemoteLink(const std::string& name);
// The path of a link from a document in `directory`:
//   - the directory holds ":" and the link does not: a link beginning with
//     "/" replaces the directory's path after its scheme and host, any other
//     link gives "directory/link";
//   - otherwise a link beginning with "/" or holding ":" stays as it is;
//   - otherwise "directory/link", or "file:cwd/link" with an empty directory.
std::string ResolveLink(const std::string& directory, const std::string& link, const std::string& cwd);
// The process's working directory ("" when it cannot be read).
std::string WorkingDirectory();

// Reads a whole document file into `out`: at most `limit` bytes (the rest is
// left unread), only from a regular file. A leading "file:" is removed from
// the name. False with the errno value in `error` when it cannot be read.
bool ReadDocument(const std::string& name, std::string& out, size_t limit, int& error);
// The most a document file gives: 16 MB.
constexpr size_t kMaxDocumentBytes = 16u << 20;

}  // namespace brennic::html
