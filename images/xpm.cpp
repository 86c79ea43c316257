// X pixmap and raw grey-level files.
#include "images/xpm.h"

#include <strings.h>

#include <cstring>
#include <string>

namespace brennic::imgfile {

namespace {

// ---------------------------------------------------------------------------
// Text helpers.

// Lines of any length, ended by "\n", "\r\n" or "\r".
struct LineReader {
    // The bytes need no closing NUL: each read is checked against size first.
    const char* text;
    size_t size;
    // Index of the next unread byte. Between calls it stands at the start of a line, or at size
    // when all is read.
    size_t position;

    // Puts the next line in line, without its ending. A last line with no ending is still
    // answered; an ending at the very end of the data adds no empty line. "a\r\nb" gives "a", then
    // "b", then false.
    bool Next(std::string& line) {
        if (position >= size) return false;
        size_t start = position;
        while (position < size && text[position] != '\n' && text[position] != '\r') ++position;
        line.assign(text + start, position - start);
        if (position < size && text[position] == '\r')
            ++position;
        else if (position < size && text[position] == '\n')
            ++position;
        else
            return true;
        // position is now just past the first ending character. A "\n" right after "\r" belongs to
        // the same ending; left there, it would come back as an extra empty line.
        if (text[position - 1] == '\r' && position < size && text[position] == '\n') ++position;
        return true;
    }
};

// The library's splitter: runs of separators count as one, a double quote
// toggles grouping and is dropped, a backslash takes the next character as
// it is.
std::vector<std::string> Split(const std::string& text, const char* separators) {
    std::vector<std::string> elements;
    std::string current;
    // any tells an element that was started but is empty, such as a pair of quotes, from no
    // element at all. Only started elements are stored, which is how runs of separators count as
    // one.
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            // A backslash at the very end has nothing to protect and is dropped; the element read
            // so far is still stored after the loop.
            if (++i >= text.size()) break;
            current += text[i];
            any = true;
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && strchr(separators, c)) {
            // strchr also finds the closing NUL of separators, so a NUL byte outside quotes ends
            // an element too.
            if (any) elements.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) elements.push_back(current);
    return elements;
}

// A leading integer, reading stopping at the first non-digit; 0 when there
// is none. Values beyond the int range are clamped.
int64_t LeadingNumber(const std::vector<std::string>& elements, size_t i) {
    // A header with too few fields therefore reads as zeros, which read_xpm_data then refuses.
    if (i >= elements.size()) return 0;
    const char* p = elements[i].c_str();
    int sign = 1;
    if (*p == '-' || *p == '+') sign = *p++ == '-' ? -1 : 1;
    // The value is held at 2^40 in each round, so the next multiplication by ten still fits in 64
    // bits however many digits follow.
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if ((value = value * 10 + (*p - '0')) > (int64_t(1) << 40)) value = int64_t(1) << 40;
    return sign * value;
}

// ---------------------------------------------------------------------------
// Colours.

struct ColorEntry {
    unsigned char character;
    ImageColor colour;
    // DecodeColor sets 0 or 1. The palette has a third value, 2, for entries that no colour line
    // filled.
    int flag;  // 1 for "#background"
};

// -1 lets DecodeColor tell a wrong character from the digit 0.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#background" or "#" and three equal groups of 1 to 4 hexadecimal digits.
bool DecodeColor(const std::string& value, ColorEntry* entry) {
    if (value.empty() || value[0] != '#') return false;
    // This test must come before the digits are read: the 10 characters after "#" would give n =
    // 3, and the group "bac" would pass as hexadecimal before "k" made the whole value fail.
    if (strcasecmp(value.c_str(), "#background") == 0) {
        entry->colour = ImageColor{1, 1, 1};
        entry->flag = 1;
        return true;
    }
    // Digits per component: "#ff8000" has 7 characters, so n = 6 / 3 = 2 and the groups are "ff",
    // "80" and "00".
    size_t n = (value.size() - 1) / 3;
    if (n < 1 || n > 4) return false;
    float components[3];
    for (int k = 0; k < 3; ++k) {
        int v = 0;
        for (size_t d = 0; d < n; ++d) {
            int h = HexValue(value[1 + k * n + d]);
            if (h < 0) return false;
            v = v * 16 + h;
        }
        // Scaled by 16 to the power n, so each component stays below 1: "80" gives 128 / 256 = 0.5
        // and "8" gives 8 / 16, the same.
        components[k] = static_cast<float>(v) / static_cast<float>(1 << (4 * n));
    }
    entry->colour = ImageColor{components[0], components[1], components[2]};
    entry->flag = 0;
    return true;
}

bool StartsWithQuote(const std::string& line) { return !line.empty() && line[0] == '"'; }

// One colour line: the pixel character right after the opening quote, then
// a key and the value. A missing value or one without "#" fails.
bool LoadColorLine(const std::string& line, ColorEntry* entry) {
    if (line.size() < 2) return false;
    // Taken by position and not by splitting, because a space is a usual pixel character and Split
    // would lose it as a separator.
    entry->character = static_cast<unsigned char>(line[1]);
    // The closing quote and comma are cut off before the split, since otherwise the comma would
    // stay on the value. From ". c #ff0000", in quotes with a comma after it, the elements left
    // are "c" and "#ff0000".
    std::string rest = line.substr(2);
    while (!rest.empty() && strchr("\",\t ", rest.back())) rest.pop_back();
    // Only the second element is decoded; the key before it is not looked at.
    std::vector<std::string> elements = Split(rest, " \t");
    return elements.size() >= 2 && DecodeColor(elements[1], entry);
}

// Maps 0..1 to 0..255: 0.5 gives 127.9 and so 127, while 1 gives 255.4 and so 255.
uint8_t PaletteByte(float component) { return static_cast<uint8_t>(static_cast<int>(component * 255 + 0.4f)); }

// Lets a reader give up in one statement after its window exists. The window must not be used
// afterwards.
ImageWindow* Fail(ImageWindow* window) {
    delete_window(window);
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------

ImageWindow* read_xpm_data(const char* name, const uint8_t* data, size_t size, int flags) {
    if (!data || size == 0) return nullptr;
    LineReader lines{reinterpret_cast<const char*>(data), size, 0};
    std::string line;
    // Skips the C comment and the declaration. The first line with a quote in its first column is
    // the header; data without such a line is no pixmap.
    do {
        if (!lines.Next(line)) return nullptr;
    } while (!StartsWithQuote(line));
    // The opening quote goes first, or it would group the numbers into one element. The closing
    // quote is dropped by Split and the comma stays on the last field, where LeadingNumber stops:
    // "1," reads as 1.
    std::vector<std::string> header = Split(line.substr(1), " \t\n");
    const int64_t width = LeadingNumber(header, 0), height = LeadingNumber(header, 1),
                  colours = LeadingNumber(header, 2), per_pixel = LeadingNumber(header, 3);
    // Every pixel takes a character of the file, every colour a line.
    if (!SizeAllowed(width, height) || width * height > int64_t(size) || colours <= 0 || colours > int64_t(size) ||
        per_pixel != 1)
        return nullptr;

    std::vector<ColorEntry> table;
    // Lines that don't start with a quote, such as comments, are passed over and not counted. Data
    // that ends before the promised number of colours fails.
    while (static_cast<int64_t>(table.size()) < colours) {
        if (!lines.Next(line)) return nullptr;
        if (!StartsWithQuote(line)) continue;
        ColorEntry entry;
        if (!LoadColorLine(line, &entry)) return nullptr;
        table.push_back(entry);
    }

    // 16 colours fit in 4 bits, 17 already take 8. Colour lines past the 256th are still read, so
    // that the pixel rows start at the right line, but get no palette entry of their own.
    const int bits = colours > 16 ? 8 : 4;
    const int entries = 1 << bits;
    auto* palette = static_cast<PaletteEntry*>(vmalloc(sizeof(PaletteEntry) * entries));
    if (!palette) return nullptr;
    for (int i = 0; i < entries; ++i) {
        if (i < static_cast<int>(table.size())) {
            const ColorEntry& e = table[i];
            palette[i] = PaletteEntry{static_cast<uint8_t>(e.flag), PaletteByte(e.colour.blue),
                                      PaletteByte(e.colour.green), PaletteByte(e.colour.red)};
        } else {
            // Flag 2 marks an entry without a colour; dump_xpm_file ends its colour table at the
            // first one.
            palette[i] = PaletteEntry{2, 0, 0, 0};
        }
    }
    ImageWindow* window = new_window(name, static_cast<int>(height), static_cast<int>(width), bits, palette, 0);
    if (!window) return nullptr;
    DisplayImage* image = window->image;
    if (!(image->pixels = new_bmp_image(image->height, image->width, bits, 0))) return Fail(window);

    // Each character's index: its first colour's closest palette entry.
    int index_of[256];
    // -1 stands for a character that no colour line defines.
    for (int& i : index_of) i = -1;
    // Runs after the palette is filled and handed to the window, because the search goes through
    // the window. When a character is defined twice, its first line counts.
    for (const ColorEntry& e : table)
        if (index_of[e.character] < 0) index_of[e.character] = ClosestColorIndex(window, &e.colour);

    // One mark per character, so each unknown one is reported once, in the order of first
    // appearance.
    bool missing[256] = {};
    std::string missing_order;
    int row = 0;
    // Data that ends early is no failure: the remaining rows keep what new_bmp_image gave them.
    while (row < height && lines.Next(line)) {
        if (!StartsWithQuote(line)) continue;
        // With kFlip the first row of the file goes to the bottom: in a height of 10, row 0
        // becomes y = 9.
        const int y = (flags & kFlip) ? static_cast<int>(height) - row - 1 : row;
        // Pixel x sits at x + 1, after the opening quote. A row shorter than width ends at its
        // closing quote or the end of the line, and its other pixels are left alone.
        for (int x = 0; x < width && x + 1 < static_cast<int>(line.size()) && line[x + 1] != '"'; ++x) {
            // The cast keeps bytes from 128 up from becoming negative indexes into the 256-entry
            // tables.
            unsigned char c = static_cast<unsigned char>(line[x + 1]);
            if (index_of[c] < 0) {
                if (!missing[c]) missing_order += static_cast<char>(c);
                missing[c] = true;
                continue;
            }
            const int column = (flags & kMirror) ? static_cast<int>(width) - x - 1 : x;
            set_bmp_color_index(image, y, column, index_of[c]);
        }
        ++row;
    }
    // Unknown characters are only reported; the image is still answered with those pixels unset.
    for (char c : missing_order) {
        char message[64];
        snprintf(message, sizeof message, "color for %c not found!", c);
        DebugMessage(message);
    }
    return window;
}

// The name serves both as the path and as the name of the window. An empty file gives no image.
ImageWindow* read_xpm_file(const char* name, int flags) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(name, bytes)) return nullptr;
    return read_xpm_data(name, bytes.data(), bytes.size(), flags);
}

