// The HTML view's vocabulary (tags, entities, attributes, alignments,
// colours, file and link names) and its layout pass.
#include "lists/htmllayout.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <strings.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "events/values.h"
#include "lists/htmlview.h"

namespace brennic::html {

namespace {

// Splits HTML text into tags, entities and words and works out where they go in the view; it also
// resolves links and reads documents. HelpView::format walks the text once with a pen position and
// fills blocks_, links_ and targets_. At a TABLE tag it first has format_table scan ahead for the
// column widths, which the cells then use. Both passes go through ReadTag, AddWordCharacter and
// InlineFont, so they cut the text the same way. They share fonts_, whose init, push and pop also
// set FLTK's current font, the one fl_width measures with.
const char* const open_tags[kOpenTagCount] = {"center", "p",  "h1", "h2", "h3", "h4", "h5",    "h6",  "ul",        "ol",
                                              "dl",     "li", "dd", "dt", "hr", "pre", "table", "div", "blockquote"};

// The name is matched after the "&" and includes the semicolon, so "&amp" followed by a blank is
// not translated and keeps its "&".
struct Entity {
    const char* name;
    const char* text;
};
const Entity entities[] = {{"amp;", "&"},         {"lt;", "<"},          {"gt;", ">"},  {"nbsp;", " "},
                           {"copy;", "\xC2\xA9"}, {"reg;", "\xC2\xAE"}, {"quot;", "\""}};

struct AlignName {
    const char* name;
    int align;
};
const AlignName align_names[] = {
    {"center", kCenter}, {"left", kLeft}, {"margin-left", kLeft}, {"right", kRight}, {"margin-right", kRight}};

const char* const style_items[] = {"width", "height", "margin-left", "margin-right"};
const char* const remote_links[] = {"ftp:", "http:", "https:", "ipp:", "mailto:", "news:"};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool StartsWithNoCase(const std::string& text, size_t pos, const char* prefix) {
    size_t n = strlen(prefix);
    // Holding pos at the text's size keeps the unsigned subtraction from wrapping when pos lies
    // past the end.
    return text.size() - std::min(pos, text.size()) >= n && strncasecmp(text.c_str() + pos, prefix, n) == 0;
}

// The words of an attribute text with their quotes taken away.
std::vector<std::string> AttributeWords(const std::string& text) {
    // The text href="a b" border becomes the two words href=a b and border. inWord is kept apart
    // from word being empty, so that a pair of quotes with nothing between them still makes a
    // word. An unclosed quote runs to the end of the text.
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Tested before the quotes, so that an escaped quote neither opens nor closes a quoted
        // part.
        if (c == '\\' && i + 1 < text.size()) {
            word += text[++i];
            inWord = true;
        } else if (quote) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '"' || c == '\'' || c == '`') {
            quote = c;
            inWord = true;
        } else if (IsBlank(c)) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

std::string TrimBlanks(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && IsBlank(s[a])) ++a;
    while (b > a && IsBlank(s[b - 1])) --b;
    return s.substr(a, b - a);
}

std::string LeadingDigits(const std::string& s) {
    size_t n = 0;
    while (n < s.size() && isdigit(static_cast<unsigned char>(s[n]))) ++n;
    return s.substr(0, n);
}

}  // namespace

// The index is compared with the kTag constants, so open_tags must keep their order. H1 to H6 and
// UL, OL, DL have to stay consecutive, since heading sizes and list kinds are computed from
// differences of these indexes.
int OpenTagIndex(const std::string& name) {
    for (int i = 0; i < kOpenTagCount; ++i)
        if (strcasecmp(name.c_str(), open_tags[i]) == 0) return i;
    return -1;
}

bool TagIs(const std::string& tag, const char* name) { return strcasecmp(tag.c_str(), name) == 0; }

size_t TranslateEntity(const std::string& text, size_t pos, std::string& out) {
    for (const Entity& e : entities)
        if (StartsWithNoCase(text, pos, e.name)) {
            out += e.text;
            return strlen(e.name);
        }
    return 0;
}

// text[pos] must be the opening bracket. With a href="x" between the brackets, the name is "a",
// the attributes are the rest, and end is the byte after the closing bracket. The name of a
// closing tag keeps its slash, while open is the index of the name without it. A tag that is not
// closed takes the rest of the text, so a caller that goes on at end still finishes.
Tag ReadTag(const std::string& text, size_t pos) {
    Tag tag;
    size_t i = pos + 1;
    while (i < text.size() && text[i] != '>' && !IsBlank(text[i])) ++i;
    tag.name = text.substr(pos + 1, i - pos - 1);
    size_t close = text.find('>', i);
    if (close == std::string::npos) {
        tag.attributes = text.substr(i);
        tag.end = text.size();
    } else {
        tag.attributes = text.substr(i, close - i);
        tag.end = close + 1;
    }
    tag.closing = !tag.name.empty() && tag.name[0] == '/';
    tag.open = OpenTagIndex(tag.closing ? tag.name.substr(1) : tag.name);
    return tag;
}

