#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/control.h"
#include "game/singletons/rewards/reward_flight.h"

namespace engine {
class Texture;
class TextureRect;
}  // namespace engine

namespace game {

class TopCurrency;

// One flying icon of a burst, kept for reuse once it has landed.
class RewardAnimItem : public engine::Control {
public:
    static constexpr double SIZE = 72;
    RewardAnimItem();
    void set_icon(std::shared_ptr<engine::Texture> texture);
    engine::TextureRect* icon() const { return icon_; }

private:
    engine::TextureRect* icon_ = nullptr;
};

// The icons that burst out of the middle of the screen and fly to their counter on the top
// bar when gold, diamonds, power or experience arrive. It draws above every panel, over a copy
// of the top bar whose buttons give the targets. Icons are pooled: a landed icon waits hidden
// for the next burst, so once the pool holds a burst's worth no new nodes are made.
class RewardFlyIn : public RewardFlight {
public:
    static constexpr int LAYER = 70;
    static constexpr int64_t item_max_count = 10;
    static constexpr int64_t INDEX_COUNT = 4;
    static constexpr double SPREAD = 400;
    static constexpr double SPREAD_SECONDS = 0.3;
    static constexpr double WAIT_SECONDS = 0.5;
    static constexpr double WAIT_STEP_SECONDS = 0.05;
    static constexpr double FLIGHT_SECONDS = 1.0;

    RewardFlyIn();

    bool fly_index(int64_t index, int64_t num) override;
    // Flies `min(item_max_count, num)` copies of `icon` from `startpos` to `targetpos`.
    void play_anim_with_icon2(std::shared_ptr<engine::Texture> icon, engine::Vector2 startpos,
                              engine::Vector2 targetpos, int64_t num) override;
    void play_anim_with_icon1(std::shared_ptr<engine::Texture> icon, engine::Vector2 targetpos,
                              int64_t num) override {
        play_anim_with_icon2(std::move(icon), start_point(), targetpos, num);
    }
    void init_top_global_pos(int64_t index, engine::Vector2 pos) override;
    void show_temp_top() override;
    // Reads the targets again from the top-bar copy.
    void read_targets();

    engine::Vector2 start_point() const;
    engine::Vector2 target_of(int64_t index) const;
    engine::Control* pool_parent() const { return pool_parent_; }
    TopCurrency* top_copy() const { return top_copy_; }
    const std::vector<RewardAnimItem*>& hide_nodes() const { return hide_nodes_; }
    std::shared_ptr<engine::Texture> icon_of(int64_t index) const;

protected:
    void _ready() override;

private:
    RewardAnimItem* take_icon();
    void land(RewardAnimItem* item);

    engine::Control* pool_parent_ = nullptr;
    TopCurrency* top_copy_ = nullptr;
    std::vector<RewardAnimItem*> hide_nodes_;
    std::array<engine::Vector2, INDEX_COUNT> targets_{};
    std::array<bool, INDEX_COUNT> target_set_{};
};

}  // namespace game
