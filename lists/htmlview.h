// HelpView: the package's own HTML view, an Fl_Group that shows one HTML
// document with a vertical scroll bar, follows the links inside it and
// shows its GIF, PNG and JPEG images. The HtmlViewer command wraps it, the
// HtmlWidget command puts it under a title and a navigation bar.
//
// The view builds no tree: it keeps the document text and a flat list of
// blocks that point into it. The layout pass (format, lists/htmllayout.cpp)
// measures the text with FLTK's font metrics into blocks, link boxes and
// targets; the drawing pass walks the same text again with the same rules,
// starting each block from the line starts and the font the layout stored.
//
// Scripts: the link function is asked before any file or image is opened
// (it may run a script), and every layout pass and scroll runs the widget's
// callback. Either may delete the view; every method that calls them checks
// for that and returns at once. The drawing pass runs no script: it shows
// only images that the layout pass put in the cache.
#pragma once
#include <FL/Fl_Group.H>
#include <FL/Fl_Scrollbar.H>

#include <string>
#include <vector>

#include "lists/htmlimages.h"

namespace brennic {

// One laid-out piece of the document, in document pixels (x from the view's
// left edge, y from the document top).
struct HelpBlock {
    size_t start = 0;   // first character in the document text
    size_t end = 0;     // the character after the block
    unsigned char border = 0;
    int x = 0;          // left edge of the text
    int y = 0;          // baseline of the first line
    int w = 0;          // right edge of the text area
    int h = 0;
    static constexpr int kLines = 32;
    int line[kLines] = {};  // x of each line's start after alignment
    int listLevel = 0;      // 0 outside lists
    int listKind = 0;       // 0 UL, 1 OL, 2 DL
    int listNumber = 0;     // the item's number in an ordered list
    Fl_Font font = FL_TIMES;  // the font in force at the block's start
    int fontSize = 12;
    bool inLink = false;      // the block starts inside a link
    bool inTable = false;     // the block lies in a table with a colour
    Fl_Color tableColor = FL_WHITE;
};

// A link box: the target without its fragment, the fragment, and the box.
struct HelpLink {
    std::string filename;
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;  // left, top, right, bottom
};

struct HelpTarget {
    std::string name;
    int y = 0;
};

// The link function: the name of a file or image to open for a name (a
// document or an image SRC path), or null to open nothing.
using HelpLinkFunction = const char* (*)(Fl_Widget* view, const char* name);

class HelpView : public Fl_Group {
public:
    HelpView(int x, int y, int w, int h, const char* label = nullptr);
    ~HelpView() override;
    HelpView(const HelpView&) = delete;
    HelpView& operator=(const HelpView&) = delete;

    void draw() override;
    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;

    // Loads a file (a "#name" at its end scrolls to that target); a file
    // that cannot be read shows an error page. Always 0.
    int load(const char* name);
    // The document from a text (null changes nothing), marked changed,
    // scrolled to the top; the text (null when there is none).
    void value(const char* text);
    const char* value() const { return hasDocument_ ? document_.c_str() : nullptr; }

    void topline(const char* name);
    void topline(int y);
    int topline() const { return topline_; }

    void link(HelpLinkFunction fn) { link_ = fn; }
    // Whether files and images may be read at all (not in a safe interpreter).
    void files_allowed(bool allowed) { filesAllowed_ = allowed; }

    const char* directory() const { return directory_.empty() ? nullptr : directory_.c_str(); }
    const char* filename() const { return filename_.empty() ? nullptr : filename_.c_str(); }
    const char* title() const { return title_.c_str(); }
    int size() const { return size_; }

    void textcolor(Fl_Color c);
    Fl_Color textcolor() const { return defaultTextColor_; }
    void textfont(Fl_Font f);
    Fl_Font textfont() const { return textFont_; }
    void textsize(int s);
    int textsize() const { return textSize_; }

    // The layout, for tests and for the widget around the view.
    const std::vector<HelpBlock>& blocks() const { return blocks_; }
    const std::vector<HelpLink>& links() const { return links_; }
    const std::vector<HelpTarget>& targets() const { return targets_; }
    html::ImageCache& images() { return images_; }
    Fl_Color layout_background() const { return background_; }
    Fl_Color layout_text_color() const { return textColor_; }
    Fl_Color layout_link_color() const { return linkColor_; }
    Fl_Scrollbar& scrollbar() { return scrollbar_; }
    // The link under a point of the view (view coordinates), or none.
    const HelpLink* link_at(int x, int y) const;
    // Runs the layout pass; false when the view was deleted meanwhile.
    bool format();

private:
    struct FontStack {
        static constexpr int kDepth = 100;
        Fl_Font font[kDepth];
        int size[kDepth];
        int depth = 0;
        void init(Fl_Font f, int s);
        void push(Fl_Font f, int s);
        void pop();
        Fl_Font top_font() const { return font[depth]; }
        int top_size() const { return size[depth]; }
    };

    void format_table(int& tableWidth, int* columns, size_t start);
    int do_align(HelpBlock& block, int line, int xx, int align, size_t& firstLink);
    // Where an IMG tag's image comes from and what it shows.
    html::ImageEntry* layout_image(const std::string& attributes, int& w, int& h, bool& gone);
    html::ImageEntry* drawn_image(const std::string& attributes);
    // Asks the link function; false when the view was deleted meanwhile.
    // `out` is empty when the name is refused.
    bool ask_link(const std::string& name, std::string& out, bool& refused);
    bool read_image(const std::string& src, std::vector<uint8_t>& bytes, bool& gone);
    void draw_block(const HelpBlock& block);
    static void scrollbar_callback(Fl_Widget* s, void*);

    std::string document_;
    bool hasDocument_ = false;
    std::string title_ = "Untitled";
    std::string directory_;
    std::string filename_;
    std::vector<HelpBlock> blocks_;
    std::vector<HelpLink> links_;
    std::vector<HelpTarget> targets_;
    html::ImageCache images_;
    FontStack fonts_;
    Fl_Font textFont_ = FL_TIMES;
    int textSize_ = 12;
    Fl_Color defaultTextColor_ = FL_BLACK;
    Fl_Color background_ = FL_WHITE;
    Fl_Color textColor_ = FL_BLACK;
    Fl_Color linkColor_ = FL_BLUE;
    int topline_ = 0;
    int size_ = 0;
    Fl_Scrollbar scrollbar_;
    HelpLinkFunction link_ = nullptr;
    bool filesAllowed_ = true;
};

}  // namespace brennic
