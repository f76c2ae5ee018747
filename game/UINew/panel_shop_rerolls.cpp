// The shop's offers and rerolls: the opening offers, the refill that keeps locked offers, the
// reroll prices with the lock surcharge and the visit's free refresh, the reroll by bolts, the
// automatic refill, the rewarded reroll, the interstitial and the saved shop state.
#include <algorithm>

#include "engine/engine.h"
#include "game/UINew/panel_shop.h"
#include "game/items/character_data.h"
#include "game/items/weapon_data.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/data/gift_db_info.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "game/ui/menus/global/price_buttons.h"
#include "game/ui/menus/ingame/synergy.h"
#include "game/ui/menus/shop/shop_item.h"
#include "game/ui/menus/shop/shop_items_container.h"

namespace game {

namespace {

// Keeps the order, a first and then b, and does not remove duplicates. on_ad_event relies on the
// order to keep locked offers in front.
std::vector<ShopOffer> joined(const std::vector<ShopOffer>& a, const std::vector<ShopOffer>& b) {
    std::vector<ShopOffer> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

}  // namespace

// ---- the offers -------------------------------------------------------------------------------

void PanelShop::choose_opening_offers() {
    // Offers locked in the run take precedence over the first-offer rule and keep their cards;
    // only the remaining cards are drawn.
    const RunData* run = service<RunData>(*this);
    if (run && !run->locked_shop_items.empty()) {
        _shop_items = fill_shop_items_when_locked(run->locked_shop_items);
    } else {
        first_offer_rule();
    }
}

// Tries to put a useful weapon on the first card: the character's first starting weapon until the
// SHOP_BUY step is complete, later a copy of a common weapon the run holds. If neither exists, all
// three cards are drawn normally.
void PanelShop::first_offer_rule() {
    const RunData* run = service<RunData>(*this);
    const auto* catalogue = service<ItemService>(*this);
    const auto* tutorial = service<TutorialManager>(*this);
    if (!run || !catalogue) return;
    const int64_t wave = run->current_wave;
    std::shared_ptr<ItemParentData> first;
    if (tutorial && !tutorial->is_complete_tutorial(TutorialManager::SHOP_BUY)) {
        if (run->current_character && !run->current_character->starting_weapons.empty())
            first = run->current_character->starting_weapons.front();
    } else {
        std::vector<std::shared_ptr<WeaponData>> common;
        // Each held copy enters separately, so with A, A and B held, A has two of the three
        // entries.
        for (const auto& held : run->weapons) {
            if (held->tier == Tier::COMMON) common.push_back(held);
        }
        if (!common.empty()) {
            // The list is known not to be empty here, which the index draw needs.
            const auto& chosen = common[engine_of(*this).rng().pick_index(common.size())];
            // The offer uses the catalogue's own entry and not the held object. If the catalogue
            // has no match, first stays null and the normal draw below takes over.
            for (const auto& w : catalogue->weapons) {
                if (w->tier == chosen->tier && w->my_id == chosen->my_id) first = w;
            }
        }
    }
    if (first) {
        // The drawn two may repeat the first.
        _shop_items = {{first, 1}};
        const auto drawn = catalogue->get_shop_items(wave, ItemService::NB_SHOP_ITEMS - 1);
        _shop_items.insert(_shop_items.end(), drawn.begin(), drawn.end());
    } else {
        _shop_items = catalogue->get_shop_items(wave, ItemService::NB_SHOP_ITEMS);
    }
}

// Returns the locked offers first and the drawn ones after them. show_locked_cards depends on this
// order. With one offer locked two are drawn; with three locked nothing is drawn and the list
// comes back as it was.
std::vector<ShopOffer> PanelShop::fill_shop_items_when_locked(
    const std::vector<ShopOffer>& locked) {
    const RunData* run = service<RunData>(*this);
    const auto* catalogue = service<ItemService>(*this);
    // At the opening no offers have been shown yet, so the locked ones stand in for the previous
    // row.
    const std::vector<ShopOffer> previous = _shop_items.empty() ? locked : _shop_items;
    std::vector<ShopOffer> out = locked;
    const auto k = static_cast<int>(locked.size());
    if (k < ItemService::NB_SHOP_ITEMS && run && catalogue) {
        // Both the previous row and the locked offers go in as the list to avoid, as in the
        // rewarded reroll.
        const auto drawn = catalogue->get_shop_items(
            run->current_wave, ItemService::NB_SHOP_ITEMS - k, joined(previous, locked), locked);
        out.insert(out.end(), drawn.begin(), drawn.end());
    }
    return out;
}

// Marks the first k cards, which is right only because every refill puts locked offers at the
// front. It has to follow set_shop_items, which gives the row its new offers.
void PanelShop::show_locked_cards() {
    const RunData* run = service<RunData>(*this);
    const size_t k = run ? run->locked_shop_items.size() : 0;
    for (size_t i = 0; i < k; ++i) row_->lock_shop_item_visually(i);
}

// Counts pressed lock buttons on the cards, not the run's list of locked offers. The reroll
// methods therefore mark the locked cards before they refresh the price.
int64_t PanelShop::locked_card_count() const {
    return static_cast<int64_t>(
        std::count_if(row_->cards().begin(), row_->cards().end(),
                      [](const ShopItem* card) { return card->lock_button()->is_pressed(); }));
}

// ---- prices -----------------------------------------------------------------------------------

void PanelShop::set_opening_reroll_price() {
    const RunData* run = service<RunData>(*this);
    const int64_t wave = run ? run->current_wave : 1;
    if (_free_rerolls > 0) {
        _reroll_price = 0;
        --_free_rerolls;
        _last_reroll_price = ItemService::get_reroll_price(0, wave - 1);
    } else {
        _reroll_price = ItemService::get_reroll_price(wave, wave);
    }
}

void PanelShop::advance_reroll_price(bool free_granted) {
    const RunData* run = service<RunData>(*this);
    const int64_t wave = run ? run->current_wave : 1;
    // The value -1 means that no price is set aside. Otherwise the stored price replaces the zero
    // of the free reroll, so the next step is taken from the real price and not from 0.
    if (_last_reroll_price != -1) {
        _reroll_price = _last_reroll_price;
        _last_reroll_price = -1;
    }
    if (_free_rerolls > 0 || free_granted) {
        _reroll_price = 0;
        --_free_rerolls;
    } else {
        _reroll_price = ItemService::get_reroll_price(wave, _reroll_price);
    }
}

// Works out what a press costs now. _reroll_price keeps the bare price and _used_reroll_price the
// charged one, so the lock surcharge never feeds into the next step. Has to run again whenever
// bolts, locks or the bare price change.
void PanelShop::refresh_reroll_price() {
    const RunData* run = service<RunData>(*this);
    const int64_t locked = locked_card_count();
    // Whole tenths keep 10 x 1.2 at 12.
    _used_reroll_price = _reroll_price * (10 + LOCK_SURCHARGE_TENTHS * locked) / 10;
    // The free refresh appears only when the price is out of reach. At a price of 14 with 9 bolts
    // the button shows it; with 14 bolts the price stands.
    free_refresh_shown_ = run && _used_reroll_price > run->gold && run->shop_free_refresh_count > 0;
    if (free_refresh_shown_) {
        _used_reroll_price = 0;
        reroll_->init(0, FREE_TEXT);
    } else {
        reroll_->init(_used_reroll_price);
    }
}

// ---- rerolls ----------------------------------------------------------------------------------

void PanelShop::_on_RerollButton_pressed() {
    synergy_popup_->hide();
    RunData* run = service<RunData>(*this);
    const auto* catalogue = service<ItemService>(*this);
    if (!run || !catalogue) return;
    // With every card locked there is nothing to replace, so the press is ignored and no bolts are
    // taken.
    if (run->gold < _used_reroll_price || locked_card_count() >= ItemService::NB_SHOP_ITEMS) return;
    _ad_collect_count = RunData::DEFAULT_SHOP_A_COLLECT_TIMES;
    const bool is_reroll_free = _used_reroll_price == 0;
    // Paid before refresh_reroll_price below, which compares the next price with the bolts that
    // remain.
    run->remove_gold(_used_reroll_price);
    if (is_reroll_free) --run->shop_free_refresh_count;
    if (!run->locked_shop_items.empty()) {
        _shop_items = fill_shop_items_when_locked(run->locked_shop_items);
    } else {
        // The current row is passed along as the offers to avoid.
        _shop_items =
            catalogue->get_shop_items(run->current_wave, ItemService::NB_SHOP_ITEMS, _shop_items);
    }
    row_->set_shop_items(_shop_items, _ad_collect_count, is_reroll_free);
    show_locked_cards();
    // The bare price has to move on first, since the refresh derives the charged price from it.
    advance_reroll_price();
    update_ad_reroll_button();
    refresh_reroll_price();
    row_->update_buttons_color();
    // Comes last, so the save holds the new row and the next price instead of the one just paid.
    save_shop_state();
}

// Follows the same steps as a press on the button, but leaves _ad_collect_count as it is, so an
// automatic refill does not renew the ad collects.
void PanelShop::on_RerollButton(bool has_new_rerolls) {
    synergy_popup_->hide();
    RunData* run = service<RunData>(*this);
    const auto* catalogue = service<ItemService>(*this);
    if (run && catalogue && run->gold >= _used_reroll_price &&
        locked_card_count() < ItemService::NB_SHOP_ITEMS) {
        run->remove_gold(_used_reroll_price);
        if (!run->locked_shop_items.empty()) {
            _shop_items = fill_shop_items_when_locked(run->locked_shop_items);
        } else {
            _shop_items = catalogue->get_shop_items(run->current_wave, ItemService::NB_SHOP_ITEMS,
                                                    _shop_items);
        }
        row_->set_shop_items(_shop_items, _ad_collect_count);
        show_locked_cards();
        advance_reroll_price(has_new_rerolls);
        update_ad_reroll_button();
        refresh_reroll_price();
        row_->update_buttons_color();
    }
    // Outside the condition on purpose: the purchase that led here is saved even when no refill
    // took place.
    save_shop_state();
}

void PanelShop::update_ad_reroll_button() {
    const RunData* run = service<RunData>(*this);
    // Button and placeholder swap places, so exactly one of them is visible. In wave 4 it is the
    // placeholder; from wave 5 it is the button until the visit's ad reroll is used.
    const bool shown = run && run->current_wave >= AD_REROLL_FROM_WAVE && _reroll_count > 0;
    ad_reroll_->set_visible(shown);
    ad_reroll_placeholder_->set_visible(!shown);
}

// Only asks for the ad. The offers change in on_ad_event, once the reward is reported as given.
void PanelShop::_on_AdRerollButton_pressed() {
    synergy_popup_->hide();
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::ITEM_REFRESH);
}

void PanelShop::on_ad_event(const std::string& place, bool given) {
    if (place != AdManager::ITEM_REFRESH || !given) return;
    const RunData* run = service<RunData>(*this);
    const auto* catalogue = service<ItemService>(*this);
    if (!run || !catalogue) return;
    _ad_collect_count = RunData::DEFAULT_SHOP_A_COLLECT_TIMES;
    --_reroll_count;
    const std::vector<ShopOffer> locked = run->locked_shop_items;
    const auto k = static_cast<int>(locked.size());
    if (k >= ItemService::NB_SHOP_ITEMS) return;
    const int64_t wave = run->current_wave;
    const std::vector<ShopOffer> excluded = joined(_shop_items, locked);
    // One rare offer takes a card and the normal draw fills the rest: with no locks that is 1 and
    // 2, with one lock 1 and 1, with two locks 1 and 0. The check on k above keeps the last count
    // from going negative.
    std::vector<ShopOffer> fresh =
        catalogue->get_special_shop_items(wave, Tier::RARE, 1, excluded, locked);
    const auto normal =
        catalogue->get_shop_items(wave, ItemService::NB_SHOP_ITEMS - k - 1, excluded, locked);
    fresh.insert(fresh.end(), normal.begin(), normal.end());
    // Mixes only the fresh offers, so the rare one has no fixed card while the locked offers stay
    // in front for show_locked_cards. The bolt price is not advanced by this reroll.
    engine_of(*this).rng().shuffle(fresh);
    _shop_items = joined(locked, fresh);
    row_->set_shop_items(_shop_items, _ad_collect_count);
    show_locked_cards();
    row_->update_buttons_color();
    ad_reroll_->hide();
    ad_reroll_placeholder_->show();
}

// ---- the interstitial -------------------------------------------------------------------------

void PanelShop::check_show_inter() {
    RunData* run = service<RunData>(*this);
    auto* ads = service<AdManager>(*this);
    // The run's budget is lowered only past this check, so a moment without an interstitial ready
    // does not use up a showing.
    if (!run || !ads || run->shop_inter_ad_count <= 0 || !ads->has_interstitial()) return;
    --run->shop_inter_ad_count;
    engine_of(*this).log().debug("AD SHOWED check_show_inter()");
    ads->show_inter(AdManager::IN_GAME_SHOP_INTER, true);
    auto* other = service<OtherData>(*this);
    if (other && other->get_GiftDBInfo().is_active_noads()) {
        if (auto* ui = service<UI>(*this)) ui->open(NO_ADS_PANEL);
    }
}

void PanelShop::on_ad_inter_event(const std::string& place) {
    // Events of other ad places arrive here too and must not count.
    if (place != AdManager::IN_GAME_SHOP_INTER) return;
    RunData* run = service<RunData>(*this);
    if (!run) return;
    ++run->in_game_inter_play_count;
    // Every second interstitial leads to the panel: counts 1 and 3 return here, 2 and 4 go on.
    if (run->in_game_inter_play_count % 2 != 0) return;
    if (auto* other = service<OtherData>(*this)) other->get_GiftDBInfo().popup_noads(true);
    if (auto* ui = service<UI>(*this)) {
        ui->open(NO_ADS_PANEL, {}, UI::DEFAULT_SUB_DIR, UI::SCENE_SUFFIX, UI::UI_LAYER::TOP);
    }
}

// ---- the saved state --------------------------------------------------------------------------

void PanelShop::save_shop_state() {
    if (auto* progress = service<ProgressData>(*this)) {
        // _last_reroll_price is saved beside the price because a free reroll shows 0 and would
        // otherwise lose its base. _used_reroll_price is left out, as refresh_reroll_price derives
        // it again.
        progress->save_run_state(_shop_items, _reroll_price, _last_reroll_price,
                                 _initial_free_rerolls, _free_rerolls);
    }
}

}  // namespace game
