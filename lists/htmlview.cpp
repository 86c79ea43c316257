// HelpView: construction, loading, scrolling, drawing and links.
#include "lists/htmlview.h"

#include <FL/Fl.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "images/imagefile.h"
#include "lists/htmllayout.h"

namespace brennic {

using namespace html;

namespace {

// The cast matters because isspace is undefined for negative values, which bytes above 127 become
// where char is signed.
bool IsSpace(char c) { return isspace(static_cast<unsigned char>(c)) != 0; }
// Stands in for FLTK's default callback, which would queue the widget for Fl::readqueue() each
// time topline() calls do_callback().
void NoCallback(Fl_Widget*, void*) {}

// The result becomes the document itself, so a failed load is laid out and scrolled like any other
// text.
std::string ErrorPage(const std::string& name, int error) { return name + ": " + strerror(error) + "\n"; }

}  // namespace

// The Fl_Group constructor makes this group the current one before the members are built, so
// scrollbar_ becomes its child; end() then stops later widgets from joining the view.
HelpView::HelpView(int x, int y, int w, int h, const char* label)
    : Fl_Group(x, y, w, h, label), scrollbar_(x + w - 17, y, 17, h) {
    color(FL_WHITE);
    selection_color(FL_BLUE);
    scrollbar_.value(0, h, 0, 1);
    scrollbar_.step(8.0);
    scrollbar_.show();
    scrollbar_.callback(scrollbar_callback);
    callback(NoCallback);
    end();
    html::BrokenImage();
}

HelpView::~HelpView() = default;

// parent() is the view because the scrollbar is its child. Dragging goes through topline(int), so
// it gets the same clamping and callback as a jump by link.
void HelpView::scrollbar_callback(Fl_Widget* s, void*) {
    auto* view = static_cast<HelpView*>(s->parent());
    if (view) view->topline(static_cast<int>(static_cast<Fl_Scrollbar*>(s)->value()));
}

void HelpView::resize(int x, int y, int w, int h) {
    // Calls the Fl_Widget version on purpose: Fl_Group::resize would also scale the scrollbar in
    // proportion, while here it keeps its 17 pixels at the right edge.
    Fl_Widget::resize(x, y, w, h);
    scrollbar_.resize(x + w - 17, y, 17, h);
    format();
}

void HelpView::textcolor(Fl_Color c) {
    // The current colour follows the default only while the two are equal. With both black, a call
    // with blue changes both; with red text over a black default, the text stays red and only the
    // default becomes blue.
    if (textColor_ == defaultTextColor_) textColor_ = c;
    defaultTextColor_ = c;
}

void HelpView::textfont(Fl_Font f) {
    textFont_ = f;
    format();
}

void HelpView::textsize(int s) {
    // Out-of-range sizes are clamped, not rejected: 0 becomes 1 and 5000 becomes 1000.
    textSize_ = std::clamp(s, 1, 1000);
    format();
}

// ---- Files -------------------------------------------------------------------------

bool HelpView::ask_link(const std::string& name, std::string& out, bool& refused) {
    // The return value and the flag mean different things: false says the view was deleted during
    // the callback and no member may be touched, while a refusal returns true with refused set.
    // With files disallowed the callback isn't asked at all; without a callback the name passes
    // unchanged.
    refused = false;
    out = name;
    if (!filesAllowed_) {
        refused = true;
        return true;
    }
    if (!link_) return true;
    // The callback is foreign code that may delete this view, so the tracker is checked before any
    // member is used again.
    Fl_Widget_Tracker self(this);
    const char* answer = link_(this, name.c_str());
    if (!self.exists()) return false;
    if (!answer) {
        refused = true;
        out.clear();
    } else {
        out = answer;
    }
    return true;
}

int HelpView::load(const char* name) {
    // The answer is 0 whatever happens; a failure shows up as an error page in the view. For
    // "docs/a.html#top" the file is "docs/a.html", the target "top" and the directory "docs".
    Fl_Widget_Tracker self(this);
    std::string full = name ? name : "";
    std::string target;
    if (size_t hash = full.rfind('#'); hash != std::string::npos) target = full.substr(hash + 1);
    filename_ = full.substr(0, full.find('#'));
    // Taken from the requested name, not from the callback's answer, so relative links keep
    // resolving against the name the document was asked for.
    directory_ = DirectoryOf(filename_);
    std::string local;
    bool refused = false;
    if (!ask_link(filename_, local, refused)) return 0;
    document_.clear();
    hasDocument_ = true;
    int error = 0;
    // Each failure replaces the document with a one-line message and carries on to the layout.
    // Refusal is tested first because local is empty when the callback answered null.
    if (refused)
        document_ = ErrorPage(filename_, EACCES);
    else if (IsRemoteLink(local))
        document_ = ErrorPage(filename_, EPROTONOSUPPORT);
    else if (!ReadDocument(local, document_, kMaxDocumentBytes, error))
        document_ = ErrorPage(filename_, error);
    // After a false answer nothing more of the view is touched.
    if (!format()) return 0;
    if (!target.empty())
        topline(target.c_str());
    else
        topline(0);
    return 0;
}

void HelpView::value(const char* text) {
    // Null leaves the present document alone, while "" replaces it with an empty one. filename_
    // and directory_ are not changed, so relative links still resolve against the last loaded
    // name.
    if (!text) return;
    Fl_Widget_Tracker self(this);
    document_ = text;
    hasDocument_ = true;
    if (!format()) return;
    // Must come before topline(), which runs the callback and then clears the flag; that order
    // lets the callback tell new content from plain scrolling.
    set_changed();
    topline(0);
}

bool HelpView::read_image(const std::string& src, std::vector<uint8_t>& bytes, bool& gone) {
    gone = false;
    std::string path;
    // ResolveLink needs the working directory only for an empty directory, and this one holds a
    // ":", so "" will do. With "file:/docs" and "a.gif" the path is "file:/docs/a.gif", read as
    // "/docs/a.gif" once the prefix is dropped below.
    if (directory_.find(':') != std::string::npos && src.find(':') == std::string::npos)
        path = ResolveLink(directory_, src, "");
    else if ((!src.empty() && src[0] == '/') || src.find(':') != std::string::npos)
        path = src;
    else if (!directory_.empty())
        path = directory_ + "/" + src;
    else
        path = "file:" + WorkingDirectory() + "/" + src;
    std::string local;
    bool refused = false;
    if (!ask_link(path, local, refused)) {
        // Tells layout_image() that the view no longer exists, which a plain false, meaning an
        // unreadable image, would not.
        gone = true;
        return false;
    }
    if (refused || IsRemoteLink(local)) return false;
    if (strncasecmp(local.c_str(), "file:", 5) == 0) local.erase(0, 5);
    return imgfile::ReadWholeFile(local.c_str(), bytes);
}

html::ImageEntry* HelpView::layout_image(const std::string& attributes, int& w, int& h, bool& gone) {
    gone = false;
    std::string src = AttributeText(attributes, "src");
    std::string wt = AttributeText(attributes, "width");
    std::string ht = AttributeText(attributes, "height");
    ImageRequest request{this->w(), this->h(), background_};
    // A local, not a member, so that it can still be read after the view has been deleted. The
    // parameters w and h hide the methods of the same name, hence this->w() above.
    bool viewGone = false;
    ImageEntry* e = images_.Add(src, wt, ht, true, request, [&](const std::string& name, std::vector<uint8_t>& bytes) {
        return read_image(name, bytes, viewGone);
    });
    if (viewGone) {
        gone = true;
        return nullptr;
    }
    // w and h are written only when there is an image; otherwise the caller's values stand, and
    // the returned entry may be null or have no picture.
    if (e && e->image) {
        w = e->w;
        h = e->h;
    }
    return e;
}

html::ImageEntry* HelpView::drawn_image(const std::string& attributes) {
    // Looks the entry up by the same three attribute texts that layout_image() passes to Add, but
    // supplies no reader. Null sends draw_block() to the broken-image picture.
    ImageEntry* e = images_.Find(AttributeText(attributes, "src"), AttributeText(attributes, "width"),
                                 AttributeText(attributes, "height"));
    return e && e->image ? e : nullptr;
}

// ---- Scrolling ---------------------------------------------------------------------

void HelpView::topline(const char* name) {
    // The binary search relies on targets_ being sorted by name in strcasecmp order.
    if (!name || targets_.empty()) return;
    auto it = std::lower_bound(targets_.begin(), targets_.end(), name, [](const HelpTarget& t, const char* n) {
        return strcasecmp(t.name.c_str(), n) < 0;
    });
    // lower_bound gives the first name not less than the wanted one, so equality must be checked:
    // looking for "b" among "a" and "c" finds "c". An unknown name leaves the position as it is
    // and runs no callback.
    if (it != targets_.end() && strcasecmp(it->name.c_str(), name) == 0) topline(it->y);
}

void HelpView::topline(int y) {
    if (!hasDocument_) return;
    // The 8 pixels are the top and bottom margins of 4 that draw() clips off. With h() 200, a
    // document of 150 stays at 0; one of 1000 asked for 1200 goes to 1000.
    if (size_ < h() - 8 || y < 0)
        y = 0;
    else if (y > size_)
        y = size_;
    topline_ = y;
    scrollbar_.value(topline_, h(), 0, size_);
    Fl_Widget_Tracker self(this);
    // Runs after the new position is stored, so the callback sees it. It may delete the view,
    // hence the check before the flag is cleared.
    do_callback();
    if (!self.exists()) return;
    clear_changed();
    redraw();
}

// ---- Links -------------------------------------------------------------------------

const HelpLink* HelpView::link_at(int x, int y) const {
    // In a link box w and h are the right and bottom edges, not sizes, and are exclusive: x 10
    // with w 50 covers 10 to 49. If boxes overlap, the first one wins.
    for (const HelpLink& l : links_)
        if (x >= l.x && x < l.w && y >= l.y && y < l.h) return &l;
    return nullptr;
}

int HelpView::handle(int event) {
    if (event == FL_PUSH) {
        // The scrollbar gets the first chance at a click; only a push that no child takes is
        // tested against the links.
        if (Fl_Group::handle(event)) return 1;
    } else if (event != FL_MOVE) {
        return Fl_Group::handle(event);
    }
    // Link boxes are in document coordinates, so the scroll offset is added: for a view at y 100
    // scrolled by 300, a click at 150 tests 350.
    const HelpLink* l = link_at(Fl::event_x() - x(), Fl::event_y() - y() + topline_);
    if (!l) {
        fl_cursor(FL_CURSOR_DEFAULT);
        return 1;
    }
    if (event == FL_MOVE) {
        fl_cursor(FL_CURSOR_HAND);
        return 1;
    }
    fl_cursor(FL_CURSOR_DEFAULT);
    set_changed();
    // The link's texts are copied: loading replaces the link boxes.
    std::string file = l->filename, name = l->name;
    // A link without a file name, or naming the current one, only scrolls and reads nothing. The
    // view may be gone after load() or topline(), so nothing but the return follows.
    if (!file.empty() && file != filename_)
        load(ResolveLink(directory_, file, WorkingDirectory()).c_str());
    else if (!name.empty())
        topline(name.c_str());
    else
        topline(0);
    return 1;
}

// ---- Drawing -----------------------------------------------------------------------

void HelpView::draw() {
    Fl_Boxtype b = box() ? box() : FL_DOWN_BOX;
    int ww = scrollbar_.visible() ? w() - 17 : w();
    if (scrollbar_.visible()) draw_child(scrollbar_);
    draw_box(b, x(), y(), ww, h(), background_);
    if (!hasDocument_) return;
    fl_push_clip(x() + 4, y() + 4, w() - 28, h() - 8);
    for (const HelpBlock& block : blocks_) {
        // Stopping here relies on blocks_ being ordered by y: once one block starts below the
        // view, the later ones are taken to do so too.
        if (block.y - topline_ >= h()) break;
        if (block.y + block.h >= topline_) draw_block(block);
    }
    fl_pop_clip();
}

void HelpView::draw_block(const HelpBlock& block) {
    const std::string& t = document_;
    // Drawing parses the block's piece of the document again and takes only the line starts from
    // the layout. The end is capped at the text's size so that no read runs past it.
    size_t p = block.start, end = std::min(block.end, t.size());
    int line = 0;
    // yy is the text baseline relative to the view, and hh the tallest item so far on the line,
    // which nextLine() adds to yy.
    int xx = block.line[0], yy = block.y - topline_, hh = 0;
    bool head = false, pre = false, needspace = false;
    // Starting from the font and size stored in the block lets it be drawn without parsing the
    // blocks above it, which may be scrolled out of sight.
    fonts_.init(block.font, block.fontSize);
    int fsize = block.fontSize;
    Fl_Color current = block.inLink ? linkColor_ : textColor_;
    fl_color(current);
    // Cells of a coloured table begin with the table's colour.
    Fl_Color tableColor = block.inTable ? block.tableColor : background_, cellColor = background_;
    std::string word;
    // block.w is a right edge, so the width is a difference. With block.x 10 and block.w 110 the
    // box runs from 6 to 113; its top lies fsize + 3 above the first baseline to clear the
    // letters.
    auto rect = [&](int& rx, int& ry, int& rw, int& rh) {
        rx = x() + block.x - 4;
        ry = y() + block.y - topline_ - fsize - 3;
        rw = block.w - block.x + 7;
        rh = block.h + fsize - 5;
    };
    auto fillCell = [&]() {
        // The view's background is already painted by draw(), so a cell of that colour needs no
        // fill. Otherwise the text colour is put back afterwards.
        if (cellColor == background_) return;
        int rx, ry, rw, rh;
        rect(rx, ry, rw, rh);
        fl_color(cellColor);
        fl_rectf(rx, ry, rw, rh);
        fl_color(current);
    };
    auto nextLine = [&]() {
        // The index stops at the last entry of block.line, so a block with more lines reuses that
        // start and never reads past the array.
        if (line < HelpBlock::kLines - 1) ++line;
        xx = block.line[line];
        yy += hh;
        hh = 0;
    };
    auto drawWord = [&]() {
        if (word.empty()) return;
        if (head) {
            word.clear();
            return;
        }
        int ww = static_cast<int>(fl_width(word.c_str()));
        if (!pre) {
            // A pending blank is drawn only between items, not at the start of a line. Then the
            // word wraps if it would cross the right edge: at xx 180, 30 wide, with block.w 200,
            // it moves down. Preformatted text skips both steps.
            if (needspace && xx > block.line[line]) xx += static_cast<int>(fl_width(' '));
            if (xx + ww > block.w) nextLine();
        }
        fl_draw(word.c_str(), x() + xx, y() + yy);
        xx += ww;
        hh = std::max(hh, fsize + 2);
        needspace = false;
        word.clear();
    };
    while (p < end) {
        char c = t[p];
        // The word has to be drawn before the tag is handled, since the tag may change the font,
        // colour or line it belongs to.
        if (c == '<' || (IsSpace(c) && !pre)) drawWord();
        if (c == '<') {
            Tag tag = ReadTag(t, p);
            p = tag.end;
            const std::string& name = tag.name;
            const std::string& attrs = tag.attributes;
            bool closing = tag.closing;
            int open = tag.open;
            // Tested first because it also moves p past a title's text, which would otherwise be
            // drawn as part of the page.
            if (HeadTag(tag, t, p, end, head, nullptr)) {
                // HEAD, /HEAD and TITLE are done.
            } else if (TagIs(name, "br")) {
                yy += hh;
                nextLine();
            } else if (TagIs(name, "hr")) {
                fl_line(x() + block.x, y() + yy, x() + block.w, y() + yy);
                yy += hh;
                nextLine();
            } else if (open >= 0 && !closing) {
                // Starts from the current font and size, which BlockFont leaves as they are for
                // tags that set none; the push happens either way.
                Fl_Font f = fonts_.top_font();
                fsize = fonts_.top_size();
                BlockFont(open, textFont_, textSize_, f, fsize);
                if (open == kTagPre) pre = true;
                fonts_.push(f, fsize);
                if (open == kTagLi) {
                    if (block.listKind == 1) {
                        std::string number = std::to_string(block.listNumber) + ".";
                        // The number goes to the left of the text, one font size per character:
                        // "12." at size 12 starts 36 pixels before xx.
                        fl_draw(number.c_str(), x() + xx - fsize * static_cast<int>(number.size()), y() + yy);
                    } else {
                        fl_draw("\xC2\xB7", x() + xx - fsize, y() + yy);
                    }
                }
                fillCell();
            } else if (TagIs(name, "a")) {
                std::string href;
                // An anchor without href is a mere target and keeps the present colour.
                if (GetAttribute(attrs, "href", href)) fl_color(current = linkColor_);
            } else if (TagIs(name, "/a")) {
                fl_color(current = textColor_);
            } else if (TagIs(name, "table")) {
                std::string bg;
                tableColor = GetAttribute(attrs, "bgcolor", bg) ? GetHtmlColor(bg.c_str(), background_) : background_;
            } else if (TagIs(name, "td") || TagIs(name, "th")) {
                Fl_Font f = TagIs(name, "th") ? (fonts_.top_font() | FL_BOLD) : textFont_;
                fonts_.push(f, fonts_.top_size());
                fsize = fonts_.top_size();
                std::string bg;
                // A cell's own bgcolor wins over the table's. The fill comes before the border and
                // the text so that it lies beneath them.
                cellColor = GetAttribute(attrs, "bgcolor", bg) ? GetHtmlColor(bg.c_str(), tableColor) : tableColor;
                fillCell();
                if (block.border) {
                    int rx, ry, rw, rh;
                    rect(rx, ry, rw, rh);
                    fl_rect(rx, ry, rw, rh);
                }
            } else if (Fl_Font f; InlineFont(name, fonts_.top_font(), f)) {
                fonts_.push(f, fonts_.top_size());
            } else if (ClosesInlineFont(name) || (closing && open >= kTagH1 && open <= kTagH6)) {
                fonts_.pop();
                fsize = fonts_.top_size();
            } else if (TagIs(name, "/table")) {
                tableColor = cellColor = background_;
            } else if (TagIs(name, "/td") || TagIs(name, "/th")) {
                cellColor = tableColor;
            } else if (TagIs(name, "/pre") || TagIs(name, "/div")) {
                fonts_.pop();
                fsize = fonts_.top_size();
                pre = false;
            } else if (TagIs(name, "img") && !head) {
                ImageEntry* e = drawn_image(attrs);
                // A missing picture takes the size of the broken-image one, so the text after it
                // still flows around a definite box.
                int iw = e ? e->w : kBrokenWidth, ih = e ? e->h : kBrokenHeight;
                if (needspace && xx > block.line[line]) xx += static_cast<int>(fl_width(' '));
                if (xx + iw > block.w) nextLine();
                // Turns the baseline into the top of the text line, since images are drawn from
                // their top edge: with yy 100, height 16 and descent 4 it gives 90 below y().
                int top = y() + yy - fl_height() + fl_descent() + 2;
                if (e)
                    e->image->draw(x() + xx, top);
                else
                    BrokenImage()->draw(x() + xx, top);
                // Puts the text colour back in case drawing the image changed it.
                fl_color(current);
                xx += iw;
                hh = std::max(hh, ih + 2);
                needspace = false;
            }
            continue;
        }
        if (pre && c == '\n') {
            drawWord();
            nextLine();
            // Gives an empty line its height: at size 12, a second newline straight after this one
            // still moves down 14 pixels.
            hh = fsize + 2;
            ++p;
        } else if (pre && c == '\t') {
            // Blanks up to the next multiple of 8 characters of the line.
            word += ' ';
            while (word.size() % 8) word += ' ';
            ++p;
        } else if (IsSpace(c) && !pre) {
            // Only noted here, so a run of blanks counts as one and blanks at the end of a line
            // take no width.
            needspace = true;
            ++p;
        } else {
            // Bytes beyond the limit are dropped from the word, but the position still moves on,
            // so an overlong word cannot stall the loop.
            p = AddWordCharacter(t, p, word, kMaxWordBytes);
        }
    }
    // A block may end in the middle of a word with no blank or tag to flush it.
    drawWord();
}

}  // namespace brennic
