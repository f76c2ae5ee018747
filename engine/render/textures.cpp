/*
 * Loads pictures through the resource loader and makes altered copies of them for the material
 * effects, caching both. The constructor registers the decoders, load falls back to a placeholder,
 * and derive builds a white, grey or outlined copy, again whenever the source's version has moved.
 * Derived entries do not keep their source alive, so purge can drop those whose source is gone.
 * Vignettes come from a number alone and have their own cache.
 */
#include "engine/render/textures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/io/file_system.h"
#include "engine/io/log.h"
#include "engine/io/resource.h"

namespace engine {
namespace {

uint8_t* pixel_at(SDL_Surface* s, int x, int y) {
    return static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch +
           static_cast<ptrdiff_t>(x) * 4;
}

// Outside the picture counts as transparent, which lets the outline search reach past the edges
// without checks of its own.
uint8_t alpha_at(const SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    return static_cast<const uint8_t*>(
        s->pixels)[static_cast<ptrdiff_t>(y) * s->pitch + static_cast<ptrdiff_t>(x) * 4 + 3];
}

// Keeps the source's alpha under pure white, so the flash has the same shape and soft edges as the
// picture.
SDL_Surface* make_flash(const SDL_Surface* src) {
    SDL_Surface* out = new_rgba_surface(src->w, src->h);
    if (!out) return nullptr;
    for (int y = 0; y < src->h; ++y) {
        for (int x = 0; x < src->w; ++x) {
            uint8_t* p = pixel_at(out, x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = alpha_at(src, x, y);
        }
    }
    return out;
}

SDL_Surface* make_gray(const SDL_Surface* src) {
    SDL_Surface* out = new_rgba_surface(src->w, src->h);
    if (!out) return nullptr;
    for (int y = 0; y < src->h; ++y) {
        for (int x = 0; x < src->w; ++x) {
            const uint8_t* s = static_cast<const uint8_t*>(src->pixels) +
                               static_cast<ptrdiff_t>(y) * src->pitch +
                               static_cast<ptrdiff_t>(x) * 4;
            uint8_t* p = pixel_at(out, x, y);
            // The weights add up to 1000, so white stays 255 and the result fits a byte; pure
            // green gives 587 * 255 / 1000 = 149.
            const int luma = (299 * s[0] + 587 * s[1] + 114 * s[2]) / 1000;
            p[0] = p[1] = p[2] = static_cast<uint8_t>(luma);
            p[3] = s[3];
        }
    }
    return out;
}

// The result is larger by `width` on every side, so source pixel (0, 0) lands at (width, width)
// and a drawing of the ring must be shifted back by that much. The ring is white, with its
// strength in alpha alone.
SDL_Surface* make_outline(const SDL_Surface* src, int width) {
    SDL_Surface* out = new_rgba_surface(src->w + 2 * width, src->h + 2 * width);
    if (!out) return nullptr;
    const int r2 = width * width;
    for (int y = 0; y < out->h; ++y) {
        for (int x = 0; x < out->w; ++x) {
            int sx = x - width, sy = y - width;
            uint8_t inside = alpha_at(src, sx, sy);
            // Under a fully opaque pixel the ring would be hidden, so it stays transparent and the
            // search is skipped.
            if (inside == 255) continue;
            uint8_t near = 0;
            // Finds the strongest alpha within a disc of radius `width`. The search stops after
            // the row that reaches 255, as nothing can exceed it; the cost for other pixels grows
            // with the square of the width.
            for (int dy = -width; dy <= width && near < 255; ++dy) {
                for (int dx = -width; dx <= width; ++dx) {
                    if (dx * dx + dy * dy > r2) continue;
                    near = std::max(near, alpha_at(src, sx + dx, sy + dy));
                }
            }
            uint8_t* p = pixel_at(out, x, y);
            p[0] = p[1] = p[2] = 255;
            // Fades the ring where the picture itself covers part of the pixel: beside an opaque
            // pixel, an edge alpha of 55 leaves 255 * 200 / 255 = 200 for the ring.
            p[3] = static_cast<uint8_t>(near * (255 - inside) / 255);
        }
    }
    return out;
}

SDL_Surface* make_vignette(double multiplier) {
    constexpr int SIDE = 256;
    constexpr double MAX_ALPHA = 0.85;
    SDL_Surface* out = new_rgba_surface(SIDE, SIDE);
    if (!out) return nullptr;
    const double m = std::clamp(multiplier, 0.0, 1.0);
    // The rim fades in as the multiplier falls below the clear value: none at 0.8, full at 0.3.
    const double strength = std::clamp(
        (Textures::VIGNETTE_CLEAR - m) / (Textures::VIGNETTE_CLEAR - Textures::VIGNETTE_FULL), 0.0,
        1.0);
    const double half = SIDE / 2.0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            double dx = (x + 0.5 - half) / half, dy = (y + 0.5 - half) / half;
            double d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0);  // 1 at the corners
            // Zero up to distance m, then rising towards the corners. With m at 0.5, a distance of
            // 0.5 gives 0 and a distance of 1 gives 0.5 / 0.55, about 0.91. The lower bound keeps
            // the divisor above zero.
            double t = std::clamp((d - m) / std::max(1.05 - m, 0.05), 0.0, 1.0);
            uint8_t* p = pixel_at(out, x, y);
            p[0] = p[1] = p[2] = 255;
            // Squaring t makes the rim start softly instead of showing a visible edge where the
            // clear middle ends.
            p[3] = static_cast<uint8_t>(std::lround(t * t * strength * MAX_ALPHA * 255));
        }
    }
    return out;
}

}  // namespace

