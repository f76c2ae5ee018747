#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/ui/style_box.h"

namespace game {

// The look the meta game's panels share: scrap-metal boards with the dark outline of our art.
namespace panel_look {

inline constexpr engine::Color OUTLINE = engine::Color::from_rgba8(43, 37, 48);
inline constexpr engine::Color BOARD = engine::Color::from_rgba8(74, 68, 80);
inline constexpr engine::Color ACCENT = engine::Color::from_rgba8(242, 166, 60);
inline constexpr engine::Color TEXT = engine::Color::from_rgba8(234, 226, 176);
inline constexpr engine::Color BACKDROP = engine::Color::from_rgba8(16, 14, 20, 170);

// The smallest body text a panel shows, in logical units: 15 pixels high on a phone 540 wide.
inline constexpr int SMALL_BODY_FONT = 30;

// A rounded board with an outline; `margin` keeps the content off its edge.
inline std::shared_ptr<engine::StyleBoxFlat> board(engine::Color fill = BOARD, double margin = 36) {
    auto box = std::make_shared<engine::StyleBoxFlat>();
    box->set_bg_color(fill);
    box->set_border_color(OUTLINE);
    box->set_border_width_all(6);
    box->set_corner_radius(24);
    box->set_content_margin_all(margin);
    return box;
}

}  // namespace panel_look

}  // namespace game
