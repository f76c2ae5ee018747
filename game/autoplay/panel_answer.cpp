#include <string_view>

#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/ad_offer_panel.h"
#include "game/assets/ui_res/feature_page_panel.h"
#include "game/assets/ui_res/panel_advert.h"
#include "game/assets/ui_res/panel_crystals_offer.h"
#include "game/assets/ui_res/panel_revive.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/assets/ui_res/tutorial/panel_unlock_module.h"
#include "game/assets/ui_res/ui_ad_stat_upgrade/ui_ad_stat_upgrade.h"
#include "game/assets/ui_res/ui_ad_weapon_upgrade/ui_ad_weapon_upgrade.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/autoplay/choices.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/new_item_popup.h"

namespace game {

namespace {

// The first close widget showing inside `node`: most informing panels close by one.
engine::BaseButton* close_widget_in(const engine::Node& node) {
    for (engine::Node* child : node.get_children()) {
        if (const auto* close = dynamic_cast<const PanelClose*>(child);
            close && close->is_visible_in_tree())
            return close->button();
        if (engine::BaseButton* found = close_widget_in(*child)) return found;
    }
    return nullptr;
}

// The answer of one open panel, or null while it asks for none.
engine::BaseButton* answer_of(engine::Node& panel) {
    if (auto* unlock = dynamic_cast<PanelUnlockModule*>(&panel)) return unlock->tap_button();
    // Giving up is offered after a few seconds; until then the pilot waits for it.
    if (auto* revive = dynamic_cast<PanelRevive*>(&panel)) return revive->close_button();
    if (auto* offer = dynamic_cast<AdOfferPanel*>(&panel)) return offer->decline_button();
    if (auto* tier_up = dynamic_cast<UiAdStatUpgrade*>(&panel)) return tier_up->refuse_button();
    if (auto* tier_up = dynamic_cast<UiAdWeaponUpgrade*>(&panel)) return tier_up->close_button();
    if (auto* crystals = dynamic_cast<PanelCrystalsOffer*>(&panel)) return crystals->close_button();
    // An interstitial closes once its count allows; the pilot never pays.
    if (auto* advert = dynamic_cast<PanelAdvert*>(&panel)) return advert->close_button();
    if (auto* store = dynamic_cast<PanelStore*>(&panel)) return store->cancel_button();
    if (auto* page = dynamic_cast<FeaturePagePanel*>(&panel)) return page->ok_button();
    // The fade between scenes only passes.
    if (dynamic_cast<FadeCover*>(&panel)) return nullptr;
    return close_widget_in(panel);
}

}  // namespace

engine::BaseButton* popup_answer(const engine::Node& root) {
    for (engine::Node* child : root.get_children()) {
        if (const auto* popup = dynamic_cast<const NewItemPopup*>(child);
            popup && popup->is_visible_in_tree())
            return popup->cancel_button();
    }
    return nullptr;
}

engine::BaseButton* panel_answer(const UI& ui) {
    for (const UI::UI_LAYER which : {UI::UI_LAYER::MIDDLE, UI::UI_LAYER::NORMAL}) {
        const engine::CanvasLayer* layer = ui.layer(which);
        if (!layer) continue;
        const auto panels = layer->get_children();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
            engine::Node& panel = **it;
            const auto* control = dynamic_cast<const engine::Control*>(&panel);
            const std::string_view name = panel.get_name();
            // The toast and the developer panel never stand in the way.
            if (!control || !control->is_visible() || name == UI::TIP_MESSAGE ||
                name == UI::TEST_PANEL)
                continue;
            // The topmost panel covers the others.
            return answer_of(panel);
        }
    }
    return nullptr;
}

}  // namespace game
