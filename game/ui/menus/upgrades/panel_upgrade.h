#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/items/upgrade_data.h"

namespace engine {
class Label;
class Timer;
class VBoxContainer;
}  // namespace engine

namespace game {

class MyMenuButton;
class RerollButton;
class UpgradeUI;

// The level-up choice of a run ("UI/UpgradesUI"), hidden until a level is shown: three upgrade
// cards drawn for the level, one taken for free. Around the choice: a gold reroll whose price
// rises with every reroll of the wave (the panel lives one wave, so the price starts over with
// the next), an ad reroll from level 6 that brings one card drawn as for level 10, and on every
// third panel of the run and on the start buff a claim-all ad that grants all three. A free pick
// below the top tier, once the shop's lock step is learnt, is followed by the ad tier-up offer
// "ui_ad_stat_upgrade".
//
// Every shown level answers exactly once with `upgrade_selected`: the upgrade the run scene is
// to add, or none after a claim all (whose upgrades the panel has already added, told by
// `upgrade_selected_all` just before). A guarded press (pick, rerolls) is ignored until the
// guard timer has run out; the claim-all press is not guarded.
class PanelUpgrade : public engine::Control {
public:
    static constexpr int NB_CARDS = 3;
    // The panels counted between two claim-all panels.
    static constexpr int64_t CLAIM_ALL_EVERY = 3;
    // From this level on the ad reroll is offered.
    static constexpr int64_t AD_REROLL_MIN_LEVEL = 6;
    // The level the ad reroll's better card is drawn for.
    static constexpr int64_t AD_REROLL_CARD_LEVEL = 10;
    static constexpr double BUTTON_DELAY = 0.3;  // seconds of the press guard

    PanelUpgrade();

    void show_upgrade_options(int64_t level, int64_t levelUpCount = 0, bool is_start_buff = false);
    // The second card's Choose takes the focus; so it does whenever the panel shows or hides.
    void focus();

    // The claim-all button; the run scene shows it again over the start buff.
    MyMenuButton* _ad_cliam_button = nullptr;

    engine::Signal<std::shared_ptr<UpgradeData>> upgrade_selected;
    engine::Signal<std::vector<std::shared_ptr<UpgradeData>>> upgrade_selected_all;

    // ---- the panel's state
    int64_t _reroll_price = 0;
    int64_t _level = 0;
    std::vector<std::shared_ptr<UpgradeData>> _old_upgrades;
    std::vector<std::shared_ptr<UpgradeData>> _upgrade_datas;
    bool _show_claim_all = false;
    bool _button_pressed = false;
    std::shared_ptr<UpgradeData> _ad_upgrade_data;
    // Whether a shown level still waits for its answer.
    bool is_waiting_answer() const { return waiting_answer_; }

    // ---- its controls' handlers
    void _on_RerollButton_pressed();
    void _on_AdReollButton_pressed();
    void _on_AdClaimButton_pressed();
    void _on_FinishButton_pressed();
    void on_choose_button_pressed(const std::shared_ptr<UpgradeData>& upgrade);
    void on_ad_choose_button_pressed(const std::shared_ptr<UpgradeData>& upgrade);

    engine::Label* title() const { return title_; }
    UpgradeUI* card(size_t index) const { return index < cards_.size() ? cards_[index] : nullptr; }
    RerollButton* reroll_button() const { return reroll_; }
    MyMenuButton* ad_reroll_button() const { return ad_reroll_; }
    engine::Label* ad_reroll_tip() const { return ad_reroll_tip_; }
    MyMenuButton* finish_button() const { return finish_; }
    engine::Timer* button_delay_timer() const { return delay_timer_; }

protected:
    void _ready() override;

private:
    std::vector<std::shared_ptr<UpgradeData>> draw(int64_t level) const;
    void refill_cards();
    void guard();
    void on_ad_event(const std::string& place, bool given);
    // Emits the one answer of the shown level, hidden first; later calls do nothing.
    void answer(std::shared_ptr<UpgradeData> upgrade);
    engine::Task<> pick(std::shared_ptr<UpgradeData> upgrade);
    bool is_gold_challenge() const;

    engine::Control* board_ = nullptr;
    engine::Label* title_ = nullptr;
    std::array<UpgradeUI*, NB_CARDS> cards_{};
    RerollButton* reroll_ = nullptr;
    MyMenuButton* ad_reroll_ = nullptr;
    engine::Label* ad_reroll_tip_ = nullptr;
    MyMenuButton* finish_ = nullptr;
    engine::Timer* delay_timer_ = nullptr;
    bool waiting_answer_ = false;
    bool picking_ = false;
};

}  // namespace game
