/*
 * Makes a fixed row of star pictures and tells lit from unlit by their alpha alone, so the
 * modulate colour is the sole record of the quality shown. The children must all be texture rects,
 * because the methods cast them without a check.
 */
#include "game/ui/menus/role_upgrades/quality_stars.h"

#include "engine/engine.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"

namespace game {

namespace {

constexpr double UNLIT_ALPHA = 0.25;

}  // namespace

QualityStars::QualityStars(double star_size, std::string name)
    : engine::HBoxContainer(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    for (int64_t i = 0; i < Characters::MAX_CHARACTER_QUALITY; ++i) {
        auto* star = add_new<engine::TextureRect>("Star" + std::to_string(i + 1));
        star->set_custom_minimum_size({star_size, star_size});
        star->set_expand(true);
        star->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        star->set_mouse_filter(engine::MouseFilter::IGNORE);
    }
}

void QualityStars::_ready() {
    const auto star = engine_of(*this).textures().load(STAR);
    for (engine::Node* node : get_children())
        static_cast<engine::TextureRect*>(node)->set_texture(star);
}

// Quality 3 lights indexes 0, 1 and 2; zero or less lights none, and a value above the star count
// lights them all.
void QualityStars::show_quality(int64_t quality) {
    int64_t index = 0;
    for (engine::Node* node : get_children()) {
        static_cast<engine::CanvasItem*>(node)->set_modulate(
            {1, 1, 1, index < quality ? 1.0 : UNLIT_ALPHA});
        ++index;
    }
}

int64_t QualityStars::lit() const {
    int64_t count = 0;
    // The comparison is strict because an unlit star's alpha equals UNLIT_ALPHA.
    for (engine::Node* star : get_children())
        count += static_cast<engine::CanvasItem*>(star)->get_modulate().a > UNLIT_ALPHA ? 1 : 0;
    return count;
}

}  // namespace game
