#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/resource.h"
#include "engine/math/color.h"

namespace engine {

// Named parameters that change how a canvas item's pictures are drawn. There is no shader
// system: the renderer knows these names and draws derived pictures for them, so they look the
// same in every renderer, the software one included.
//   "flash_modifier" (number 0 to 1): the item's pictures are covered in white with that
//                                     opacity (1: drawn fully white);
//   "outline_color" (colour): a ring of that colour around the pictures' opaque shape,
//                             "outline_width" (number, default 4) pixels wide;
//   "grayscale" (number): above 0, the item's pictures are drawn in shades of grey;
//   "effect_offset" (number): a shine, a bright band slanted across the pictures, masked by
//                             their shape: 0 puts it in the middle, -0.7 and 0.7 just off the
//                             left and right edges (sweep it from one to the other);
//   "multiplier" (number): read by the Vignette node, how far its clear middle reaches.
// A material is shared by every item that holds it, like any resource; give each item its own
// where one item alone is to flash.
class Material : public Resource {
public:
    using Value = std::variant<double, Color>;

    void set_param(std::string_view name, double value) { set(name, value); }
    void set_param(std::string_view name, const Color& value) { set(name, value); }
    void clear_param(std::string_view name);
    bool has_param(std::string_view name) const;

    // The number under `name`, or `fallback` when absent or a colour.
    double get_number(std::string_view name, double fallback = 0.0) const;
    std::optional<Color> get_color(std::string_view name) const;
    // Grows each time a parameter changes, so that a window can tell a changed look.
    uint64_t version() const { return version_; }

private:
    void set(std::string_view name, const Value& value);

    std::map<std::string, Value, std::less<>> params_;
    uint64_t version_ = 0;
};

}  // namespace engine