Textures::Textures(ResourceLoader& resources, FileSystem& files, Log& log)
    : resources_(resources), files_(files), log_(log) {
    for (const char* ext : {"png", "jpg", "jpeg", "svg"}) {
        const bool svg = std::string_view(ext) == "svg";
        // The loader captures this object's address, so the object must stay alive for as long as
        // the resource loader may call it.
        resources_.add_loader(ext, [this, svg](const std::string& path, Error& error) {
            std::string data;
            error = files_.read_text(path, data);
            // The read error stays in `error`, so the caller learns the cause along with the null.
            if (error != Error::OK) return std::shared_ptr<Resource>();
            return std::shared_ptr<Resource>(Texture::from_file_data(std::move(data), svg, error));
        });
    }
}

std::shared_ptr<Texture> Textures::load(std::string_view path) {
    // A resource of another type cached under the path makes the cast null, and loading goes on as
    // if nothing were cached.
    if (auto cached = std::dynamic_pointer_cast<Texture>(resources_.cached(path))) return cached;
    std::shared_ptr<Texture> texture;
    if (resources_.exists(path)) {
        texture = resources_.load_as<Texture>(path);  // logs why it failed, if it does
    } else {
        log_.warn("Missing picture \"" + std::string(path) + "\": a placeholder is drawn instead");
    }
    if (!texture) {
        texture = Texture::make_placeholder();
        // Stored under the requested path, so later loads find the placeholder in the cache and
        // the warning is not repeated each time.
        resources_.add(path, texture);
    }
    return texture;
}

std::shared_ptr<Texture> Textures::derive(const std::shared_ptr<Texture>& source, Kind kind,
                                          int param) {
    if (!source || !source->surface()) return nullptr;
    // Keyed by id rather than address, because a new texture can take a freed one's address but
    // not its id.
    Key key{source->id(), kind, param};
    auto it = derived_.find(key);
    // A repainted source has a newer version, so its old copy is passed over here and replaced
    // under the same key below.
    if (it != derived_.end() && it->second.version == source->version()) return it->second.texture;
    SDL_Surface* made = kind == Kind::FLASH  ? make_flash(source->surface())
                        : kind == Kind::GRAY ? make_gray(source->surface())
                                             : make_outline(source->surface(), param);
    // A copy that could not be made is stored as null and returned as such until the source's
    // version changes.
    Derived d{source, source->version(), Texture::from_surface(made)};
    auto texture = d.texture;
    derived_[key] = std::move(d);
    return texture;
}

std::shared_ptr<Texture> Textures::flash_of(const std::shared_ptr<Texture>& source) {
    return derive(source, Kind::FLASH, 0);
}

std::shared_ptr<Texture> Textures::gray_of(const std::shared_ptr<Texture>& source) {
    return derive(source, Kind::GRAY, 0);
}

std::shared_ptr<Texture> Textures::outline_of(const std::shared_ptr<Texture>& source, int width) {
    // The clamp limits both the search cost and the number of cached rings: widths 32 and 40 share
    // one entry.
    return derive(source, Kind::OUTLINE, std::clamp(width, 1, 32));
}

std::shared_ptr<Texture> Textures::vignette(double multiplier) {
    // Steps of 0.02 are finer than the eye can tell apart, and bound the cache.
    int step = static_cast<int>(std::lround(std::clamp(multiplier, 0.0, 1.0) * 50));
    // A multiplier of 0.333 gives step 17 and is drawn as 0.34. Steps run from 0 to 50, so at most
    // 51 vignettes are kept.
    auto& slot = vignettes_[step];
    if (!slot) slot = Texture::from_surface(make_vignette(step / 50.0));
    return slot;
}

void Textures::purge() {
    // Ids are not handed out twice, so an entry whose source is gone can no longer be asked for. A
    // copy still held elsewhere lives on after its entry is erased.
    std::erase_if(derived_, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace engine
