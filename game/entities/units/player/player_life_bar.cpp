/*
 * Draws health as two rectangles sharing a left edge; each update recomputes the share and resizes
 * only the fill.
 */
#include "game/entities/units/player/player_life_bar.h"

#include <algorithm>

#include "engine/scene2d/shapes2d.h"

namespace game {

namespace {
constexpr engine::Color TRACK_COLOR(0.1, 0.08, 0.08, 0.8);
constexpr engine::Color FILL_COLOR(0.86, 0.2, 0.18, 1.0);
}  // namespace

PlayerLifeBar::PlayerLifeBar() : engine::Node2D("LifeBar") {
    auto* track = add_new<engine::Rectangle2D>("Track");
    track->set_rect({{-WIDTH / 2, 0}, {WIDTH, HEIGHT}});
    track->set_color(TRACK_COLOR);
    fill_ = add_new<engine::Rectangle2D>("Fill");
    fill_->set_color(FILL_COLOR);
    update_value(1, 1);
}

void PlayerLifeBar::update_value(int64_t current_val, int64_t max_val) {
    // Clamping keeps the fill inside the track: 30 of 120 gives 0.25, so 20 wide, while 130 of 120
    // stays at 80. A maximum of 0 shows an empty bar.
    share_ =
        max_val > 0
            ? std::clamp(static_cast<double>(current_val) / static_cast<double>(max_val), 0.0, 1.0)
            : 0.0;
    fill_->set_rect({{-WIDTH / 2, 0}, {WIDTH * share_, HEIGHT}});
}

}  // namespace game
