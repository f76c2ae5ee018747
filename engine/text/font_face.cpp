/*
 * Wraps one SDL_ttf font handle and caches the advance and the alpha bitmap of each character
 * asked for. open() is the way to make a face, and the face then owns the handle until its
 * destructor closes it. Ascent, descent and kerning are read once in the constructor, so the
 * outline has to be set on the handle before that.
 */
#include "engine/text/font_face.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

std::unique_ptr<FontFace> FontFace::open(const std::string& path, int size, int outline) {
    // A size below 1 is opened as 1, while size() still reports the size asked for.
    TTF_Font* font = TTF_OpenFont(path.c_str(), std::max(size, 1));
    if (!font) return nullptr;
    if (outline > 0) TTF_SetFontOutline(font, outline);
    return std::unique_ptr<FontFace>(new FontFace(font, size, std::max(outline, 0)));
}

FontFace::FontFace(TTF_Font* font, int size, int outline)
    : font_(font), size_(size), outline_(outline) {
    // SDL_ttf counts an outline twice into the ascent; the layout wants the letters' own.
    ascent_ = TTF_FontAscent(font_) - 2 * outline_;
    // SDL_ttf gives the descent as a negative number; the layout uses a positive one.
    descent_ = -TTF_FontDescent(font_);
    kerning_ = TTF_GetFontKerning(font_) != 0;
}

FontFace::~FontFace() { TTF_CloseFont(font_); }

bool FontFace::has_glyph(char32_t cp) const { return TTF_GlyphIsProvided32(font_, cp) != 0; }

double FontFace::advance(char32_t cp) {
    auto it = advances_.find(cp);
    if (it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // A failed lookup is kept as 0, so the character takes no width and is not asked for again.
    if (TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    return advances_[cp] = adv;
}

double FontFace::kerning(char32_t left, char32_t right) const {
    if (!kerning_) return 0.0;
    return TTF_GetFontKerningSizeGlyphs32(font_, left, right);
}

const FontFace::Glyph& FontFace::glyph(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    // The entry is made before rendering, so a glyph that fails stays cached as an empty bitmap.
    // References into an unordered_map survive later insertions, so the returned one stays good
    // for the life of the face.
    Glyph& g = glyphs_[cp];
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &adv);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return g;
    // SDL_ttf puts the pen at the left edge, or right of it by a negative bearing, and the
    // bitmap's top at the ascent (outline included) above the baseline.
    g.width = rgba->w;
    g.height = rgba->h;
    // With a bearing of -2 and an outline of 1 the bitmap starts 3 pixels left of the pen; a
    // positive bearing adds nothing.
    g.left = std::min(0, minx) - outline_;
    g.top = -(ascent_ + outline_);
    g.alpha.resize(static_cast<size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
        // Rows are stepped by pitch, which may be larger than width * 4. In RGBA32 the alpha is
        // the fourth byte of a pixel.
        const auto* row =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < g.width; ++x)
            g.alpha[static_cast<size_t>(y) * g.width + x] = row[x * 4 + 3];
    }
    SDL_FreeSurface(rgba);
    return g;
}

}  // namespace engine
