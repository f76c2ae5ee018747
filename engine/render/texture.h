#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/io/resource.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

struct SDL_Surface;

namespace engine {

// A picture in main memory (RGBA, 8 bits a channel), shared by everything that draws it. Each
// renderer uploads its own copy and notices a change through `version`. An SVG picture keeps
// its source and is rasterised again, cached, when drawn larger than its own size, so it stays
// sharp. Its size is the size it is drawn at by default, in units.
class Texture : public Resource {
public:
    // Takes ownership of `surface` (null gives null).
    static std::shared_ptr<Texture> from_surface(SDL_Surface* surface);
    // `rgba` holds width x height colours, row by row.
    static std::shared_ptr<Texture> from_colors(int width, int height,
                                                const std::vector<Color>& rgba);
    // PNG, JPEG or SVG file contents; null with `error` set when they are no picture.
    static std::shared_ptr<Texture> from_file_data(std::string data, bool svg, Error& error);
    // The checkered picture shown in place of a missing one.
    static std::shared_ptr<Texture> make_placeholder();

    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }
    // Unique for the process; renderers key their copies by it.
    uint64_t id() const { return id_; }
    // Grows each time the pixels change.
    uint64_t version() const { return version_; }
    bool is_placeholder() const { return placeholder_; }
    bool is_vector() const { return !svg_.empty(); }

    // The pixels at the picture's own size.
    SDL_Surface* surface() const { return surface_; }
    // The level of detail for drawing at `scale` times the own size: 0 for the own size, n for
    // 2^n times it (SVG pictures only, up to 4096 pixels a side).
    int detail_for_scale(double scale) const;
    // The pixels at a level of detail, made on first use.
    SDL_Surface* raster(int detail) const;

    // Replaces the pixels (ownership taken); drawings pick the change up.
    void set_surface(SDL_Surface* surface);
    // After writing into `surface()` in place (a picture that grows piece by piece, as the
    // letters of the glyph atlas do): drawings pick the change up.
    void pixels_changed() { ++version_; }
    Color get_pixel(int x, int y) const;

protected:
    Texture();

private:
    SDL_Surface* surface_ = nullptr;
    std::string svg_;
    mutable std::vector<SDL_Surface*> details_;  // index n - 1 holds level n
    int width_ = 0;
    int height_ = 0;
    uint64_t id_;
    uint64_t version_ = 1;
    bool placeholder_ = false;
};

// Reads a pixel of an RGBA32 surface; transparent outside it.
Color surface_pixel(const SDL_Surface* surface, int x, int y);
// A new RGBA32 surface of that size, fully transparent.
SDL_Surface* new_rgba_surface(int width, int height);

}  // namespace engine
