#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class Timer;
class Tween;
}  // namespace engine

namespace game {

class ChallengeUI;
struct ItemConditionItem;

// The achievement popup of the run ("ChallengeCompletedUI"): a card of each goal reached while
// playing, popped in with `sound_popup` and shown until its hide timer ends, then popped out
// with `sound_popout`. Goals reached while one shows wait in `achievement_queue`; the last to
// arrive is shown next. `started` comes with each card, `finished` once the queue is empty.
class ChallengeCompletedUI : public engine::Control {
public:
    static constexpr double SHOW_TIME = 2.0;
    static constexpr double POP_TIME = 0.2;

    ChallengeCompletedUI();

    std::shared_ptr<engine::AudioStream> sound_popup;
    std::shared_ptr<engine::AudioStream> sound_popout;
    const ItemConditionItem* achievement = nullptr;
    std::vector<const ItemConditionItem*> achievement_queue;

    void on_achievement_completed(const ItemConditionItem* condition_config);
    void popup_achievement(const ItemConditionItem* condition_config);
    bool is_showing() const;

    ChallengeUI* card() const { return card_; }
    engine::Timer* hide_timer() const { return hide_timer_; }

    engine::Signal<> started;
    engine::Signal<> finished;

protected:
    void _ready() override;

private:
    void on_hide_timeout();
    void play_popup();
    void play_popout();

    ChallengeUI* card_ = nullptr;
    engine::Timer* hide_timer_ = nullptr;
    std::shared_ptr<engine::Tween> pop_tween_;
};

}  // namespace game
