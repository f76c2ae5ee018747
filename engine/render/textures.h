#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace engine {

class FileSystem;
class Log;
class ResourceLoader;

// Pictures by path, and the pictures derived from them for the few material effects the
// renderer knows (a white silhouette for flashing, an outline ring, the vignette). Pictures are
// loaded through the resource loader (PNG, JPEG and SVG files), so each path is loaded once.
// The engine root owns one.
class Textures {
public:
    Textures(ResourceLoader& resources, FileSystem& files, Log& log);

    // The picture at `path`. A missing or unreadable picture gives a placeholder that is drawn
    // in its place, with one warning for that path; never null.
    std::shared_ptr<Texture> load(std::string_view path);

    // The picture's opaque shape in white, alpha kept: drawn over it for "flash_modifier".
    std::shared_ptr<Texture> flash_of(const std::shared_ptr<Texture>& source);
    // The picture in shades of grey, alpha kept: drawn in its place for "grayscale".
    std::shared_ptr<Texture> gray_of(const std::shared_ptr<Texture>& source);
    // A white ring `width` pixels wide around the picture's opaque shape, on a picture `width`
    // larger on every side: drawn under it, tinted, for "outline_color".
    std::shared_ptr<Texture> outline_of(const std::shared_ptr<Texture>& source, int width);
    // A square picture dark at the corners and clear in the middle: the clear part reaches out
    // to `multiplier` of the way to the corners, and the rim darkens as it falls from
    // VIGNETTE_CLEAR (wholly clear) to VIGNETTE_FULL (a heavy vignette).
    static constexpr double VIGNETTE_CLEAR = 0.8;
    static constexpr double VIGNETTE_FULL = 0.3;
    std::shared_ptr<Texture> vignette(double multiplier);

    // Forgets derived pictures whose source is gone.
    void purge();
    size_t derived_count() const { return derived_.size(); }

private:
    enum class Kind { FLASH, OUTLINE, GRAY };
    struct Derived {
        std::weak_ptr<Texture> source;
        uint64_t version = 0;
        std::shared_ptr<Texture> texture;
    };
    using Key = std::tuple<uint64_t, Kind, int>;

    std::shared_ptr<Texture> derive(const std::shared_ptr<Texture>& source, Kind kind, int param);

    ResourceLoader& resources_;
    FileSystem& files_;
    Log& log_;
    std::map<Key, Derived> derived_;
    std::map<int, std::shared_ptr<Texture>> vignettes_;
};

}  // namespace engine
