/*
 * Keeps a text with its settings, lays it out on demand and records its drawing. Setters that
 * affect the geometry mark the layout dirty when a value differs, and the next call to layout or
 * draw rebuilds it. Drawing walks the laid-out lines once for the letters, and once before that
 * for the outline if there is one, taking each letter's region from the atlas.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

// The empty list is static because a reference is returned. With no font or no positive size it
// makes the layout empty, and draw then stops early.
const std::vector<FontFace*>& faces_of(Fonts& fonts, const std::shared_ptr<Font>& font, int size,
                                       int outline) {
    static const std::vector<FontFace*> NONE;
    return font && size > 0 ? fonts.faces(*font, size, outline) : NONE;
}

}  // namespace

void TextBlock::set_spans(std::vector<TextSpan> spans) {
    spans_ = std::move(spans);
    layout_dirty_ = true;
}

void TextBlock::set_text(std::string_view text, HAlign align) {
    if (spans_.size() == 1 && !spans_[0].image && spans_[0].text == text &&
        spans_[0].align == align && spans_[0].color == colors::WHITE)
        return;
    // Written into the one span in place: a text changing every frame keeps its buffer.
    spans_.resize(1);
    TextSpan& span = spans_[0];
    span.text.assign(text);
    span.color = colors::WHITE;
    span.image.reset();
    span.image_path.clear();
    span.image_size = {};
    span.align = align;
    layout_dirty_ = true;
}

void TextBlock::set_font(std::shared_ptr<Font> font, int size) {
    if (font == font_ && size == size_) return;
    font_ = std::move(font);
    size_ = size;
    layout_dirty_ = true;
}

void TextBlock::set_wrap_width(double width) {
    // Clamped before comparing, so going from one negative width to another does not cause a new
    // layout.
    width = std::max(width, 0.0);
    if (width == wrap_width_) return;
    wrap_width_ = width;
    layout_dirty_ = true;
}

void TextBlock::set_box_width(double width) {
    if (width == box_width_) return;
    box_width_ = width;
    layout_dirty_ = true;
}

void TextBlock::set_line_spacing(double spacing) {
    if (spacing == line_spacing_) return;
    line_spacing_ = spacing;
    layout_dirty_ = true;
}

// Leaves the layout valid, because lines are always measured with the faces of outline 0.
void TextBlock::set_outline(int size) {
    size = std::max(size, 0);
    outline_ = size;
}

const TextLayout& TextBlock::layout(Fonts& fonts) {
    if (layout_dirty_) {
        layout_.build(faces_of(fonts, font_, size_, 0), spans_, wrap_width_, box_width_,
                      line_spacing_);
        layout_dirty_ = false;
    }
    return layout_;
}

// Builds a separate layout, so neither the cached one nor its dirty flag is touched.
Vector2 TextBlock::measure(Fonts& fonts, double wrap_width) const {
    TextLayout probe;
    probe.build(faces_of(fonts, font_, size_, 0), spans_, wrap_width, 0, line_spacing_);
    return probe.size();
}

void TextBlock::draw(DrawList& draw, Fonts& fonts, Vector2 origin, const Color& modulate,
                     const Color& outline_color, int visible) {
    layout(fonts);
    if (layout_.empty()) return;
    const auto& atoms = layout_.atoms();
    // Counts atoms across all lines: with a limit of 7, a line holding atoms 5 to 8 shows only 5
    // and 6. A picture counts as one and line breaks are not atoms.
    const size_t limit = visible < 0 ? atoms.size() : static_cast<size_t>(visible);
    GlyphAtlas& atlas = fonts.atlas();
    // One pass of letters, pieces of the atlas's pages, in `color` or (null) their span's; the
    // pictures in the text come with the first pass.
    auto letters = [&](const std::vector<FontFace*>& faces, const Color* color, bool pictures) {
        for (const auto& line : layout_.lines()) {
            const double x = std::round(line.x);
            const double baseline = std::round(line.baseline());
            const size_t end = std::min(line.first + line.count, limit);
            for (size_t i = line.first; i < end; ++i) {
                const auto& a = atoms[i];
                if (a.cp == 0) {
                    if (!pictures) continue;
                    Vector2 at = origin + Vector2{x + a.x, line.y + line.height() - a.height};
                    draw.texture_rect(spans_[a.span].image, Rect2(at, {a.advance, a.height}),
                                      modulate);
                    continue;
                }
                // The face index comes from the layout's list, while the outline pass uses a list
                // of its own, so the index is checked against the list in use.
                if (a.cp <= U' ' || a.face >= faces.size()) continue;
                const GlyphAtlas::Entry& g = atlas.glyph(*faces[a.face], a.cp);
                if (!g.page) continue;
                // Rounding after adding the line's start keeps each letter a whole number of
                // pixels from the origin, without rounding errors adding up along the line.
                Vector2 at = origin + Vector2{static_cast<double>(std::lround(x + a.x) + g.left),
                                              baseline + g.top};
                draw.texture_region(g.page, Rect2(at, g.region.size), g.region,
                                    color ? *color : spans_[a.span].color * modulate);
            }
        }
    };
    // The outline takes only the alpha of modulate, so it fades with the text but keeps its own
    // colour.
    const Color ring = outline_color * Color(1, 1, 1, modulate.a);
    const bool outlined = outline_ > 0;
    // The whole outline goes first, so no ring covers a neighbouring letter. The pictures go with
    // whichever pass is first, and so are drawn once.
    if (outlined) letters(faces_of(fonts, font_, size_, outline_), &ring, true);
    letters(faces_of(fonts, font_, size_, 0), nullptr, !outlined);
}

}  // namespace engine
