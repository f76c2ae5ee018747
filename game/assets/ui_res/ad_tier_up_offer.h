#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace game {

// What the rewarded tier-up offers share: the ad of their placement on request, and an answer
// given exactly once — true once that ad has paid, false however else the offer goes (its
// refusal, its close widget, or freed with the scene) — after which the offer closes itself
// without opening a queued panel. Each offer lays out its own board and says how it answers.
class AdTierUpOffer : public engine::Control, public ClosablePanel {
protected:
    AdTierUpOffer(std::string name, std::string_view ad_place);

    // Listens for the ad's result and pops `board` in; called from the offer's `_ready`.
    void start_offer(engine::Control* board);
    void show_ad();
    void answer(bool is_upgraded);
    void _exit_tree() override;
    virtual void emit_answer(bool is_upgraded) = 0;

private:
    void on_ad_event(const std::string& place, bool given);

    std::string ad_place_;
    bool answered_ = false;
};

}  // namespace game