namespace {
// The position in this string is the colour index. It holds neither a double quote nor a
// backslash, so the codes can stand in C string literals without escapes.
const char color_codes[] = " .0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+-_=|][<>?&%$#@!";
static_assert(sizeof(color_codes) == 81, "80 pixel characters");
}  // namespace

int dump_xpm_file(const ImageWindow* window, const char* name) {
    if (!window || !window->image || !window->image->pixels || !name) return 0;
    const DisplayImage* image = window->image;
    FILE* file = fopen(name, "w");
    if (!file) return 0;
    // The variable name: the last path component cut at ".".
    const char* base = name;
    for (const char* p = name; *p; ++p)
        if (*p == '/' || *p == '\\') base = p + 1;
    std::vector<std::string> parts = Split(base, ".");
    const char* first = parts.size() > 0 ? parts[0].c_str() : "";
    const char* second = parts.size() > 1 ? parts[1].c_str() : "";

    int entries = 1 << image->bits;
    if (entries > PaletteSize(window)) entries = PaletteSize(window);
    // The colour table ends at the first entry with flag 2. A pixmap read with 20 colours has 256
    // entries, the first such one at 20, so 20 lines are written and not 256.
    int count = entries;
    for (int j = 0; j < entries; ++j)
        if (window->palette[j].flag == 2) {
            count = j;
            break;
        }
    // 80 characters name 80 colours; beyond that each pixel takes two. read_xpm_data accepts only
    // files with one.
    const int per_pixel = count > 80 ? 2 : 1;
    // The low digit in base 80 comes first: with two characters, index 100 is 20 + 1 * 80 and
    // gives "i.". With one, out[1] ends the string.
    auto code = [&](int j, char out[3]) {
        out[0] = color_codes[j % 80];
        out[1] = per_pixel == 2 ? color_codes[(j / 80) % 80] : '\0';
        out[2] = '\0';
    };
    fprintf(file, "/* XPM %s */\n", name);
    fprintf(file, "static char *%s_%s[] = {\n", first, second);
    fprintf(file, "\"%d %d %d %d\",\n", image->width, image->height, count, per_pixel);
    for (int j = 0; j < count; ++j) {
        const PaletteEntry& e = window->palette[j];
        char c[3];
        code(j, c);
        // The padding keeps the key "c" in the same column for one and for two characters.
        const char* pad = per_pixel == 2 ? "    " : "     ";
        if (e.flag == 1)
            fprintf(file, "\"%s%sc #background\",\n", c, pad);
        else
            fprintf(file, "\"%s%sc #%02x%02x%02x\",\n", c, pad, e.red, e.green, e.blue);
    }
    std::string row;
    for (int y = 0; y < image->height; ++y) {
        row = "\"";
        for (int x = 0; x < image->width; ++x) {
            char c[3];
            code(get_bmp_color_index(image, y, x), c);
            row += c;
        }
        row += "\",\n";
        fputs(row.c_str(), file);
    }
    fputs("};\n", file);
    // The error state is read before fclose, which ends the stream. fclose writes out what is
    // still buffered, so a full disk may show only there.
    bool ok = !ferror(file);
    if (fclose(file) != 0) ok = false;
    return ok ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Raw grey levels.

ImageWindow* read_raw_data(const char* name, const uint8_t* data, size_t size, int bits, int height, int width,
                           int samples, int flags) {
    // The limit on bits keeps the palette at 2 to 256 entries and the shift below from being
    // negative.
    if (samples != 1 || bits < 1 || bits > 8 || !SizeAllowed(width, height)) return nullptr;
    const int entries = 1 << bits;
    auto* palette = static_cast<PaletteEntry*>(vmalloc(sizeof(PaletteEntry) * entries));
    if (!palette) return nullptr;
    for (int i = 0; i < entries; ++i) {
        // Even steps from 0: 4 bits give steps of 16 and a highest grey of 240, 8 bits give i
        // itself.
        auto grey = static_cast<uint8_t>((256 / entries) * i);
        palette[i] = PaletteEntry{0, grey, grey, grey};
    }
    ImageWindow* window = new_window(name, height, width, bits, palette, 0);
    if (!window) return nullptr;
    DisplayImage* image = window->image;
    if (!(image->pixels = new_bmp_image(height, width, bits, 0))) return Fail(window);
    // Null data counts as an empty file and gives an image with no pixel set.
    const size_t available = data ? size : 0;
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            // Computed in size_t, so a large image doesn't overflow int.
            size_t at = size_t(i) * width + j;
            if (at >= available) return window;  // the rest stays at index 0
            int c = data[at];
            // The top bits of the byte choose the entry: at 4 bits, 200 gives 12, which is grey
            // 192. One bit is a case apart, since a shift would turn the bytes 1 to 127 into 0.
            int index = bits == 1 ? (c > 0) : bits == 8 ? c : c >> (8 - bits);
            // The flags change only where a pixel is stored; the bytes are read in file order.
            set_bmp_color_index(image, (flags & kFlip) ? height - i - 1 : i, (flags & kMirror) ? width - j - 1 : j,
                                index);
        }
    }
    return window;
}

