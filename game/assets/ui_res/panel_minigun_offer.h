#pragma once

#include <memory>

#include "game/assets/ui_res/ad_offer_panel.h"
#include "game/items/weapon_data.h"
#include "game/singletons/panel_names.h"

namespace game {

// The wave-2 weapon offer "PanelMinigunOffer": its weapon for a rewarded ad. When the ad is
// watched and the run already holds six weapons or more, the sixth makes room; the weapon then
// joins the run and the player.
class PanelMinigunOffer : public AdOfferPanel {
public:
    static constexpr const char* NAME = panel_names::MINIGUN_OFFER;
    // The weapon offered: a rivet gun of the rare tier.
    static constexpr const char* OFFER_WEAPON_ID = "rivet_gun_3";
    // With more weapons than this the one at this place gives way.
    static constexpr size_t MAX_KEPT_WEAPONS = 5;

    PanelMinigunOffer();

    std::shared_ptr<WeaponData> minigun_data;

protected:
    void _enter_tree() override;
    void grant() override;
    void refresh() override;
};

}  // namespace game
