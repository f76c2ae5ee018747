/*
 * Breaks spans into lines and gives every character and picture a position. The build first
 * flattens all spans into one sequence of atoms with their faces and advances, then cuts that
 * sequence into ranges, one for each line. Next it copies the ranges out as placed atoms while
 * measuring the lines, and aligns them last, since the widest line may serve as the box. Line
 * breaks exist only in the working sequence.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/text/font_face.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

bool is_blank(char32_t cp) { return cp == U' ' || cp == 0x3000; }

bool in(std::u32string_view set, char32_t cp) { return set.find(cp) != std::u32string_view::npos; }

// Closing punctuation and small kana that must not begin a line, and openers that must not
// end one.
constexpr std::u32string_view NO_BREAK_BEFORE =
    U"、。，．：；！？）」』】〉》〕｝〟ー…‥々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
    U",.!?:;)]}%\u2019\u201d";
constexpr std::u32string_view NO_BREAK_AFTER = U"（「『【〈《〔｛〝([{\u2018\u201c";

}  // namespace

bool is_cjk(char32_t cp) {
    struct Range {
        char32_t lo, hi;
    };
    static constexpr Range RANGES[] = {
        {0x1100, 0x11FF}, {0x2E80, 0x2FDF}, {0x3000, 0x303F},   {0x3040, 0x30FF}, {0x3100, 0x31FF},
        {0x3200, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA960, 0xA97F},   {0xAC00, 0xD7AF}, {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFF},
    };
    for (const Range& r : RANGES)
        if (cp >= r.lo && cp <= r.hi) return true;
    return false;
}

// The order of the tests matters, as the first that applies decides. "-5" stays whole while
// "well-known" may break after its hyphen; two Latin letters never part, two Chinese ones may, but
// not a Chinese letter and the "。" after it.
bool can_break_between(char32_t before, char32_t after) {
    if (is_blank(after)) return false;  // blanks stay at the end of the line they close
    if (is_blank(before)) return true;
    if (before == U'-') return !(after >= U'0' && after <= U'9');
    if (in(NO_BREAK_BEFORE, after) || in(NO_BREAK_AFTER, before)) return false;
    return is_cjk(before) || is_cjk(after);
}

void TextLayout::build(const std::vector<FontFace*>& faces, std::span<const TextSpan> spans,
                       double wrap_width, double box_width, double line_spacing) {
    atoms_.clear();
    lines_.clear();
    size_ = {};
    // Leaves no lines at all, unlike an empty text with faces, which gets one empty line.
    if (faces.empty()) return;
    FontFace* primary = faces.front();

    // Characters (with the line breaks as '\n') and pictures, in order.
    std::vector<Atom>& seq = seq_;
    seq.clear();
    for (uint32_t s = 0; s < spans.size(); ++s) {
        const TextSpan& span = spans[s];
        if (span.image) {
            Vector2 size = span.image_size == Vector2{} ? span.image->size() : span.image_size;
            seq.push_back({0, 0, s, 0, size.x, size.y});
            continue;
        }
        for (size_t at = 0; at < span.text.size();) {
            char32_t cp = utf8_next(span.text, at);
            // Dropping '\r' makes "\r\n" a single line break.
            if (cp == U'\r') continue;
            if (cp == U'\t') cp = U' ';
            // Face 0 stands when no face has the character, so the first face then supplies its
            // advance.
            Atom a{cp, 0, s, 0, 0, 0};
            if (cp != U'\n') {
                for (size_t f = 0; f < faces.size(); ++f) {
                    if (faces[f]->has_glyph(cp)) {
                        a.face = static_cast<uint16_t>(f);
                        break;
                    }
                }
                a.advance = faces[a.face]->advance(cp);
                if (!seq.empty()) {
                    Atom& prev = seq.back();
                    // Kerning widens or narrows the previous atom, so this one starts in the right
                    // place. It applies only within one face, and not across a picture or a line
                    // break.
                    if (prev.cp != 0 && prev.cp != U'\n' && prev.face == a.face)
                        prev.advance += faces[a.face]->kerning(prev.cp, cp);
                }
            }
            seq.push_back(a);
        }
    }

    auto breakable = [](const Atom& before, const Atom& after) {
        // A line may break on either side of a picture, except before a blank.
        if (before.cp == 0 || after.cp == 0) return !is_blank(after.cp);
        return can_break_between(before.cp, after.cp);
    };

    // Greedy line filling: a line ends at '\n', or before the atom that passes the width, at
    // the last place where it may break (or right there, when the line has none).
    std::vector<Range>& ranges = ranges_;
    ranges.clear();
    const bool wrap = wrap_width > 0;
    size_t i = 0;
    for (;;) {
        const size_t start = i;
        size_t brk = 0, end = 0, next = 0;
        double pen = 0;
        for (;;) {
            if (i == seq.size()) {
                end = next = i;
                break;
            }
            const Atom& a = seq[i];
            if (a.cp == U'\n') {
                end = i;
                next = i + 1;
                break;
            }
            // Requiring i > start means a recorded break lies past the start, so 0 can stand for
            // none.
            if (i > start && breakable(seq[i - 1], a)) brk = i;
            // Blanks may run past the width, and the first atom is always accepted, so every line
            // moves forward. With advances of 10 and a width of 50, "ab cde" overflows at "e" and
            // goes back to index 3, giving "ab " and "cde". The small tolerance absorbs rounding
            // in the summed advances.
            if (wrap && i > start && !is_blank(a.cp) && pen + a.advance > wrap_width + 1e-6) {
                end = next = brk > start ? brk : i;
                break;
            }
            pen += a.advance;
            ++i;
        }
        ranges.push_back({start, end});
        i = next;
        // Tests end, not next: after a final '\n' another round adds the empty last line, so "a\n"
        // has two lines. At least one range is always made, which lines_.back() below relies on.
        if (end == seq.size()) break;
    }

    double y = 0, widest = 0;
    std::vector<uint32_t>& line_spans = line_spans_;
    line_spans.clear();
    for (const Range& r : ranges) {
        Line line;
        line.first = atoms_.size();
        line.count = r.end - r.start;
        line.y = y;
        line.ascent = primary->ascent();
        line.descent = primary->descent();
        double pen = 0;
        for (size_t j = r.start; j < r.end; ++j) {
            Atom a = seq[j];
            a.x = pen;
            pen += a.advance;
            if (!is_blank(a.cp)) line.width = pen;
            if (a.cp == 0) {
                // A picture's bottom is level with the first face's descent: 40 high with a
                // descent of 5 asks for an ascent of 35.
                line.ascent = std::max(line.ascent, a.height - primary->descent());
            } else {
                line.ascent = std::max<double>(line.ascent, faces[a.face]->ascent());
                line.descent = std::max<double>(line.descent, faces[a.face]->descent());
            }
            atoms_.push_back(a);
        }
        // An empty line takes the span of its own '\n', and one after the last atom takes that
        // atom's span, so both still find an alignment.
        uint32_t span =
            r.start < seq.size() ? seq[r.start].span : (seq.empty() ? 0 : seq.back().span);
        line_spans.push_back(span);
        widest = std::max(widest, line.width);
        y += line.height() + line_spacing;
        lines_.push_back(line);
    }

    const double box = box_width > 0 ? box_width : widest;
    for (size_t k = 0; k < lines_.size(); ++k) {
        Line& line = lines_[k];
        HAlign align = line_spans[k] < spans.size() ? spans[line_spans[k]].align : HAlign::LEFT;
        if (align == HAlign::CENTER) line.x = (box - line.width) / 2;
        if (align == HAlign::RIGHT) line.x = box - line.width;
    }
    const Line& last = lines_.back();
    // Measured from the last line, so the spacing added after it is not counted.
    size_ = {widest, last.y + last.height()};
}

}  // namespace engine
