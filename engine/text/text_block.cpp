#include "engine/text/text_block.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/fonts.h"

namespace engine {
namespace {

const std::vector<FontFace*>& faces_of(Fonts& fonts, const std::shared_ptr<Font>& font, int size,
                                       int outline) {
    static const std::vector<FontFace*> NONE;
    return font && size > 0 ? fonts.faces(*font, size, outline) : NONE;
}

// Lays one glyph's coverage over the picture's alpha: letters are white, coverage adds up.
void composite(SDL_Surface* s, const FontFace::Glyph& g, int at_x, int at_y) {
    for (int y = 0; y < g.height; ++y) {
        int sy = at_y + y;
        if (sy < 0 || sy >= s->h) continue;
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(sy) * s->pitch;
        for (int x = 0; x < g.width; ++x) {
            int sx = at_x + x;
            if (sx < 0 || sx >= s->w) continue;
            unsigned src = g.alpha[static_cast<size_t>(y) * g.width + x];
            if (src == 0) continue;
            uint8_t& dst = row[sx * 4 + 3];
            dst = static_cast<uint8_t>(src + dst * (255 - src) / 255);
        }
    }
}

void keep_picture(std::shared_ptr<Texture>& slot, SDL_Surface* surface) {
    if (!surface) {
        slot.reset();
    } else if (slot) {
        slot->set_surface(surface);
    } else {
        slot = Texture::from_surface(surface);
    }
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
    TextSpan span;
    span.text = std::string(text);
    span.align = align;
    set_spans({std::move(span)});
}

void TextBlock::set_font(std::shared_ptr<Font> font, int size) {
    if (font == font_ && size == size_) return;
    font_ = std::move(font);
    size_ = size;
    layout_dirty_ = true;
}

void TextBlock::set_wrap_width(double width) {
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

void TextBlock::set_outline(int size) {
    size = std::max(size, 0);
    if (size == outline_) return;
    outline_ = size;
    raster_dirty_ = true;
}

const TextLayout& TextBlock::layout(Fonts& fonts) {
    if (layout_dirty_) {
        layout_.build(faces_of(fonts, font_, size_, 0), spans_, wrap_width_, box_width_,
                      line_spacing_);
        layout_dirty_ = false;
        raster_dirty_ = true;
    }
    return layout_;
}

Vector2 TextBlock::measure(Fonts& fonts, double wrap_width) const {
    TextLayout probe;
    probe.build(faces_of(fonts, font_, size_, 0), spans_, wrap_width, 0, line_spacing_);
    return probe.size();
}

void TextBlock::rasterize(Fonts& fonts) {
    raster_dirty_ = false;
    pad_ = outline_ + 2;  // room for letters that reach past their advance
    double right = 0;
    bool any = false;
    for (const auto& line : layout_.lines()) {
        right = std::max(right, std::round(line.x) + line.width);
        for (size_t i = 0; i < line.count; ++i)
            any = any || layout_.atoms()[line.first + i].cp > U' ';
    }
    if (!any) {
        fill_.reset();
        ring_.reset();
        return;
    }
    const int w = static_cast<int>(std::ceil(right)) + 2 * pad_;
    const int h = static_cast<int>(std::ceil(layout_.size().y)) + 2 * pad_;
    auto paint = [&](const std::vector<FontFace*>& faces) -> SDL_Surface* {
        if (faces.empty()) return nullptr;
        SDL_Surface* s = new_rgba_surface(w, h);
        if (!s) return nullptr;
        for (int y = 0; y < h; ++y) {
            auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
            for (int x = 0; x < w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
        }
        for (const auto& line : layout_.lines()) {
            const double lx = pad_ + std::round(line.x);
            const double base = pad_ + std::round(line.baseline());
            for (size_t i = 0; i < line.count; ++i) {
                const auto& a = layout_.atoms()[line.first + i];
                if (a.cp <= U' ' || a.face >= faces.size()) continue;
                const FontFace::Glyph& g = faces[a.face]->glyph(a.cp);
                composite(s, g, static_cast<int>(std::lround(lx + a.x)) + g.left,
                          static_cast<int>(std::lround(base)) + g.top);
            }
        }
        return s;
    };
    keep_picture(fill_, paint(faces_of(fonts, font_, size_, 0)));
    keep_picture(ring_, outline_ > 0 ? paint(faces_of(fonts, font_, size_, outline_)) : nullptr);
}

void TextBlock::draw(DrawList& draw, Fonts& fonts, Vector2 origin, const Color& modulate,
                     const Color& outline_color, int visible) {
    layout(fonts);
    if (layout_.empty()) return;
    if (raster_dirty_) rasterize(fonts);

    // Pieces of the pictures: one per run of characters of one span on a line, cut at the
    // visible count. Pictures in the text are drawn as they come.
    struct Piece {
        Rect2 region;
        Color color;
    };
    std::vector<Piece> pieces;
    const auto& atoms = layout_.atoms();
    const auto& lines = layout_.lines();
    const double pad = pad_;
    const double raster_w = fill_ ? fill_->width() : 0;
    const double raster_h = fill_ ? fill_->height() : 0;
    const size_t limit = visible < 0 ? atoms.size() : static_cast<size_t>(visible);
    for (size_t k = 0; k < lines.size(); ++k) {
        const auto& line = lines[k];
        const double lx = pad + std::round(line.x);
        const double top = k == 0 ? 0 : pad + line.y;
        const double bottom = k + 1 == lines.size() ? raster_h : pad + lines[k + 1].y;
        const size_t end = line.first + line.count;
        size_t run = line.first;
        auto flush = [&](size_t upto, bool cut) {
            if (upto <= run) return;
            double x0 = run == line.first ? 0 : lx + atoms[run].x;
            double x1 = upto < end ? lx + atoms[upto].x
                                   : lx + atoms[upto - 1].x + atoms[upto - 1].advance + pad;
            if (cut) x1 = lx + atoms[upto].x;
            x1 = std::min(x1, raster_w);
            if (x1 <= x0) return;
            const Color c = spans_[atoms[run].span].color * modulate;
            pieces.push_back({Rect2(x0, top, x1 - x0, bottom - top), c});
        };
        for (size_t i = line.first; i < end; ++i) {
            const auto& a = atoms[i];
            const bool shown = i < limit;
            if (!shown) {
                flush(i, true);
                run = end;
                break;
            }
            if (a.cp == 0) {
                flush(i, false);
                run = i + 1;
                const TextSpan& span = spans_[a.span];
                Vector2 at =
                    origin + Vector2{std::round(line.x) + a.x, line.y + line.height() - a.height};
                draw.texture_rect(span.image, Rect2(at, {a.advance, a.height}), modulate);
                continue;
            }
            if (a.span != atoms[run].span) {
                flush(i, false);
                run = i;
            }
        }
        flush(end, false);
        if (line.first + line.count >= limit && limit < atoms.size()) break;
    }
    const Vector2 shift{-pad, -pad};
    if (ring_) {
        Color ring = outline_color * Color(1, 1, 1, modulate.a);
        for (const Piece& p : pieces) {
            draw.texture_region(ring_, Rect2(origin + p.region.position + shift, p.region.size),
                                p.region, ring);
        }
    }
    if (fill_) {
        for (const Piece& p : pieces) {
            draw.texture_region(fill_, Rect2(origin + p.region.position + shift, p.region.size),
                                p.region, p.color);
        }
    }
}

}  // namespace engine
