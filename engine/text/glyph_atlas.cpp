/*
 * Finds a letter's place on a page, rasterising it only the first time its face and character are
 * asked for. On a miss, the face supplies the coverage, a spot is reserved on the last page and
 * the coverage is copied there. The row fields describe the last page alone, so earlier pages get
 * no more letters.
 */
#include "engine/text/glyph_atlas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace engine {

namespace {

// A page of white pixels, all transparent: letters scaled up blend into white, not black.
std::shared_ptr<Texture> new_page() {
    SDL_Surface* s = new_rgba_surface(GlyphAtlas::PAGE_SIZE, GlyphAtlas::PAGE_SIZE);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    return Texture::from_surface(s);
}

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::place(int width, int height, int& x, int& y) {
    if (width + GAP > PAGE_SIZE || height + GAP > PAGE_SIZE) return false;
    // The row wraps before the page is checked, because wrapping moves row_y_ down. A letter 10
    // wide at row_x_ 0 lands at x 2 and leaves row_x_ at 12, so the next starts at 14.
    if (!pages_.empty() && row_x_ + width + GAP > PAGE_SIZE) {
        row_x_ = 0;
        row_y_ += row_height_;
        row_height_ = 0;
    }
    if (pages_.empty() || row_y_ + height + GAP > PAGE_SIZE) {
        auto page = new_page();
        if (!page) return false;
        pages_.push_back(std::move(page));
        row_x_ = row_y_ = row_height_ = 0;
    }
    x = row_x_ + GAP;
    y = row_y_ + GAP;
    row_x_ += width + GAP;
    row_height_ = std::max(row_height_, height + GAP);
    return true;
}

const GlyphAtlas::Entry& GlyphAtlas::glyph(FontFace& face, char32_t cp) {
    const Key key{&face, cp};
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second;
    // Stored before placing, so a blank letter or one without room stays cached with a null page
    // and is not tried again.
    Entry& entry = entries_[key];
    const FontFace::Glyph& g = face.glyph(cp);
    entry.left = g.left;
    entry.top = g.top;
    int x = 0, y = 0;
    if (g.width <= 0 || g.height <= 0 || !place(g.width, g.height, x, y)) return entry;
    entry.page = pages_.back();
    entry.region = Rect2(x, y, g.width, g.height);
    SDL_Surface* s = entry.page->surface();
    for (int row = 0; row < g.height; ++row) {
        auto* to = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y + row) * s->pitch;
        const uint8_t* from = g.alpha.data() + static_cast<size_t>(row) * g.width;
        // Only the fourth byte, the alpha, is written; the colour stays new_page's white.
        for (int col = 0; col < g.width; ++col) to[(x + col) * 4 + 3] = from[col];
    }
    entry.page->pixels_changed();
    return entry;
}

}  // namespace engine
