#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/box_container.h"

namespace engine {
class Label;
class ProgressBar;
class Tween;
}  // namespace engine

namespace game {

// The top bar's player level: the level and the share of its experience. A level-up that App
// keeps for it fills the bar once per level gained, then to the final share, and is then
// cleared; one that no widget showed yet is shown by the next one made.
class LevelWidget : public engine::HBoxContainer {
public:
    static constexpr double START_DELAY = 1.0;

    LevelWidget();

    void on_player_exper_handler(int64_t exp_num);

    engine::Label* level_label() const { return level_label_; }
    engine::ProgressBar* textuer_progress() const { return textuer_progress_; }

protected:
    void _ready() override;

private:
    void show_level(int64_t level, double percent);

    engine::Label* level_label_ = nullptr;
    engine::ProgressBar* textuer_progress_ = nullptr;
    std::shared_ptr<engine::Tween> sequence_;
};

}  // namespace game