// samples and the size are tested before the file is read, to spare the reading; bits is tested in
// read_raw_data.
ImageWindow* read_raw_file(const char* name, int bits, int height, int width, int samples, int flags) {
    if (samples != 1 || !SizeAllowed(width, height)) return nullptr;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(name, bytes)) return nullptr;
    return read_raw_data(name, bytes.data(), bytes.size(), bits, height, width, samples, flags);
}

// Writes one byte per pixel, without a header, rows from the top. The bytes are palette indexes,
// not greys; in the 8-bit palette of read_raw_data the two are equal.
int dump_raw_file(const ImageWindow* window, const char* name) {
    if (!window || !window->image || !window->image->pixels) return 0;
    FILE* file = name ? fopen(name, "wb") : nullptr;
    if (!file) {
        printf("\nUnable to open file %s for output!", name ? name : "");
        fflush(stdout);
        return 0;
    }
    const DisplayImage* image = window->image;
    std::vector<uint8_t> row(image->width);
    bool ok = true;
    // Stops at the first row that isn't written in full; the file is closed all the same.
    for (int y = 0; y < image->height && ok; ++y) {
        for (int x = 0; x < image->width; ++x) row[x] = static_cast<uint8_t>(get_bmp_color_index(image, y, x));
        ok = fwrite(row.data(), 1, row.size(), file) == row.size();
    }
    if (fclose(file) != 0) ok = false;
    return ok ? 1 : 0;
}

ImageWindow* read_xbm_file() { return nullptr; }

int dump_xbm_file() { return 0; }

}  // namespace brennic::imgfile
