#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "game/assets/ui_res/ad_tier_up_offer.h"
#include "game/items/upgrade_data.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace game {

class UpgradeUI;

// The rewarded tier-up "ui_ad_stat_upgrade" (sub-folder "/ui_ad_stat_upgrade/"): after a free
// level-up pick, the same upgrade one tier higher for watching an ad. The message names the
// picked upgrade ("current", on the left card) and the next tier ("next", on the right); the
// cards only show. It answers `ad_stat_upgrade` exactly once: true once the ad has paid, false
// however else it goes (its close widget, the refusal, or freed with the scene), and closes
// itself without opening a queued panel.
class UiAdStatUpgrade : public AdTierUpOffer, public MessagePanel {
public:
    static constexpr const char* NAME = panel_names::STAT_TIER_UP;
    static constexpr const char* SUB_DIR = panel_names::STAT_TIER_UP_DIR;

    UiAdStatUpgrade();

    std::shared_ptr<UpgradeData> current_upgrade;
    std::shared_ptr<UpgradeData> next_upgrade;

    void open(const engine::Dictionary& msg) override;

    engine::Signal<bool> ad_stat_upgrade;

    void _on_AdPowerUpButton_pressed() { show_ad(); }
    void _on_no_pressed() { answer(false); }

    UpgradeUI* current_card() const { return current_card_; }
    UpgradeUI* next_card() const { return next_card_; }

protected:
    void emit_answer(bool is_upgraded) override { ad_stat_upgrade.emit(is_upgraded); }

private:
    UpgradeUI* current_card_ = nullptr;
    UpgradeUI* next_card_ = nullptr;
};

}  // namespace game
