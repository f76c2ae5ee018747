#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"

namespace engine {
class Label;
class Texture;
class Tween;
}  // namespace engine

namespace game {

class MyTextureButton;
struct GameDRTaskDailyReward;

// A chest of the day's points bar, opened in table order. Reachable (today's points at its
// threshold) it glows; reachable, next in order and not claimed it also shakes and a press claims
// and pays it (doubled for an advert where its row says so); an unreachable one shows what it
// holds instead. A reachable chest whose predecessor is still closed glows but neither shakes
// nor opens.
class TaskRewardUi : public engine::VBoxContainer {
public:
    static constexpr double SIZE = 120;
    static constexpr double SHAKE_DEGREES = 12;
    static constexpr double SHAKE_STEP = 0.04;
    static constexpr double SHAKE_PAUSE = 1.333;
    static constexpr const char* OPEN_PICTURE = "res://ui/panels/task_crate_open.svg";
    static constexpr const char* CLOSED_PICTURE = "res://ui/panels/zone_crate_1.svg";

    TaskRewardUi();

    // (reachable now, the chest before it or null, its row).
    void ShowItem(bool can_gain, const GameDRTaskDailyReward* last_config,
                  const GameDRTaskDailyReward& config);
    // Today's points changed: reachability, glow and shake follow.
    void FlashItem(int64_t points);
    void on_pressed();

    const GameDRTaskDailyReward* config() const { return _config; }
    bool can_gain() const { return _can_gain; }
    bool is_gained() const { return _is_gained; }
    bool current_gain() const { return _current_gain; }
    bool glowing() const;
    bool shaking() const;
    MyTextureButton* chest() const { return chest_; }

    // A claim of this chest, recorded and paid.
    engine::Signal<const GameDRTaskDailyReward*> on_reward_click;

protected:
    void _ready() override;

private:
    void redraw();
    void shake(bool on);

    const GameDRTaskDailyReward* _config = nullptr;
    const GameDRTaskDailyReward* _last_config = nullptr;
    bool _can_gain = false;
    bool _is_gained = false;
    bool _current_gain = false;
    std::shared_ptr<engine::Texture> open_;
    std::shared_ptr<engine::Texture> close_;
    engine::Control* glow_ = nullptr;
    MyTextureButton* chest_ = nullptr;
    engine::Label* label_ = nullptr;
    std::shared_ptr<engine::Tween> shake_;
};

}  // namespace game
