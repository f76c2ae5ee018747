#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

// One font file opened at one size in pixels (logical units), for the letters themselves or for
// a ring of `outline` pixels around them. Glyph pictures are made on first use and kept. Made
// and owned by the Fonts service.
class FontFace {
public:
    // A glyph's coverage: an alpha bitmap placed relative to the pen on the baseline.
    struct Glyph {
        int width = 0;
        int height = 0;
        int left = 0;  // the bitmap's left edge, from the pen
        int top = 0;   // the bitmap's top edge, from the baseline (negative: above it)
        std::vector<uint8_t> alpha;
    };

    // Null when the file cannot be opened as a font.
    static std::unique_ptr<FontFace> open(const std::string& path, int size, int outline);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int size() const { return size_; }
    int outline() const { return outline_; }
    // Above and below the baseline (both positive), the outline not included.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int line_height() const { return ascent_ + descent_; }

    bool has_glyph(char32_t cp) const;
    double advance(char32_t cp);
    // The change to the space between two glyphs of this face.
    double kerning(char32_t left, char32_t right) const;
    const Glyph& glyph(char32_t cp);

private:
    FontFace(_TTF_Font* font, int size, int outline);

    _TTF_Font* font_;
    int size_;
    int outline_;
    int ascent_ = 0;
    int descent_ = 0;
    bool kerning_ = false;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, double> advances_;
};

}  // namespace engine
