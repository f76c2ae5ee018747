#pragma once

#include <cstdint>

#include "game/assets/ui_res/ad_offer_panel.h"
#include "game/singletons/panel_names.h"

namespace game {

// The materials offer "PanelMaterialsOffer" after even waves: GOLD scrap bolts for a rewarded
// ad.
class PanelMaterialsOffer : public AdOfferPanel {
public:
    static constexpr const char* NAME = panel_names::MATERIALS_OFFER;
    static constexpr int64_t GOLD = 250;

    PanelMaterialsOffer();

protected:
    void grant() override;
    void refresh() override;
};

}  // namespace game