// Returns where reading goes on. Input past the limit is dropped but still consumed, and an entity
// is added whole or not at all. For "&lt;b" at 0 the word gets the one translated character and 4
// comes back; an unknown entity gives a plain "&", and what follows it is read as ordinary text.
size_t AddWordCharacter(const std::string& text, size_t pos, std::string& word, size_t limit) {
    if (text[pos] != '&') {
        if (word.size() < limit) word += text[pos];
        return pos + 1;
    }
    std::string entity;
    size_t used = TranslateEntity(text, pos + 1, entity);
    if (!used) entity = "&";
    if (word.size() + entity.size() <= limit) word += entity;
    return pos + 1 + used;
}

// True when the tag is dealt with. For TITLE, pos moves to the start of the next tag, or to end
// when there is none, so that the title's text is not laid out. title may be null.
bool HeadTag(const Tag& tag, const std::string& text, size_t& pos, size_t end, bool& head, std::string* title) {
    if (TagIs(tag.name, "head") || TagIs(tag.name, "/head")) {
        head = !tag.closing;
        return true;
    }
    if (!TagIs(tag.name, "title")) return false;
    size_t next = std::min(text.find('<', pos), end);
    if (title) *title = text.substr(pos, std::min(next - pos, kMaxWordBytes));
    pos = next;
    return true;
}

bool InlineFont(const std::string& tag, Fl_Font current, Fl_Font& font) {
    if (TagIs(tag, "b")) font = current | FL_BOLD;
    else if (TagIs(tag, "i") || TagIs(tag, "span")) font = current | FL_ITALIC;
    else if (TagIs(tag, "code")) font = FL_COURIER;
    else if (TagIs(tag, "kbd")) font = FL_COURIER_BOLD;
    else if (TagIs(tag, "var")) font = FL_COURIER_ITALIC;
    else return false;
    return true;
}

// Asks InlineFont about the name without its slash, so that the tags that push a font and those
// that pop it stay the same set.
bool ClosesInlineFont(const std::string& tag) {
    Fl_Font unused;
    return tag.size() > 1 && tag[0] == '/' && InlineFont(tag.substr(1), FL_HELVETICA, unused);
}

// A heading grows by 7 minus its level: with text size 12, H1 gets 18 and H6 gets 13. format_table
// measures with these values and format has the same formula in its own switch, so a change in one
// belongs in the other. False leaves both outputs unchanged.
bool BlockFont(int open, Fl_Font textFont, int textSize, Fl_Font& font, int& size) {
    if (open >= kTagH1 && open <= kTagH6) {
        font = FL_HELVETICA_BOLD;
        size = textSize + 7 - (open - kTagH1 + 1);
    } else if (open == kTagDt) {
        font = textFont | FL_ITALIC;
        size = textSize;
    } else if (open == kTagPre) {
        font = FL_COURIER;
        size = textSize;
    } else if (open == kTagLi) {
        font = textFont;
        size = textSize;
    } else {
        return false;
    }
    return true;
}

