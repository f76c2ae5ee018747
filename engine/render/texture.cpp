/*
 * Owns pictures as RGBA32 surfaces and, for SVG, the source text from which larger versions are
 * made on demand. The ways of creating a texture meet in from_surface, which converts the format,
 * so pixel code can count on four bytes in the order red, green, blue, alpha. set_surface later
 * swaps the pixels and raises the version, while the id stays the same for the texture's life.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

constexpr int MAX_RASTER_SIDE = 4096;
constexpr int MAX_DETAIL = 3;  // up to 8 times the own size

uint64_t next_texture_id() {
    // Atomic, so textures made on different threads still get different ids.
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Takes ownership: a surface in another format is freed even when its conversion fails, so a
// caller must go on with the result alone.
SDL_Surface* to_rgba(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return converted;
}

void ensure_image_init() {
    static bool done = false;
    if (!done) {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        done = true;
    }
}

}  // namespace

// Sizes below 1 become 1, so the surface can be larger than asked for; loop over its own w and h.
SDL_Surface* new_rgba_surface(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

Color surface_pixel(const SDL_Surface* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return colors::TRANSPARENT;
    // Rows are found by pitch because SDL may pad them beyond four bytes a pixel.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    const uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
    return Color::from_rgba8(p[0], p[1], p[2], p[3]);
}

Texture::Texture() : id_(next_texture_id()) {}

Texture::~Texture() {
    // Levels that were never rasterised are null here, which SDL_FreeSurface accepts.
    for (SDL_Surface* s : details_) SDL_FreeSurface(s);
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::from_surface(SDL_Surface* surface) {
    surface = to_rgba(surface);
    if (!surface) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->surface_ = surface;
    t->width_ = surface->w;
    t->height_ = surface->h;
    return t;
}

std::shared_ptr<Texture> Texture::from_colors(int width, int height,
                                              const std::vector<Color>& rgba) {
    SDL_Surface* s = new_rgba_surface(width, height);
    if (!s) return nullptr;
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            // When fewer colours are given than pixels, the rest stay transparent.
            if (i >= rgba.size()) break;
            const Color& c = rgba[i];
            uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
            p[0] = static_cast<uint8_t>(c.r8());
            p[1] = static_cast<uint8_t>(c.g8());
            p[2] = static_cast<uint8_t>(c.b8());
            p[3] = static_cast<uint8_t>(c.a8());
        }
    }
    return from_surface(s);
}

std::shared_ptr<Texture> Texture::from_file_data(std::string data, bool svg, Error& error) {
    ensure_image_init();
    // The stream reads straight from data without copying it, so data may be moved into svg_ only
    // after the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SDL_Surface* s = svg ? IMG_LoadSVG_RW(rw) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    auto t = from_surface(s);
    if (!t) {
        error = Error::INVALID_DATA;
        return nullptr;
    }
    if (svg) t->svg_ = std::move(data);
    return t;
}

std::shared_ptr<Texture> Texture::make_placeholder() {
    constexpr int SIDE = 64, CELL = 16;
    std::vector<Color> px(SIDE * SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Pixel (20, 5) lies in cell 1 + 0, odd and bright; (20, 20) lies in cell 1 + 1, even
            // and dark.
            bool odd = ((x / CELL) + (y / CELL)) % 2 == 1;
            px[static_cast<size_t>(y * SIDE + x)] =
                odd ? Color::from_rgba8(255, 0, 220) : Color::from_rgba8(20, 20, 20);
        }
    }
    auto t = from_colors(SIDE, SIDE, px);
    t->placeholder_ = true;
    return t;
}

int Texture::detail_for_scale(double scale) const {
    // Written as a negation so that a NaN scale gives level 0 too.
    if (svg_.empty() || !(scale > 1.0)) return 0;
    // Rounds up so that the raster is shrunk rather than stretched: scale 3 gives level 2, four
    // times the size. The loop then lowers levels that grow too large: a side of 1000 at level 3
    // would be 8000 pixels, so it drops to level 2 and 4000.
    int detail = std::min(MAX_DETAIL, static_cast<int>(std::ceil(std::log2(scale))));
    while (detail > 0 && std::max(width_, height_) * (1 << detail) > MAX_RASTER_SIDE) --detail;
    return detail;
}

SDL_Surface* Texture::raster(int detail) const {
    if (detail <= 0 || svg_.empty()) return surface_;
    if (details_.size() < static_cast<size_t>(detail))
        details_.resize(static_cast<size_t>(detail), nullptr);
    // The reference is taken after the resize, which may move the elements.
    SDL_Surface*& slot = details_[static_cast<size_t>(detail - 1)];
    if (!slot) {
        SDL_RWops* rw = SDL_RWFromConstMem(svg_.data(), static_cast<int>(svg_.size()));
        slot = to_rgba(IMG_LoadSizedSVG_RW(rw, width_ << detail, height_ << detail));
        SDL_RWclose(rw);
        // The slot stays null on failure, so the next call tries again; meanwhile the caller gets
        // the own-size surface, whose dimensions do not match the level.
        if (!slot) return surface_;
    }
    return slot;
}

void Texture::set_surface(SDL_Surface* surface) {
    surface = to_rgba(surface);
    // Leaves the old picture untouched when the new surface is null or cannot be converted.
    if (!surface) return;
    SDL_FreeSurface(surface_);
    // The cached levels and the SVG source describe the old picture; kept, they would be drawn at
    // larger scales. Pointers taken earlier from surface or raster are invalid from here on.
    for (SDL_Surface* s : details_) SDL_FreeSurface(s);
    details_.clear();
    svg_.clear();
    surface_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    ++version_;
}

Color Texture::get_pixel(int x, int y) const { return surface_pixel(surface_, x, y); }

}  // namespace engine
