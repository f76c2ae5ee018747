// The shop's purchases, the placing of bought weapons with their combines and the rewarded
// tier-up, the combine and recycle asked for by the item popups, and Go.
#include <algorithm>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/color_rect.h"
#include "game/UINew/panel_shop.h"
#include "game/assets/ui_res/panel_crystals_offer.h"
#include "game/assets/ui_res/ui_ad_weapon_upgrade/ui_ad_weapon_upgrade.h"
#include "game/assets/ui_widget/inventory_element.h"
#include "game/items/weapon_data.h"
#include "game/scripts/sdk/simple_native_sdk.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/focus_manager.h"
#include "game/ui/menus/global/price_buttons.h"
#include "game/ui/menus/ingame/inventory.h"
#include "game/ui/menus/ingame/inventory_panels.h"
#include "game/ui/menus/ingame/inventory_small_element.h"
#include "game/ui/menus/shop/shop_item.h"
#include "game/ui/menus/shop/shop_items_container.h"

namespace game {

namespace {

constexpr double MUSIC_FADE = 1.0;
constexpr double SOUND_PITCH_SPREAD = 0.1;

// Without a TutorialManager the step reads as not done, so whatever hangs on it stays switched
// off.
bool step_done(const engine::Node& from, int64_t step) {
    const auto* tutorial = service<TutorialManager>(from);
    return tutorial && tutorial->is_complete_tutorial(step);
}

}  // namespace

// ---- purchases --------------------------------------------------------------------------------

void PanelShop::on_shop_item_bought(ShopItem* shop_item, bool is_ad_send) {
    // Order matters throughout: the offer leaves the list, the price is paid, the goods join the
    // run, and only then are card texts, free rerolls and the refill worked out, since each of
    // these reads what the purchase changed. A missing run, card or item ends the call before
    // anything has changed.
    RunData* run = service<RunData>(*this);
    if (!run || !shop_item || !shop_item->item_data) return;
    const std::shared_ptr<ItemParentData> item = shop_item->item_data;
    // Matches by my_id and erases a single entry, so when two cards carry the same weapon the
    // other offer stays in the list.
    auto sold = std::find_if(_shop_items.begin(), _shop_items.end(), [&](const ShopOffer& o) {
        return o.item && o.item->my_id == item->my_id;
    });
    if (sold != _shop_items.end()) _shop_items.erase(sold);
    const bool any_active = std::any_of(row_->cards().begin(), row_->cards().end(),
                                        [](const ShopItem* card) { return card->active; });
    // A card taken for an ad uses up one ad collect and leaves the bolts alone; a normal purchase
    // is the reverse.
    if (is_ad_send) {
        --_ad_collect_count;
    } else {
        run->remove_currency(shop_item->value);
    }
    // The payment may have pushed the reroll out of reach, so the price is worked out again here.
    // With a price of 12 and bolts falling from 20 to 8, the button turns to the free refresh if
    // the run has one left.
    refresh_reroll_price();
    item_bought.emit(item);
    if (auto weapon = std::dynamic_pointer_cast<WeaponData>(item)) {
        place_weapon(weapon);
    } else if (auto bought = std::dynamic_pointer_cast<ItemData>(item)) {
        run->add_item(bought);
    }
    // Runs after the item or weapon has joined the run and after the ad collect was counted, so
    // the remaining cards are described against the new state.
    row_->reload_shop_items_descriptions(_ad_collect_count);

    bool granted = false;
    // Only growth over the last known figure is credited. If the rule stood at 1 and the bought
    // item raises it to 2, one reroll is added and 2 becomes the new mark, so the next purchase
    // does not credit it again.
    const auto free_now = rule_whole(run->effects, rules::FREE_REROLLS);
    if (free_now > _initial_free_rerolls) {
        _free_rerolls += free_now - _initial_free_rerolls;
        _initial_free_rerolls = free_now;
        granted = true;
    }
    // Sets the charged price aside in _last_reroll_price and makes the next reroll cost nothing.
    // With a price of 12 the fields become 12 and 0, and advance_reroll_price later picks the 12
    // up again as the base for the following price.
    if (granted || _shop_items.empty()) {
        _last_reroll_price = _reroll_price;
        _reroll_price = 0;
        _used_reroll_price = 0;
        free_refresh_shown_ = false;
        if (granted) --_free_rerolls;
        reroll_->init(0);
    } else {
        reroll_->set_color_from_currency(run->gold);
    }
    // No card is left to buy, so the row refills without a press. on_RerollButton charges
    // _used_reroll_price, which therefore has to be current before the call; after a grant it is
    // already zero.
    if (!any_active) {
        if (!granted) refresh_reroll_price();
        on_RerollButton(granted);
    }
}

// Picks one of three ways for a bought weapon: forced combine when its type has no free slot,
// automatic combine for a second common copy, or a plain place in the run. Both searches run
// before add_weapon, so a match is a copy held earlier and not the one just bought.
void PanelShop::place_weapon(const std::shared_ptr<WeaponData>& weapon) {
    RunData* run = service<RunData>(*this);
    std::shared_ptr<WeaponData> equal;
    // Automatic combining starts only once the SHOP_LOCK step is complete and only for common
    // weapons; otherwise equal stays null and a free slot leads to the plain branch.
    if (weapon->tier == Tier::COMMON && step_done(*this, TutorialManager::SHOP_LOCK)) {
        for (const auto& held : run->weapons) {
            if (held->tier == weapon->tier && held->my_id == weapon->my_id) {
                equal = held;
                break;
            }
        }
    }
    // A full inventory takes precedence over the automatic combine. Here the held copy may be of
    // any tier, provided it has a next one.
    if (!run->has_weapon_slot_available(static_cast<int>(weapon->type))) {
        std::shared_ptr<WeaponData> held_copy;
        for (const auto& held : run->weapons) {
            if (held->my_id == weapon->my_id && held->upgrades_into) {
                held_copy = held;
                break;
            }
        }
        // The new copy has to be in the run before the combine, because merge_pair takes two
        // copies out.
        run->add_weapon(weapon);
        if (held_copy) combine_item(held_copy);
    } else if (equal) {
        run->add_weapon(weapon);
        auto_combine_item(equal);
    } else {
        run->add_weapon(weapon);
        refresh_weapons_title();
        check_show_weapons_combine();
    }
}

// ---- combines ---------------------------------------------------------------------------------

void PanelShop::merge_pair(const std::shared_ptr<WeaponData>& weapon,
                           const std::shared_ptr<WeaponData>& into) {
    RunData* run = service<RunData>(*this);
    weapons_->elements()->remove_element(weapon, 2);
    run->remove_weapon(weapon);
    run->remove_weapon(weapon);
    block_background_->hide();
    refresh_weapons_title();
    run->add_weapon(into);
    weapons_->elements()->add_element(into);
}

// The argument is the result of a combine, not one of the two copies going in. The cap is
// therefore compared with the tier after it: two commons give an uncommon, and the offer needs the
// uncommon's own next tier to lie within the cap. Without a run there is no offer.
bool PanelShop::tier_up_offered(const WeaponData& uncommon) const {
    const RunData* run = service<RunData>(*this);
    // The rewarded tier-up never passes the run's tier cap.
    return run && uncommon.tier == Tier::UNCOMMON && run->combine_ad_count > 0 &&
           step_done(*this, TutorialManager::SHOP_LOCK) && uncommon.upgrades_into &&
           static_cast<double>(uncommon.upgrades_into->tier) <=
               rule_number(run->effects, rules::MAX_WEAPON_TIER);
}

// Merges first and offers the rewarded tier-up second, so a refused offer still leaves the player
// with the combined weapon. The tier cap is not tested here; auto_combine_item and the popup's
// handler ask can_combine before they call.
void PanelShop::combine_item(const std::shared_ptr<WeaponData>& weapon_data) {
    if (!weapon_data || !weapon_data->upgrades_into) return;
    // An own reference keeps the next tier at hand after the two copies have left the run.
    const std::shared_ptr<WeaponData> upgrade = weapon_data->upgrades_into;
    merge_pair(weapon_data, upgrade);
    if (tier_up_offered(*upgrade)) {
        auto* counters = service<CustomData>(*this);
        if (counters) {
            // Every second eligible combine brings the offer: a count of 0 offers, 1 does not, 2
            // offers again. The count rises either way and is shared with auto_combine_item, so
            // the two paths alternate together.
            const bool offer = counters->autocombine_offers_count.value % 2 == 0;
            counters->autocombine_offers_count.add(1);
            // The task waits for the panel on its own; the sound and the title below do not wait
            // for the answer.
            if (offer) start(tier_up_after_combine(upgrade));
        }
    }
    play_combine_sound();
    refresh_weapons_title();
}

// Takes the weapon by value, since the task is suspended while the panel is open and a reference
// from the caller could end before that.
engine::Task<> PanelShop::tier_up_after_combine(std::shared_ptr<WeaponData> uncommon) {
    auto* ui = service<UI>(*this);
    auto* panel = ui ? ui->open_as<UiAdWeaponUpgrade>(TIER_UP_PANEL, {}, TIER_UP_SUB_DIR) : nullptr;
    if (!panel) co_return;
    const auto answer = co_await panel->ad_upgrade_weapon;
    // Closing without an answer counts as a refusal. The ad budget is lowered only past this
    // point, so a refusal costs nothing.
    if (!answer || !*answer) co_return;
    RunData* run = service<RunData>(*this);
    if (!run) co_return;
    --run->combine_ad_count;
    // One copy is exchanged for its next tier, where merge_pair would take two. tier_up_offered
    // has already established that upgrades_into is set.
    weapons_->elements()->remove_element(uncommon, 1);
    run->remove_weapon(uncommon);
    run->add_weapon(uncommon->upgrades_into);
    weapons_->elements()->add_element(uncommon->upgrades_into);
    refresh_weapons_title();
    play_combine_sound();
}

// Expects both copies to be in the run already. Unlike combine_item it asks before merging: an
// accepted offer lifts the pair two tiers at once, and on turns without an offer the pair stays as
// it is.
void PanelShop::auto_combine_item(const std::shared_ptr<WeaponData>& weapon_data) {
    const RunData* run = service<RunData>(*this);
    if (!run || !weapon_data || !weapon_data->upgrades_into) return;
    // Within the run's tier cap only; above it the two copies stay.
    if (!run->can_combine(*weapon_data)) {
        refresh_weapons_title();
        return;
    }
    // Without ad tier-ups left, or when two tiers up would pass the cap, it is a plain combine.
    if (!tier_up_offered(*weapon_data->upgrades_into)) {
        combine_item(weapon_data);
        return;
    }
    auto* counters = service<CustomData>(*this);
    const bool offer = counters && counters->autocombine_offers_count.value % 2 == 0;
    if (counters) counters->autocombine_offers_count.add(1);
    refresh_weapons_title();
    if (offer) start(tier_up_after_auto_combine(weapon_data));
}

engine::Task<> PanelShop::tier_up_after_auto_combine(std::shared_ptr<WeaponData> weapon) {
    auto* ui = service<UI>(*this);
    auto* panel = ui ? ui->open_as<UiAdWeaponUpgrade>(TIER_UP_PANEL, {}, TIER_UP_SUB_DIR) : nullptr;
    if (!panel) co_return;
    const auto answer = co_await panel->ad_upgrade_weapon;
    // Refused: the two copies stay.
    if (!answer || !*answer) co_return;
    RunData* run = service<RunData>(*this);
    // The copies may have been recycled while the panel showed.
    if (!run || !run->can_combine(*weapon)) co_return;
    --run->combine_ad_count;
    // Skips the middle tier: two commons become the weapon after uncommon in one step. Both links
    // were checked by tier_up_offered before the task was started, so neither is null here.
    merge_pair(weapon, weapon->upgrades_into->upgrades_into);
    play_combine_sound();
    refresh_weapons_title();
}

// ---- the item popups' requests ----------------------------------------------------------------

void PanelShop::on_item_combine_button_pressed(const std::shared_ptr<ItemParentData>& weapon_data,
                                               int64_t combine_cost) {
    // Focus is released before any check, so it happens on the refused paths as well.
    focus_manager_->reset_focus();
    auto weapon = std::dynamic_pointer_cast<WeaponData>(weapon_data);
    const RunData* run = service<RunData>(*this);
    if (!weapon || !run || !run->can_combine(*weapon)) return;
    auto* currencies = service<Currencies>(*this);
    const auto* players = service<PlayerData>(*this);
    // Without player data the balance counts as 0, so only a combine that costs nothing goes
    // through.
    const int64_t diamonds = players ? players->getPlayer().diamond : 0;
    // Diamonds are taken only when the combine follows. At a cost of 5, a balance of 5 pays and
    // combines, while a balance of 3 combines nothing and opens the crystals offer below.
    if (currencies && diamonds >= combine_cost) {
        if (combine_cost > 0) currencies->add_diamond(-combine_cost);
        combine_item(weapon);
        return;
    }
    auto* ui = service<UI>(*this);
    if (auto* offer = ui ? ui->open_as<PanelCrystalsOffer>(CRYSTALS_OFFER) : nullptr)
        offer->set_previous_panel_type(PanelCrystalsOffer::PREV_PANEL_TYPE::SHOP);
}

// Removes a single copy from grid and run alike. Anything that is not a weapon fails the cast and
// nothing is removed. The rewarded recycle ends here too.
void PanelShop::on_item_discard_button_pressed(const std::shared_ptr<ItemParentData>& weapon_data) {
    focus_manager_->reset_focus();
    auto weapon = std::dynamic_pointer_cast<WeaponData>(weapon_data);
    RunData* run = service<RunData>(*this);
    if (!weapon || !run) return;
    weapons_->elements()->remove_element(weapon, 1);
    run->remove_weapon(weapon);
    block_background_->hide();
    refresh_weapons_title();
    row_->update_buttons_color();
    play_recycle_sound();
}

void PanelShop::on_item_ad_discard_button_pressed(
    const std::shared_ptr<ItemParentData>& weapon_data, int64_t /*multi*/) {
    // The popup pays the multiplied bolts.
    on_item_discard_button_pressed(weapon_data);
}

void PanelShop::on_item_cancel_button_pressed(const std::shared_ptr<ItemParentData>& weapon_data) {
    focus_manager_->reset_focus();
    block_background_->hide();
    // Focus returns to the weapon whose popup was closed, but only while the shop's content is
    // showing; a null weapon is accepted and skips this.
    if (content_->is_visible() && weapon_data) weapons_->elements()->focus_element(weapon_data);
}

void PanelShop::play_combine_sound() {
    auto& sounds = required_service<SoundManager>(*this);
    sounds.play(engine_of(*this).resources().load_as<engine::AudioStream>(shipped_sounds::REWARD),
                0, SOUND_PITCH_SPREAD, true);
}

void PanelShop::play_recycle_sound() {
    auto& sounds = required_service<SoundManager>(*this);
    sounds.play(
        engine_of(*this).resources().load_as<engine::AudioStream>(shipped_sounds::COIN_PICKUP), 0,
        SOUND_PITCH_SPREAD, true);
}

// ---- the combine hint -------------------------------------------------------------------------

void PanelShop::check_show_weapons_combine() {
    auto& tutorial = required_service<TutorialManager>(*this);
    const std::vector<InventoryElement*> cells = weapons_->get_weapon_items();
    for (InventoryElement* cell : cells) {
        // An empty cell has a null item, and the cast of null gives null, so it is passed over
        // like a cell without a weapon.
        const auto* weapon = dynamic_cast<const WeaponData*>(cell->item.get());
        if (!weapon || !weapon->upgrades_into) continue;
        // Cells are compared by address, so a weapon cannot pair with itself. With cells A, B, A
        // the first A finds the third cell, the hint goes on the first, and the search ends there.
        const bool twice = std::any_of(cells.begin(), cells.end(), [&](const InventoryElement* o) {
            return o != cell && o->item && o->item->my_id == weapon->my_id;
        });
        if (twice) {
            // The tap on the hint opens the pair's popup, as a tap on the weapon would.
            engine::Handle<InventorySmallElement> small(dynamic_cast<InventorySmallElement*>(cell));
            tutorial.show_panel_by_control(cell, TutorialManager::SHOP_COMBINE1, 0, false, [small] {
                if (small) small->_on_InventoryElement_pressed2();
            });
            return;
        }
    }
}

// ---- leaving ----------------------------------------------------------------------------------

void PanelShop::_on_GoButton_pressed() {
    // A second press while the scene is changing must not raise the wave twice.
    if (_go_button_pressed) return;
    auto* sdk = service<SimpleNativeSdk>(*this);
    if (sdk) sdk->refresh_web_show_more();
    // Saved while current_wave still has this visit's number; it is raised afterwards.
    save_shop_state();
    _go_button_pressed = true;
    RunData* run = service<RunData>(*this);
    // Raised before the scene changes, so the next scene finds the new wave number in the run.
    if (run) ++run->current_wave;
    if (auto* music = service<MusicManager>(*this)) music->tween(0, std::nullopt, MUSIC_FADE);
    const auto* menus = service<MenuData>(*this);
    if (menus && get_tree()->change_scene(menus->game_scene) != engine::Error::OK)
        engine_of(*this).log().error("shop: no run scene at " + menus->game_scene);
    if (sdk) sdk->refresh_web_show_more();
}

}  // namespace game
