/*
 * Picks the button that moves the current scene on, by the scene's type, or null when there is
 * nothing to tap and the pilot may walk or wait. It is asked again every frame, even between taps,
 * so the choices are worked out from what the scene shows now. The shop alone needs a past:
 * ChoiceMemory holds its visit, the buttons tapped there and whether something was bought.
 */
#include <algorithm>

#include "engine/ui/base_button.h"
#include "engine/ui/texture_button.h"
#include "game/UINew/game_end/game_end.h"
#include "game/UINew/game_end/game_end_animation.h"
#include "game/UINew/new_item_box_ui.h"
#include "game/UINew/panel_shop.h"
#include "game/UINew/panel_start_items.h"
#include "game/UINew/select/panel_select_weapon.h"
#include "game/UINew/select/select_inventory_element.h"
#include "game/autoplay/choices.h"
#include "game/main/run_scene.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/ui/main_ui/main_ui_button.h"
#include "game/ui/main_ui/main_ui_button_container.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/price_buttons.h"
#include "game/ui/menus/ingame/inventory.h"
#include "game/ui/menus/shop/shop_item.h"
#include "game/ui/menus/shop/shop_items_container.h"
#include "game/ui/menus/title_screen/home_page.h"
#include "game/ui/menus/title_screen/title_screen.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"
#include "game/ui/menus/upgrades/upgrade_ui.h"

namespace game {

namespace {

// The panels are tried in a fixed order, and a visible one settles the answer even if it has no
// card to tap yet. Null in open play is what lets the pilot walk.
engine::BaseButton* run_choice(const RunScene& run) {
    if (PanelStartItems* picks = run.start_items_ui(); picks && picks->is_visible()) {
        const std::vector<ShopItem*> cards = picks->visible_cards();
        return cards.empty() ? nullptr : cards.front()->choose_button();
    }
    if (PanelUpgrade* level_up = run.upgrades_ui(); level_up && level_up->is_visible()) {
        UpgradeUI* first = level_up->card(0);
        if (!first) return nullptr;
        // The claim-all panels hide Choose: the whole card is the button there.
        if (first->choose_button()->is_visible()) return first->choose_button();
        return first->card_button();
    }
    if (NewItemBoxUI* box = run.item_box_ui(); box && box->is_visible()) return box->take_button();
    return nullptr;
}

// One buy a visit, the first offer that the gold pays for and the shop has not refused; then
// the next wave.
engine::BaseButton* shop_choice(PanelShop& shop, ChoiceMemory& memory) {
    // A different shop scene is a new visit, where the buttons tapped before no longer count as
    // refused.
    if (memory.visit.get() != &shop) {
        memory.visit = &shop;
        memory.tapped_in_visit.clear();
    }
    // The pilot sets last_tap when a tap lands; taking it over and clearing it here records each
    // tap once.
    if (memory.last_tap) memory.tapped_in_visit.push_back(memory.last_tap);
    memory.last_tap.reset();
    const auto tapped = [&memory](engine::BaseButton* button) {
        return std::find(memory.tapped_in_visit.begin(), memory.tapped_in_visit.end(),
                         engine::Handle<engine::BaseButton>(button)) !=
               memory.tapped_in_visit.end();
    };
    const auto* run = service<RunData>(shop);
    const ShopItemsContainer* row = shop.shop_items_container();
    if (memory.bought_in.get() != &shop && run && row) {
        // A card no longer active is the sign that the buy went through. A refused one stays
        // active and is known by its tapped button instead.
        for (ShopItem* card : row->cards()) {
            if (!card->active) {
                memory.bought_in = &shop;
                break;
            }
        }
    }
    if (memory.bought_in.get() != &shop && run && row) {
        // With 50 gold and cards at 80, 50 and 30, the 80 is passed over and the 50 tapped. If
        // that card stays active, the 30 comes next; if it goes inactive, the visit's buy is done.
        // The pilot's gap between taps gives the card time to change before another button is
        // really touched.
        for (ShopItem* card : row->cards()) {
            if (card->active && !card->is_force_ad() && card->value <= run->gold &&
                !tapped(card->buy_button()))
                return card->buy_button();
        }
    }
    // Also the way out when nothing can be paid for, or the run data or the card row is missing.
    return shop.go_button();
}

// The weapon on show when it is a plain one, else the first plain one of the list.
engine::BaseButton* weapon_choice(PanelSelectWeapon& selection) {
    // Null counts as not plain, which also covers list elements that fail the cast below.
    const auto plain = [](const SelectInventoryElement* element) {
        return element && !element->is_random && !element->is_locked_cell() &&
               !element->is_ad_weapon();
    };
    if (plain(selection.current_weapon())) return selection.ok_button();
    if (const Inventory* list = selection.inventory()) {
        // A cell is tapped first; the OK button follows on a later frame, once current_weapon
        // reports a plain one.
        for (InventoryElement* element : list->get_items()) {
            if (plain(dynamic_cast<SelectInventoryElement*>(element))) return element;
        }
    }
    return nullptr;
}

// Null with the menus showing means neither power nor crystals suffice, and the pilot then waits
// for power. With the menus hidden, the home button is the way back to them.
engine::BaseButton* title_choice(const TitleScreen& title) {
    if (title.menus && title.menus->is_visible_in_tree()) {
        // Start opens the power panel when the power is short: the pilot goes there only to
        // buy some.
        if (!power_pays_a_run(title) && !crystals_pay_for_power(title)) return nullptr;
        return title.menus->start_button;
    }
    return title.buttons_container ? title.buttons_container->home_button : nullptr;
}

}  // namespace

engine::BaseButton* scene_choice(engine::Node& scene, ChoiceMemory& memory) {
    if (const auto* run = dynamic_cast<const RunScene*>(&scene)) return run_choice(*run);
    if (auto* shop = dynamic_cast<PanelShop*>(&scene)) return shop_choice(*shop, memory);
    if (const auto* end = dynamic_cast<const GameEnd*>(&scene)) {
        // Claimed once; the screen then fades back to the title by itself.
        const GameEndAnimation* layout = end->claimed() ? nullptr : end->layout();
        return layout ? layout->claim_button() : nullptr;
    }
    if (auto* selection = dynamic_cast<PanelSelectWeapon*>(&scene))
        return weapon_choice(*selection);
    if (const auto* title = dynamic_cast<const TitleScreen*>(&scene)) return title_choice(*title);
    return nullptr;
}

}  // namespace game
