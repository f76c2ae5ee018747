#pragma once

#include "engine/core/node.h"
#include "engine/core/task.h"

namespace game {

class RunScene;

// The run's choices before the fight and its offers, owned by the run scene (its node
// "StartChoices"): the start buff, the gold challenge's start picks and the weapon offer of
// wave 2. Each holds the wave by the soft pause while it shows, and waits on its panel while the
// game runs on.
class StartChoices : public engine::Node {
public:
    explicit StartChoices(RunScene& scene);

    // On the first wave: the gold challenge's picks (counting the day's challenge run), else
    // the start buff when the run has one.
    void open_start_choices();
    // Whether a start choice (the start buff or the gold challenge's picks) was opened.
    bool opened() const { return opened_; }
    void offer_wave_two_weapon();

private:
    engine::Task<> on_start_buff();
    engine::Task<> on_challenge_level();
    engine::Task<> wave_two_weapon_offer();

    RunScene& scene_;
    bool opened_ = false;
};

}  // namespace game
