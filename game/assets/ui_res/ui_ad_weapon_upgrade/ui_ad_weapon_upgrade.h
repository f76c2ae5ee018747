#pragma once

#include "engine/core/signal.h"
#include "game/assets/ui_res/ad_tier_up_offer.h"
#include "game/singletons/panel_names.h"

namespace game {

// The rewarded tier-up "ui_ad_weapon_upgrade" (sub-folder "/ui_ad_weapon_upgrade/"): after a
// combine into the second tier in the shop, one more tier for watching an ad. It answers
// `ad_upgrade_weapon` exactly once: true once the ad has paid, false however else it goes (its
// close button, its close widget, the refusal, or freed with the scene). It closes itself
// without opening a queued panel.
class UiAdWeaponUpgrade : public AdTierUpOffer {
public:
    static constexpr const char* NAME = panel_names::WEAPON_TIER_UP;
    static constexpr const char* SUB_DIR = panel_names::WEAPON_TIER_UP_DIR;

    UiAdWeaponUpgrade();

    engine::Signal<bool> ad_upgrade_weapon;

    void _on_AdButton_pressed() { show_ad(); }
    void _on_CloseButton_pressed() { answer(false); }
    // What a refusal button does: the same as closing.
    void _on_no_pressed() { _on_CloseButton_pressed(); }

protected:
    void emit_answer(bool is_upgraded) override { ad_upgrade_weapon.emit(is_upgraded); }
};

}  // namespace game
