#pragma once

#include <memory>

#include "engine/ui/texture_rect.h"

namespace game {

// The currency icon beside a price.
class GoldIcon : public engine::TextureRect {
public:
    static constexpr double SIZE = 56;

    GoldIcon() : engine::TextureRect("GoldIcon") {
        set_custom_minimum_size({SIZE, SIZE});
        set_expand(true);
        set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        set_mouse_filter(engine::MouseFilter::IGNORE);
    }
    // Shows `icon` in its own colours.
    void set_icon(std::shared_ptr<engine::Texture> icon) {
        set_texture(std::move(icon));
        set_modulate(engine::colors::WHITE);
    }
};

}  // namespace game
