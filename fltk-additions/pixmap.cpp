// The package's pixmap: colour averaging through a replaceable blend function.
#include "pixmap.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace brennic::fltkx {

void blend_colors(unsigned char* rgb, unsigned char* colour, float weight) {
    for (int k = 0; k < 3; ++k)
        rgb[k] = static_cast<unsigned char>(
            static_cast<int>(static_cast<float>(rgb[k] * weight) + static_cast<float>(colour[k] * (1 - weight))));
}

namespace {

// The colour count and characters per pixel of a header line; false when it
// holds no such numbers.
bool ReadHeader(const char* header, int& ncolors, int& cpp) {
    ncolors = 0;
    cpp = 0;
    return header && sscanf(header, "%*d%*d%d%d", &ncolors, &cpp) == 2;
}

// The length of data line i: a compact colour map (line 1 when the count is
// negative) is four bytes an entry and may hold zero bytes, and so may the
// pixel rows that index it; every other line is text.
size_t LineLength(const char* const* data, int i, int width) {
    int ncolors, cpp;
    if (i > 0 && ReadHeader(data[0], ncolors, cpp) && ncolors < 0) {
        if (i == 1) return static_cast<size_t>(-static_cast<long long>(ncolors)) * 4;
        if (width > 0 && cpp > 0) return static_cast<size_t>(width) * static_cast<size_t>(cpp);
    }
    return strlen(data[i]);
}

bool IsColorKey(const std::string& word) { return word == "c" || word == "m" || word == "s" || word == "g4" || word == "g"; }

// The colour of an XPM colour line after its key characters: the words
// after the "c" key up to the next key, or else the last word.
std::string ColorWord(const std::string& line, size_t cpp) {
    std::vector<std::string> words;
    size_t i = cpp;
    while (i < line.size()) {
        while (i < line.size() && isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    for (size_t k = 0; k + 1 < words.size(); ++k) {
        if (words[k] != "c") continue;
        std::string value;
        for (size_t j = k + 1; j < words.size() && !IsColorKey(words[j]); ++j) {
            if (!value.empty()) value += ' ';
            value += words[j];
        }
        if (!value.empty()) return value;
    }
    return words.empty() ? std::string() : words.back();
}

}  // namespace

BlendPixmap::~BlendPixmap() {
    // FLTK's destructor frees only data it allocated itself.
    if (!pointers_.empty() && data() == pointers_.data()) data(nullptr, 0);
}

std::string BlendPixmap::line(int i) const {
    if (!data() || i < 0 || i >= count()) return std::string();
    if (!pointers_.empty() && data() == pointers_.data()) return lines_[static_cast<size_t>(i)];
    return std::string(data()[i], LineLength(data(), i, w()));
}

void BlendPixmap::TakeCopy() {
    if (!data() || count() <= 0) return;
    if (!pointers_.empty() && data() == pointers_.data()) return;
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) lines.emplace_back(data()[i], LineLength(data(), i, w()));
    if (alloc_data) {
        // A copy FLTK made for itself (desaturate): its arrays, freed the
        // way it allocates them.
        for (int i = 0; i < count(); ++i) delete[] const_cast<char*>(data()[i]);
        delete[] const_cast<char**>(data());
        alloc_data = 0;
    }
    lines_ = std::move(lines);
    pointers_.clear();
    for (const std::string& l : lines_) pointers_.push_back(l.c_str());
    data(pointers_.data(), static_cast<int>(pointers_.size()));
}

void BlendPixmap::color_average(Fl_Color c, float weight) {
    uncache();
    TakeCopy();
    if (lines_.empty()) return;
    unsigned char colour[3];
    Fl::get_color(c, colour[0], colour[1], colour[2]);
    if (std::isnan(weight)) weight = 1;
    if (weight < 0) weight = 0;
    if (weight > 1) weight = 1;
    int ncolors, cpp;
    if (!ReadHeader(lines_[0].c_str(), ncolors, cpp) || cpp < 1) return;
    BlendFunction blend = blend_function();

    if (ncolors < 0) {
        if (lines_.size() < 2) return;
        std::string& map = lines_[1];
        size_t entries = static_cast<size_t>(-static_cast<long long>(ncolors));
        if (entries > map.size() / 4) entries = map.size() / 4;
        for (size_t e = 0; e < entries; ++e) blend(reinterpret_cast<unsigned char*>(&map[e * 4 + 1]), colour, weight);
        return;
    }

    size_t keyLength = static_cast<size_t>(cpp);
    for (size_t i = 1; i <= static_cast<size_t>(ncolors) && i < lines_.size(); ++i) {
        std::string& l = lines_[i];
        if (l.size() < keyLength) continue;
        std::string word = ColorWord(l, keyLength);
        if (word.empty() || strcasecmp(word.c_str(), "none") == 0) continue;
        unsigned char rgb[3];
        if (!fl_parse_color(word.c_str(), rgb[0], rgb[1], rgb[2])) continue;
        blend(rgb, colour, weight);
        char value[16];
        snprintf(value, sizeof value, " c #%02X%02X%02X", rgb[0], rgb[1], rgb[2]);
        l = l.substr(0, keyLength) + value;
        pointers_[i] = l.c_str();
    }
}

}  // namespace brennic::fltkx
