#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector2.h"
#include "engine/render/canvas_layer.h"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

// The icons that fly to their counters on the top bar as rewards arrive, as the reward service
// starts them; it shows them above every panel. The screens draw them (RewardFlyIn, over a copy
// of the top bar) and the game root hands them to the service.
class RewardFlight : public engine::CanvasLayer {
public:
    RewardFlight(std::string name, int layer) : engine::CanvasLayer(std::move(name), layer) {}

    // Flies the index's icon (0 experience, 1 gold, 2 diamonds, 3 power) to its counter; an
    // index outside 0 to 3 flies nothing and answers false.
    virtual bool fly_index(int64_t index, int64_t num) = 0;
    // Flies up to ten copies of `icon` from `startpos` to `targetpos`.
    virtual void play_anim_with_icon2(std::shared_ptr<engine::Texture> icon,
                                      engine::Vector2 startpos, engine::Vector2 targetpos,
                                      int64_t num) = 0;
    // The same from the burst point.
    virtual void play_anim_with_icon1(std::shared_ptr<engine::Texture> icon,
                                      engine::Vector2 targetpos, int64_t num) = 0;
    virtual void init_top_global_pos(int64_t index, engine::Vector2 pos) = 0;
    // Shows the top-bar copy until the last flying icon lands.
    virtual void show_temp_top() = 0;
};

}  // namespace game
