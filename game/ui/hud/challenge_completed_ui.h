#pragma once

#include <deque>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/ui/panel_container.h"

namespace engine {
class Label;
}

namespace game {

struct ItemConditionItem;

// The achievement popup of the run ("ChallengeCompletedUI"): each goal reached while playing
// shows for SHOW_TIME, one after another. `started` when a popup begins, `finished` when the
// last of the queue has gone.
class ChallengeCompletedUI : public engine::PanelContainer {
public:
    static constexpr double SHOW_TIME = 2.0;

    ChallengeCompletedUI();

    // Queues the goal's name (a translation key).
    void add_to_queue(std::string name_key);
    bool is_showing() const { return showing_; }

    engine::Signal<> started;
    engine::Signal<> finished;

protected:
    void _ready() override;

private:
    void on_achievement(const ItemConditionItem* condition);
    engine::Task<> show_queue();

    std::deque<std::string> queue_;
    engine::Label* label_ = nullptr;
    bool showing_ = false;
};

}  // namespace game