// Plain attributes are searched before STYLE items, so width="50" wins over a width in a style,
// and the first match wins within each search. An attribute without "=" is found with an empty
// value.
bool GetAttribute(const std::string& attributes, const char* name, std::string& value) {
    value.clear();
    if (attributes.empty()) return false;
    std::vector<std::string> words = AttributeWords(attributes);
    size_t nameLength = strlen(name);
    for (const std::string& w : words) {
        size_t eq = w.find('=');
        std::string key = TrimBlanks(w.substr(0, eq));
        if (key.size() == nameLength && strcasecmp(key.c_str(), name) == 0) {
            if (eq != std::string::npos) value = TrimBlanks(w.substr(eq + 1));
            return true;
        }
    }
    for (const std::string& w : words) {
        if (strncasecmp(w.c_str(), "style", 5) != 0) continue;
        size_t eq = w.find('=');
        std::string style = eq == std::string::npos ? std::string() : w.substr(eq + 1);
        size_t start = 0;
        while (start <= style.size()) {
            size_t semi = style.find(';', start);
            std::string item = TrimBlanks(style.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
            size_t colon = item.find(':');
            std::string key = TrimBlanks(item.substr(0, colon));
            if (!key.empty() && strcasecmp(key.c_str(), name) == 0) {
                std::string v = colon == std::string::npos ? std::string() : TrimBlanks(item.substr(colon + 1));
                bool numeric = false;
                for (const char* s : style_items) numeric = numeric || strcasecmp(key.c_str(), s) == 0;
                // The names in style_items keep just their leading digits, so style="width:120px"
                // answers a request for width with "120"; other items are passed on whole.
                value = numeric ? LeadingDigits(v) : v;
                return true;
            }
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
    }
    return false;
}

std::string AttributeText(const std::string& attributes, const char* name, const char* fallback) {
    std::string value;
    return GetAttribute(attributes, name, value) ? value : std::string(fallback);
}

// The fallback stands for a missing attribute; a value that is no number gives 0. The clamp leaves
// room for the sums the layout makes with the result.
int AttributeNumber(const std::string& attributes, const char* name, int fallback) {
    std::string value;
    if (!GetAttribute(attributes, name, value)) return fallback;
    long n = strtol(value.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(n, -1000000, 1000000));
}

// The value may be shortened: it matches the first entry of align_names that begins with it,
// ignoring case, so "r" is right. An unknown value gives left; the fallback is for a missing
// attribute.
int GetAlign(const std::string& attributes, int fallback) {
    std::string value;
    if (!GetAttribute(attributes, "align", value)) return fallback;
    for (const AlignName& a : align_names)
        if (strncasecmp(a.name, value.c_str(), value.size()) == 0 && value.size() <= strlen(a.name)) return a.align;
    return kLeft;
}

// Equal components go to FLTK's gray ramp, others to its colour cube: "#808080" has 128 three
// times and gives ramp step 128 * 24 / 256 = 12, while "#ff0000" gives the top red step. The
// fallback is used for a null value only.
Fl_Color GetHtmlColor(const char* value, Fl_Color fallback) {
    if (!value) return fallback;
    if (value[0] == '#') {
        unsigned long rgb = strtoul(value + 1, nullptr, 16) & 0xffffff;
        int r = static_cast<int>(rgb >> 16), g = static_cast<int>((rgb >> 8) & 255), b = static_cast<int>(rgb & 255);
        if (r == g && g == b) return fl_gray_ramp(r * FL_NUM_GRAY / 256);
        return fl_color_cube(r * (FL_NUM_RED - 1) / 255, g * (FL_NUM_GREEN - 1) / 255, b * (FL_NUM_BLUE - 1) / 255);
    }
    return GetColor(value);
}

int LengthValue(const std::string& text, int whole) {
    if (text.empty()) return 0;
    long n = std::clamp<long>(strtol(text.c_str(), nullptr, 10), -1000000, 1000000);
    if (text.back() == '%') return static_cast<int>(static_cast<long long>(whole) * n / 100);
    return static_cast<int>(n);
}

// ---- Files and links ---------------------------------------------------------------

std::string DirectoryOf(const std::string& filename) {
    size_t slash = filename.rfind('/');
    if (slash == std::string::npos) return "";
    if (slash > 0 && filename[slash - 1] == '/') return filename;
    return filename.substr(0, slash);
}

bool IsRemoteLink(const std::string& name) {
    for (const char* type : remote_links)
        if (StartsWithNoCase(name, 0, type)) return true;
    return false;
}

// A colon marks a name with a scheme. With directory "file:/a/b" the link "c" gives "file:/a/b/c"
// and "/c" gives "file:/c". A link with a scheme of its own, and an absolute one under a plain
// directory, comes back as it is; without a directory a relative link is taken from cwd.
std::string ResolveLink(const std::string& directory, const std::string& link, const std::string& cwd) {
    if (directory.find(':') != std::string::npos && link.find(':') == std::string::npos) {
        if (!link.empty() && link[0] == '/') {
            // The scheme, and the host after "//" when there is one, stay.
            size_t colon = directory.find(':');
            size_t root = colon + 1;
            if (directory.compare(root, 2, "//") == 0) {
                size_t slash = directory.find('/', root + 2);
                root = slash == std::string::npos ? directory.size() : slash;
            }
            return directory.substr(0, root) + link;
        }
        return directory + "/" + link;
    }
    if ((!link.empty() && link[0] == '/') || link.find(':') != std::string::npos) return link;
    if (!directory.empty()) return directory + "/" + link;
    return "file:" + cwd + "/" + link;
}

std::string WorkingDirectory() {
    std::vector<char> buffer(1024);
    // getcwd reports a short buffer with ERANGE, so the buffer doubles until the name fits;
    // another error, or a buffer already past 1 MB, gives the empty text.
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE || buffer.size() > (1u << 20)) return "";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

bool ReadDocument(const std::string& name, std::string& out, size_t limit, int& error) {
    out.clear();
    std::string local = StartsWithNoCase(name, 0, "file:") ? name.substr(5) : name;
    // Opened without waiting, so that a pipe cannot block the reader.
    int fd = open(local.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        close(fd);
        return false;
    }
    // From here the stream owns fd and fclose closes it; when fdopen fails, the descriptor still
    // has to be closed by hand.
    FILE* file = fdopen(fd, "rb");
    if (!file) {
        error = errno;
        close(fd);
        return false;
    }
    size_t want = std::min<size_t>(limit, static_cast<size_t>(std::max<off_t>(info.st_size, 0)));
    out.resize(want);
    size_t got = want ? fread(&out[0], 1, want, file) : 0;
    // A file that shrank since fstat gives fewer bytes than asked for, so the text is cut to what
    // arrived.
    out.resize(got);
    fclose(file);
    return true;
}

}  // namespace brennic::html

// ---- The layout pass ---------------------------------------------------------------

namespace brennic {

using namespace html;

namespace {

// The cast matters: isspace is undefined for a negative char, which a UTF-8 byte can be.
bool IsSpace(char c) { return isspace(static_cast<unsigned char>(c)) != 0; }

// The most bytes a word, a title or a link target keeps.
constexpr size_t kMaxWord = kMaxWordBytes;
// Size of the column arrays in format and format_table; columns past it are not measured and add
// no width.
constexpr int kMaxColumns = 200;
constexpr int kMaxListLevels = 256;

}  // namespace

void HelpView::FontStack::init(Fl_Font f, int s) {
    depth = 0;
    font[0] = f;
    size[0] = s;
    fl_font(f, s);
}

// When the stack is full the top entry is overwritten, so deep nesting does not move the index
// past the last slot.
void HelpView::FontStack::push(Fl_Font f, int s) {
    if (depth < kDepth - 1) ++depth;
    font[depth] = f;
    size[depth] = s;
    fl_font(f, s);
}

void HelpView::FontStack::pop() {
    if (depth > 0) --depth;
    fl_font(font[depth], size[depth]);
}

// Ends a line whose pen stopped at xx. block.w is the right edge, not a width: with x 4, w 304 and
// xx 104, a right-aligned line moves by 200 and a centred one by 100. Links added since firstLink
// move along, both edges, and firstLink advances so that the next line leaves them alone. Once
// kLines is reached, further lines overwrite the last slot of block.line.
int HelpView::do_align(HelpBlock& block, int line, int xx, int align, size_t& firstLink) {
    int offset = 0;
    if (align == kRight) offset = block.w - xx;
    else if (align == kCenter) offset = (block.w - xx) / 2;
    block.line[line] = block.x + offset;
    if (line < HelpBlock::kLines - 1) ++line;
    for (size_t i = firstLink; i < links_.size(); ++i) {
        links_[i].x += offset;
        links_[i].w += offset;
    }
    firstLink = links_.size();
    return line;
}

// Finds the column widths before a cell is placed; start is the opening bracket of the TABLE tag,
// and columns must have room for kMaxColumns. Per column it keeps the widest line as the natural
// width and the widest word or image as the minimum. The columns are then shrunk together when
// they exceed the table's width or, without one, the view's.
void HelpView::format_table(int& tableWidth, int* columns, size_t start) {
    int minWidths[kMaxColumns] = {};
    for (int i = 0; i < kMaxColumns; ++i) columns[i] = 0;
    const std::string& t = document_;
    size_t n = t.size();
    int columnCount = 0, column = -1, span = 1, cellWidth = 0, cellMax = 0;
    bool inCell = false, pre = false, needspace = false;
    std::string word;
    Fl_Font font = textFont_;
    int fsize = textSize_;
    fonts_.push(font, fsize);
    // A cell's widest line is divided over the columns it spans, and a column is raised to its
    // share but not lowered: 300 over a colspan of 3 asks for at least 100 in each.
    auto closeCell = [&]() {
        if (!inCell) return;
        int share = cellMax / std::max(span, 1);
        for (int c = column; c < column + span && c < kMaxColumns; ++c)
            if (c >= 0 && columns[c] < share) columns[c] = share;
        inCell = false;
    };
    // Adds the pending word to the cell's current line. Words outside a cell are dropped, which
    // also disposes of the TABLE tag's own text, where the scan starts.
    auto measureWord = [&]() {
        if (word.empty()) return;
        if (inCell && column >= 0 && column < kMaxColumns) {
            int ww = static_cast<int>(fl_width(word.c_str()));
            if (needspace) ww += static_cast<int>(fl_width(' '));
            if (ww > minWidths[column]) minWidths[column] = ww;
            cellWidth += ww;
            if (cellWidth > cellMax) cellMax = cellWidth;
        }
        needspace = false;
        word.clear();
    };
    size_t p = start + 1;
    while (p < n) {
        char c = t[p];
        // The word has to be measured before the tag is handled, since the tag may change the
        // font.
        if (c == '<' || IsSpace(c)) measureWord();
        if (c == '<') {
            Tag tag = ReadTag(t, p);
            p = tag.end;
            const std::string& name = tag.name;
            if (TagIs(name, "table")) break;
            bool closing = tag.closing;
            int open = tag.open;
            if (TagIs(name, "br") || TagIs(name, "hr")) {
                cellWidth = 0;
            } else if (open >= 0 && !closing) {
                cellWidth = 0;
                if (!BlockFont(open, textFont_, textSize_, font, fsize)) {
                    font = textFont_;
                    fsize = textSize_;
                }
                if (open == kTagPre) pre = true;
                if (open == kTagLi) cellWidth = 4 * fsize;
                fonts_.push(font, fsize);
            } else if (open >= 0 && closing) {
                if (open == kTagTable) continue;
                if (open == kTagPre) pre = false;
                cellWidth = 0;
                fonts_.pop();
            } else if (TagIs(name, "tr") || TagIs(name, "/tr")) {
                closeCell();
                column = -1;
            } else if (TagIs(name, "td") || TagIs(name, "th")) {
                if (inCell) closeCell();
                // span still holds the previous cell's value here: after a colspan of 2 in column
                // 0 the next cell is column 2. A row start has set column to -1, so its first cell
                // is column 0.
                column = column < 0 ? 0 : column + span;
                span = std::max(1, AttributeNumber(tag.attributes, "colspan", 1));
                columnCount = std::min(kMaxColumns, std::max(columnCount, column + span));
                font = TagIs(name, "th") ? (textFont_ | FL_BOLD) : textFont_;
                fsize = textSize_;
                fonts_.push(font, fsize);
                std::string width;
                cellMax = GetAttribute(tag.attributes, "width", width) ? LengthValue(width, w()) : 0;
                cellWidth = 0;
                inCell = true;
            } else if (TagIs(name, "/td") || TagIs(name, "/th")) {
                closeCell();
                fonts_.pop();
            } else if (Fl_Font f; InlineFont(name, fonts_.top_font(), f)) {
                fonts_.push(f, fonts_.top_size());
            } else if (ClosesInlineFont(name)) {
                fonts_.pop();
            } else if (TagIs(name, "img") && inCell && column >= 0 && column < kMaxColumns) {
                // Only images already in the cache are measured here: the
                // layout pass reads them when it reaches them.
                html::ImageEntry* e = drawn_image(tag.attributes);
                int iw = e ? e->w : kBrokenWidth;
                if (iw > minWidths[column]) minWidths[column] = iw;
                cellWidth += iw;
                if (cellWidth > cellMax) cellMax = cellWidth;
            }
        } else if (c == '\n' && pre) {
            cellWidth = 0;
            ++p;
        } else if (IsSpace(c)) {
            needspace = true;
            ++p;
        } else {
            p = AddWordCharacter(t, p, word, kMaxWord);
        }
    }
    closeCell();
    // Drops whatever the scan left on the stack and the caller's entries with it; format sets its
    // font again right after the call.
    fonts_.init(textFont_, textSize_);
    tableWidth = 0;
    // The table's own width.
    Tag table = ReadTag(t, start);
    std::string width;
    if (GetAttribute(table.attributes, "width", width)) tableWidth = LengthValue(width, w());
    if (columnCount == 0) return;
    long long sum = 0;
    for (int i = 0; i < columnCount; ++i) sum += columns[i];
    long long scale = tableWidth > 0 ? tableWidth : (sum > w() ? w() : sum);
    if (sum > scale) {
        long long remaining = sum, left = scale, total = 0;
        for (int i = 0; i < columnCount; ++i) {
            long long natural = columns[i];
            // Shares what is left in proportion to what remains: columns of 300 and 100 in a width
            // of 200 get 200 * 300 / 400 = 150, then 50 * 100 / 100 = 50. A column raised to its
            // minimum takes more from left, so later ones get less; left may even turn negative,
            // and the minimum then decides. The total can therefore exceed the target.
            long long share = remaining > 0 ? left * natural / remaining : minWidths[i];
            if (share < minWidths[i]) share = minWidths[i];
            remaining -= natural;
            left -= share;
            columns[i] = static_cast<int>(share);
            total += share;
        }
        tableWidth = static_cast<int>(total);
    } else if (tableWidth == 0) {
        tableWidth = static_cast<int>(sum);
    }
}

// xx is the pen, yy the baseline of the current line and hh that line's height so far, which is
// added to yy and to the block's h when the line ends. Without a document the lists stay empty and
// the result is true. False means that the widget was deleted during the pass, so the caller must
// not touch it.
bool HelpView::format() {
    Fl_Widget_Tracker self(this);
    title_ = "Untitled";
    background_ = color();
    textColor_ = defaultTextColor_;
    linkColor_ = selection_color();
    size_ = 0;
    blocks_.clear();
    links_.clear();
    targets_.clear();
    if (!hasDocument_) return true;
    // Entries sized by percentage were computed for the view's size in an earlier pass and must
    // not be found again in this one.
    images_.RemoveSizeDependent();

    const std::string& t = document_;
    const size_t n = t.size();
    fonts_.init(textFont_, textSize_);
    Fl_Font font = textFont_;
    int fsize = textSize_;
    int xx = 4, yy = fsize + 2, hh = 0, line = 0;
    size_t firstLink = 0;
    int align = kLeft, newalign = kLeft;
    bool linkOpen = false, head = false, pre = false, needspace = false;
    bool preLineEmpty = true;  // nothing on the current PRE line yet
    bool tableColored = false;  // inside a table with a BGCOLOR
    Fl_Color tableColor = background_;
    std::string linkTarget;
    int row = -1, column = 0, border = 0;
    int columns[kMaxColumns] = {};
    // The open lists, innermost last: kind and the next item number.
    struct OpenList {
        int kind;
        int counter;
    };
    std::vector<OpenList> lists;
    int listLevel = 0;  // may exceed what `lists` keeps
    std::string word;

    // right is the absolute right edge and goes into w. The block records the font, list, link and
    // table state in force at its start. push_back may move the blocks, so a reference from cur()
    // or blocks_ must not be used after this call.
    auto newBlock = [&](size_t start, int bx, int by, int right, int bborder) {
        HelpBlock b;
        b.start = b.end = start;
        b.x = bx;
        b.y = by;
        b.w = right;
        b.border = static_cast<unsigned char>(std::clamp(bborder, 0, 255));
        b.listLevel = listLevel;
        b.listKind = lists.empty() ? 0 : lists.back().kind;
        b.font = fonts_.top_font();
        b.fontSize = fonts_.top_size();
        b.inLink = linkOpen;
        b.inTable = tableColored;
        b.tableColor = tableColor;
        blocks_.push_back(b);
    };
    auto cur = [&]() -> HelpBlock& { return blocks_.back(); };
    // w and h hold the right and bottom edges. The target is split at its last "#":
    // "page.html#part" gives the file page.html and the name part.
    auto addLink = [&](int lx, int ly, int lw, int lh) {
        HelpLink l;
        size_t hash = linkTarget.rfind('#');
        l.filename = hash == std::string::npos ? linkTarget : linkTarget.substr(0, hash);
        if (hash != std::string::npos) l.name = linkTarget.substr(hash + 1);
        l.x = lx;
        l.y = ly;
        l.w = lx + lw;
        l.h = ly + lh;
        links_.push_back(std::move(l));
    };
    auto lineBreak = [&]() {
        line = do_align(cur(), line, xx, align, firstLink);
        xx = cur().x;
        yy += hh;
        cur().h += hh;
        hh = 0;
    };
    // Places a box of ww x boxH as a word does (blank, break, link box).
    auto placeBox = [&](int ww, int boxH, bool image) {
        if (needspace && xx > cur().x) xx += static_cast<int>(fl_width(' '));
        if (xx + ww > cur().w) lineBreak();
        if (linkOpen) {
            if (image) addLink(xx, yy - boxH, ww, boxH);
            else addLink(xx, yy - fsize, ww, fsize);
        }
        xx += ww;
        hh = std::max(hh, boxH + 2);
        needspace = false;
    };
    // Places the finished word, or drops it inside HEAD. In PRE it also consumes the whitespace
    // that follows, which is why p is passed by reference, and ends a line at each newline.
    auto endWord = [&](size_t& p) {
        if (head) {
            word.clear();
            while (p < n && IsSpace(t[p])) ++p;
            return;
        }
        int ww = static_cast<int>(fl_width(word.c_str()));
        word.clear();
        if (pre) {
            while (p < n && IsSpace(t[p])) {
                if (t[p] == '\n') {
                    if (linkOpen) addLink(xx, yy - hh, ww, hh);
                    line = do_align(cur(), line, xx, align, firstLink);
                    xx = cur().x;
                    yy += hh;
                    cur().h += hh;
                    // The next line gets its height at once, so with two newlines in a row the
                    // empty line between them still takes fsize + 2.
                    hh = fsize + 2;
                    preLineEmpty = true;
                } else {
                    hh = std::max(hh, fsize + 2);
                }
                ++p;
            }
            needspace = false;
        } else {
            placeBox(ww, fsize, false);
        }
    };
    // Inside a table row new blocks keep the right edge of the current one, so blocks nested in a
    // cell stay within it.
    auto rightEdge = [&]() { return row >= 0 ? cur().w : w() - 24; };

    // Makes cur() valid before the loop; the pop_back below requires more than one block, so
    // blocks_ does not become empty again.
    newBlock(0, 4, yy, w() - 24, 0);
    size_t p = 0;
    while (p < n) {
        char c = t[p];
        // The word is placed before the tag or blank after it is handled, while its own font and
        // link are in force. The loop then looks at p afresh, as endWord may have moved it.
        if (!word.empty() && (c == '<' || IsSpace(c))) {
            endWord(p);
            continue;
        }
        if (c == '<') {
            size_t tagStart = p;
            Tag tag = ReadTag(t, p);
            p = tag.end;
            const std::string& name = tag.name;
            const std::string& attrs = tag.attributes;
            bool closing = tag.closing;
            int open = tag.open;
            if (HeadTag(tag, t, p, n, head, &title_)) {
                // HEAD, /HEAD and TITLE are done.
            } else if (TagIs(name, "a")) {
                std::string value;
                if (GetAttribute(attrs, "name", value)) targets_.push_back({value, yy - fsize - 2});
                if (GetAttribute(attrs, "href", value)) {
                    linkOpen = true;
                    linkTarget = value.substr(0, kMaxWord);
                }
            } else if (TagIs(name, "/a")) {
                linkOpen = false;
            } else if (TagIs(name, "body")) {
                std::string value;
                background_ = GetAttribute(attrs, "bgcolor", value) ? GetHtmlColor(value.c_str(), color()) : color();
                textColor_ = GetAttribute(attrs, "text", value) ? GetHtmlColor(value.c_str(), defaultTextColor_)
                                                                : defaultTextColor_;
                linkColor_ = GetAttribute(attrs, "link", value) ? GetHtmlColor(value.c_str(), selection_color())
                                                                : selection_color();
            } else if (TagIs(name, "br")) {
                line = do_align(cur(), line, xx, align, firstLink);
                xx = cur().x;
                cur().h += 2 * hh;
                yy += 2 * hh;
                hh = 0;
            } else if (open >= 0 && !closing) {
                // An opening block tag ends the current block: its text stops at the tag, its last
                // line is aligned and added to h, and the next baseline is taken from the block's
                // y and h.
                cur().end = tagStart;
                line = do_align(cur(), line, xx, align, firstLink);
                xx = cur().x;
                cur().h += hh;
                yy = cur().y + cur().h;
                hh = 0;
                int number = 0;
                switch (open) {
                case kTagCenter:
                    // newalign is the default for later blocks without an ALIGN, until a closing
                    // CENTER, DIV, BLOCKQUOTE or PRE sets it back to left.
                    align = newalign = kCenter;
                    break;
                case kTagP:
                case kTagDd:
                    yy += fsize + 2;
                    break;
                case kTagUl:
                case kTagOl:
                case kTagDl:
                    cur().h += fsize + 2;
                    xx += 4 * fsize;
                    ++listLevel;
                    // The kind is 0 for UL, 1 for OL and 2 for DL. Past kMaxListLevels nothing is
                    // stored, so deeper items use the innermost list that was kept.
                    if (listLevel <= kMaxListLevels) lists.push_back({open - kTagUl, 1});
                    break;
                case kTagLi:
                    font = textFont_;
                    fsize = textSize_;
                    align = GetAlign(attrs, newalign);
                    if (!lists.empty() && lists.back().kind == 1) number = lists.back().counter++;
                    break;
                case kTagDt:
                    align = GetAlign(attrs, newalign);
                    font = textFont_ | FL_ITALIC;
                    fsize = textSize_;
                    yy += fsize + 2;
                    break;
                case kTagHr:
                    hh = 2 * fsize;
                    yy += fsize;
                    break;
                case kTagPre:
                    font = FL_COURIER;
                    fsize = textSize_;
                    pre = true;
                    align = GetAlign(attrs, newalign);
                    break;
                case kTagTable: {
                    std::string bg;
                    tableColored = GetAttribute(attrs, "bgcolor", bg);
                    tableColor = tableColored ? GetHtmlColor(bg.c_str(), background_) : background_;
                    border = std::max(0, AttributeNumber(attrs, "border", 0));
                    cur().h += fsize + 2;
                    int tableWidth = 0;
                    format_table(tableWidth, columns, tagStart);
                    fl_font(font, fsize);
                    column = 0;
                    break;
                }
                case kTagDiv:
                    align = GetAlign(attrs, newalign);
                    break;
                case kTagBlockquote:
                    break;
                default:  // headings
                    align = GetAlign(attrs, newalign);
                    font = FL_HELVETICA_BOLD;
                    fsize = textSize_ + 7 - (open - kTagH1 + 1);
                    yy += fsize + 2;
                    break;
                }
                // Pushed even when the font did not change, because the closing tag pops one
                // entry.
                fonts_.push(font, fsize);
                newBlock(tagStart, xx, yy, rightEdge(), 0);
                cur().listNumber = number;
                needspace = false;
                line = 0;
            } else if (open >= 0 && closing) {
                line = do_align(cur(), line, xx, align, firstLink);
                xx = cur().x;
                cur().end = p;
                bool listClose = open == kTagUl || open == kTagOl || open == kTagDl;
                if (open >= kTagH1 && open <= kTagH6) {
                    cur().h += fsize + 2;
                    yy += fsize + 2;
                } else if (listClose) {
                    xx -= 4 * fsize;
                    if (listLevel > 0) --listLevel;
                    // Keeps lists in step with listLevel: at level 257 there are 256 entries, so
                    // going back to 256 removes nothing, and the next close, to 255, removes one.
                    if (static_cast<int>(lists.size()) > listLevel) lists.pop_back();
                    if (listLevel == 0) cur().h += fsize + 2;
                } else if (open == kTagPre) {
                    // A last line without a line end keeps its height.
                    pre = false;
                    if (preLineEmpty) hh = 0;
                    newalign = kLeft;
                } else if (open == kTagCenter || open == kTagDiv || open == kTagBlockquote) {
                    newalign = kLeft;
                } else if (open == kTagTable) {
                    cur().h += fsize + 2;
                    tableColored = false;
                }
                fonts_.pop();
                font = fonts_.top_font();
                fsize = fonts_.top_size();
                while (p < n && IsSpace(t[p])) ++p;
                cur().h += hh;
                yy += (listClose && listLevel == 0) ? fsize + 2 : hh;
                newBlock(p, xx, yy, rightEdge(), 0);
                needspace = false;
                hh = 0;
                line = 0;
                // Set after do_align above has finished the old line with the old alignment.
                align = newalign;
            } else if (TagIs(name, "tr") || (TagIs(name, "/tr") && row >= 0)) {
                cur().end = tagStart;
                line = do_align(cur(), line, xx, align, firstLink);
                xx = cur().x;
                cur().h += hh;
                if (row >= 0) {
                    // Gives the blocks of the finished row, from index r to the end, one common
                    // height taken from the lowest bottom among them: with the current block's y
                    // at 100 and bottoms at 130 and 150, they all get 150 - 100 + 2 = 52.
                    size_t r = static_cast<size_t>(row);
                    int bottom = blocks_[r].y + blocks_[r].h;
                    for (size_t b = r + 1; b < blocks_.size(); ++b)
                        bottom = std::max(bottom, blocks_[b].y + blocks_[b].h);
                    int height = bottom - cur().y + 2;
                    for (size_t b = r; b < blocks_.size(); ++b) blocks_[b].h = height;
                    if (TagIs(name, "/tr")) xx = blocks_[r].x;
                }
                // The next row's text starts a line below the frames of
                // this one (a cell's frame reaches h - 8 below its baseline).
                yy = cur().y + cur().h + fsize - 4;
                hh = 0;
                newBlock(tagStart, xx, yy, w() - 24, 0);
                // row is the index of the row's own block, -1 outside a row. An index survives the
                // growth of blocks_, where a pointer would not.
                row = TagIs(name, "tr") ? static_cast<int>(blocks_.size()) - 1 : -1;
                column = 0;
                line = 0;
                needspace = false;
            } else if ((TagIs(name, "td") || TagIs(name, "th")) && row >= 0) {
                cur().end = tagStart;
                line = do_align(cur(), line, xx, align, firstLink);
                cur().h += hh;
                bool th = TagIs(name, "th");
                font = th ? (textFont_ | FL_BOLD) : textFont_;
                fsize = textSize_;
                const HelpBlock& rowBlock = blocks_[static_cast<size_t>(row)];
                // Cells start after the widths of the earlier columns and a gap of 6 for each:
                // with row x 4, fsize 12 and a first column 100 wide, the first cell begins at 4 +
                // 12 + 3 = 19 and the second at 19 + 106 = 125.
                long long left = rowBlock.x + fsize + 3;
                for (int i = 0; i < column && i < kMaxColumns; ++i) left += columns[i] + 6;
                int span = std::max(1, AttributeNumber(attrs, "colspan", 1));
                long long width = 0;
                for (int i = column; i < column + span && i < kMaxColumns; ++i) width += columns[i];
                xx = static_cast<int>(std::min<long long>(left, 1000000));
                int rowY = rowBlock.y;
                // A block with no text in front of the cell is dropped, except the row's own
                // block, which row refers to.
                if (cur().start == cur().end && blocks_.size() > 1 &&
                    static_cast<int>(blocks_.size()) - 1 != row)
                    blocks_.pop_back();
                fonts_.push(font, fsize);
                yy = rowY;
                hh = 0;
                newBlock(tagStart, xx, yy, static_cast<int>(std::min<long long>(xx + width, 1000000)), border);
                line = 0;
                needspace = false;
                align = GetAlign(attrs, th ? kCenter : kLeft);
                // Held at kMaxColumns, so that a row with a great many cells cannot overflow the
                // sum of column and span.
                column = std::min(column + span, kMaxColumns);
            } else if ((TagIs(name, "/td") || TagIs(name, "/th")) && row >= 0) {
                fonts_.pop();
                font = fonts_.top_font();
                fsize = fonts_.top_size();
            } else if (InlineFont(name, fonts_.top_font(), font)) {
                fonts_.push(font, fsize);
            } else if (ClosesInlineFont(name)) {
                fonts_.pop();
                font = fonts_.top_font();
                fsize = fonts_.top_size();
            } else if (TagIs(name, "img")) {
                int iw = kBrokenWidth, ih = kBrokenHeight;
                bool gone = false;
                layout_image(attrs, iw, ih, gone);
                // The widget may be gone after layout_image, so the pass ends at once without
                // touching a member.
                if (gone || !self.exists()) return false;
                fl_font(font, fsize);
                if (!head) placeBox(iw, ih, true);
            }
            continue;
        }
        if (c == '\n' && pre) {
            if (linkOpen) addLink(xx, yy - hh, 0, hh);
            line = do_align(cur(), line, xx, align, firstLink);
            xx = cur().x;
            yy += hh;
            cur().h += hh;
            needspace = false;
            preLineEmpty = true;
            ++p;
        } else if (IsSpace(c)) {
            needspace = true;
            ++p;
        } else {
            p = AddWordCharacter(t, p, word, kMaxWord);
            hh = std::max(hh, fsize + 2);
            preLineEmpty = false;
        }
    }
    // The text may end without a blank or tag after the last word.
    if (!word.empty()) endWord(p);
    cur().end = n;
    do_align(cur(), line, xx, align, firstLink);
    size_ = yy + hh;
    std::sort(targets_.begin(), targets_.end(), [](const HelpTarget& a, const HelpTarget& b) {
        return strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
    });
    // Stable, so that blocks with the same y, such as the cells of a row, stay in document order.
    // It has to wait for the end of the loop, because row is an index into the unsorted list.
    std::stable_sort(blocks_.begin(), blocks_.end(), [](const HelpBlock& a, const HelpBlock& b) { return a.y < b.y; });
    if (size_ < h() - 8) scrollbar_.hide();
    else scrollbar_.show();
    topline(topline_);
    return self.exists();
}

}  // namespace brennic
