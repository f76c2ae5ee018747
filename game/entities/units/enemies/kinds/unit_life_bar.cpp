/*
 * Creates a health bar as the unit's child and keeps it filled through the unit's health signal.
 */
#include "game/entities/units/enemies/kinds/unit_life_bar.h"

#include "engine/math/color.h"
#include "game/entities/units/unit.h"
#include "game/ui/hud/ui_progress_bar.h"

namespace game {

namespace {
constexpr engine::Color LIFE_BAR_COLOUR{0.86, 0.2, 0.16, 1.0};
constexpr double WIDTH_SHARE = 0.9;
constexpr double HEIGHT = 22;
}  // namespace

UIProgressBar* add_unit_life_bar(Unit& unit, double size) {
    auto* bar = unit.add_new<UIProgressBar>("LifeBar", LIFE_BAR_COLOUR);
    const double width = size * WIDTH_SHARE;
    // Centred across the unit with its lower edge on the picture's top: size 100 gives a width of
    // 90 at (-45, -72).
    bar->set_position({-width / 2, -size / 2 - HEIGHT});
    bar->set_size({width, HEIGHT});
    // Shows a full bar until the first health signal arrives.
    bar->update_value(1, 1);
    unit.health_updated.connect(bar, [bar](int64_t current_val, int64_t max_val) {
        bar->update_value(static_cast<double>(current_val), static_cast<double>(max_val));
    });
    return bar;
}

}  // namespace game
