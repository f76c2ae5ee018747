#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/tween.h"
#include "engine/math/vector2.h"
#include "engine/ui/control.h"

namespace engine {
class Label;
class VBoxContainer;
}  // namespace engine

namespace game {

class GameEndReward;
class MyMenuButton;

// One layout of the end-of-run screen with its entry animation: the title, the run information
// (zone, wave and kill rows), the rewards and the claim buttons. The normal run's layout shows
// all of it; the gold challenge's (`normal_run` false) keeps the title and the run information
// hidden.
//
// `show_animation` hides every block, then pops them in one after another on one tween, each
// from a small scale to 1 with a back ease, and slides the claim buttons up into place.
class GameEndAnimation : public engine::Control {
public:
    static constexpr double BUTTONS_DROP = 300;
    static constexpr double SMALL_SCALE = 0.1;
    static constexpr double ITEM_SCALE = 2;
    static constexpr double TITLE_TIME = 0.266;
    static constexpr double BLOCK_TIME = 0.166;
    static constexpr double ROW_TIME = 0.188;
    static constexpr double ITEM_TIME = 0.277;

    GameEndAnimation(std::string name, bool normal_run);

    // Which reward items the run shows: gold and diamonds by the run's own pick-ups, the
    // experience and talent by their rewards.
    struct Shown {
        bool gold = false;
        bool diamond = false;
    };
    void show_animation(int64_t exper, int64_t talent, Shown shown);

    bool normal_run() const { return normal_run_; }
    engine::Label* title() const { return title_; }
    engine::Control* run_info() const { return run_info_; }
    engine::Label* zone_label() const { return zone_; }
    engine::Label* wave_label() const { return wave_; }
    engine::Label* kill_label() const { return kill_; }
    GameEndReward* reward() const { return reward_; }
    engine::Control* buttons() const { return buttons_; }
    MyMenuButton* claim_button() const { return claim_; }
    MyMenuButton* x3_button() const { return x3_; }
    const std::shared_ptr<engine::Tween>& tween() const { return tween_; }
    // The running start time of the next step, in seconds.
    double queued_time() const { return _t; }

private:
    void pop(engine::Control* node, double duration, double from_scale);

    bool normal_run_;
    engine::Label* title_ = nullptr;
    engine::Control* run_info_ = nullptr;
    engine::Label* zone_ = nullptr;
    engine::Label* wave_ = nullptr;
    engine::Label* kill_ = nullptr;
    GameEndReward* reward_ = nullptr;
    engine::Control* buttons_ = nullptr;
    MyMenuButton* claim_ = nullptr;
    MyMenuButton* x3_ = nullptr;
    std::shared_ptr<engine::Tween> tween_;
    double _t = 0;
};

}  // namespace game
