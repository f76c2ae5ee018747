#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

class FontFace;
class Texture;

enum class HAlign : uint8_t { LEFT, CENTER, RIGHT };

// A piece of text in one colour, or a picture standing in the text like a character.
struct TextSpan {
    std::string text;  // UTF-8; "\n" ends a line
    Color color = colors::WHITE;
    std::shared_ptr<Texture> image;  // when set, the span is this picture (its text is ignored)
    std::string image_path;          // where the picture comes from (rich text names it so)
    Vector2 image_size;              // its size in the text; zero: the picture's own
    HAlign align = HAlign::LEFT;     // of the lines that begin in this span
};

// Whether a line may break between two characters: after blanks (and hyphens) and on either
// side of a Chinese, Japanese or Korean character, except before closing and after opening
// punctuation.
bool can_break_between(char32_t before, char32_t after);
bool is_cjk(char32_t cp);

// Text broken into lines and placed, character by character, in one font (the faces of one
// Font at one size, the first that has a character drawing it). Pure geometry: drawing is
// TextBlock's.
class TextLayout {
public:
    // A character (or a picture) placed on its line.
    struct Atom {
        char32_t cp = 0;     // 0 for a picture
        uint16_t face = 0;   // index into the faces
        uint32_t span = 0;   // index into the spans
        double x = 0;        // from the line's start, before alignment
        double advance = 0;  // up to the next atom (kerning included); a picture's width
        double height = 0;   // a picture's height
    };
    struct Line {
        size_t first = 0;  // atoms
        size_t count = 0;
        double x = 0;  // where the line starts, from its alignment
        double y = 0;  // its top
        double ascent = 0;
        double descent = 0;
        double width = 0;  // trailing blanks left out
        double height() const { return ascent + descent; }
        double baseline() const { return y + ascent; }
    };

    // Lays out `spans`. Lines break at "\n" and, when `wrap_width` is positive, before a word
    // that would pass it (a word longer than a line is cut where it must). Lines are aligned
    // within `box_width`, or within the widest line when that is not positive. `line_spacing`
    // is added between lines. With no faces the layout is empty.
    void build(const std::vector<FontFace*>& faces, std::span<const TextSpan> spans,
               double wrap_width, double box_width, double line_spacing);

    bool empty() const { return lines_.empty(); }
    Vector2 size() const { return size_; }
    const std::vector<Atom>& atoms() const { return atoms_; }
    const std::vector<Line>& lines() const { return lines_; }
    // Characters and pictures, line breaks not counted: what a visible-character count counts.
    size_t char_count() const { return atoms_.size(); }

private:
    struct Range {
        size_t start, end;
    };

    std::vector<Atom> atoms_;
    std::vector<Line> lines_;
    Vector2 size_;
    // Working lists kept from one build to the next, so that a text changing every frame (a
    // counter, a damage number) lays out without allocating.
    std::vector<Atom> seq_;
    std::vector<Range> ranges_;
    std::vector<uint32_t> line_spans_;
};

}  // namespace engine
