/*
 * Offers one fixed weapon for an advert. _enter_tree() finds it in the catalogue and keeps it in
 * minigun_data, which refresh() shows and grant() hands over; while it is null, both do nothing.
 */
#include "game/assets/ui_res/panel_minigun_offer.h"

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/weapon_carrier.h"

namespace game {

PanelMinigunOffer::PanelMinigunOffer()
    : AdOfferPanel(NAME, AdManager::AD_MINIGUN_OFFER, "MINIGUN_OFFER_TITLE") {}

void PanelMinigunOffer::_enter_tree() {
    // A weapon that is already set is kept, so entering the tree again does not search again.
    if (minigun_data) return;
    const auto& catalogue = required_service<ItemService>(*this);
    for (const auto& weapon : catalogue.weapons) {
        if (weapon->my_id == OFFER_WEAPON_ID) minigun_data = weapon;
    }
    if (!minigun_data)
        engine_of(*this).log().error(std::string("weapon offer: no weapon ") + OFFER_WEAPON_ID);
}

void PanelMinigunOffer::refresh() {
    const auto* text = service<Text>(*this);
    if (!minigun_data || !text) return;
    description()->set_text(text->text("MINIGUN_OFFER_DESC", {text->tr(minigun_data->name)}));
    if (!minigun_data->icon.empty())
        picture()->set_texture(engine_of(*this).textures().load(minigun_data->icon));
}

void PanelMinigunOffer::grant() {
    auto* run = service<RunData>(*this);
    if (!run || !minigun_data) return;
    auto* player = dynamic_cast<WeaponCarrier*>(run->player.get());
    // With six weapons, 6 > 5 holds, the one at index 5 goes and the run ends with six again; with
    // five, nothing goes.
    if (run->weapons.size() > MAX_KEPT_WEAPONS) {
        // A copy of the pointer, not a reference into the list, because the next line removes that
        // very entry.
        const std::shared_ptr<WeaponData> sixth = run->weapons[MAX_KEPT_WEAPONS];
        run->remove_weapon(sixth);
        if (player) player->remove_weapon(sixth);
    }
    run->add_weapon(minigun_data);
    if (player) player->add_weapon(minigun_data);
}

}  // namespace game
