/*
 * Offers scrap bolts for an advert: refresh() writes GOLD into the description, and grant() adds
 * that same constant to the run, so the promise and the pay cannot drift apart.
 */
#include "game/assets/ui_res/panel_materials_offer.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

namespace game {

PanelMaterialsOffer::PanelMaterialsOffer()
    : AdOfferPanel(NAME, AdManager::AD_MATERIALS_OFFER, "MATERIALS_OFFER_TITLE") {}

void PanelMaterialsOffer::refresh() {
    if (const auto* text = service<Text>(*this))
        description()->set_text(text->text("MATERIALS_OFFER_DESC", {std::to_string(GOLD)}));
    picture()->set_texture(engine_of(*this).textures().load("res://ui/hud/bonus_bolts.svg"));
}

void PanelMaterialsOffer::grant() {
    // Without a RunData service there is no run to pay into, and the grant does nothing.
    if (auto* run = service<RunData>(*this)) run->add_gold(GOLD);
}

}  // namespace game
