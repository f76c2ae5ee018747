/*
 * Creates the cards once, refills them for each new set of offers and stands between their presses
 * and the shop. A press comes up as a card signal and goes through the checks that apply to it;
 * then the card is deactivated and shop_item_bought emitted, and no payment is taken here. An
 * advert purchase pauses in between, with the card held in _current_shop_item until on_ad_event
 * reports the reward. _is_delay_active, cleared by delay_timer_, keeps a press that follows a
 * purchase too closely from buying again.
 */
#include "game/ui/menus/shop/shop_items_container.h"

#include <algorithm>
#include <memory>

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "game/items/weapon_data.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/price_buttons.h"
#include "game/ui/menus/shop/shop_item.h"

namespace game {

namespace {

// Compares item ids alone, so an offer counts as locked even if its wave differs from the stored
// one; an offer without an item never does.
bool is_locked_offer(const RunData& run, const ShopOffer& offer) {
    return std::any_of(run.locked_shop_items.begin(), run.locked_shop_items.end(),
                       [&](const ShopOffer& o) {
                           return o.item && offer.item && o.item->my_id == offer.item->my_id;
                       });
}

}  // namespace

ShopItemsContainer::ShopItemsContainer() : engine::HBoxContainer("ShopItemsContainer") {
    add_theme_constant_override("separation", 16);
    set_alignment(Alignment::CENTER);
    for (int i = 0; i < NB_CARDS; ++i) {
        auto* card = add_child(std::make_unique<ShopItem>(i));
        card->set_name("ShopItem" + std::to_string(i + 1));
        // The three share the row's width, which leaves the screen's margins even.
        card->set_h_size_flags(engine::SIZE_EXPAND_FILL);
        card->buy_button_pressed.connect(this, &ShopItemsContainer::on_buy_button_pressed);
        card->ad_button_pressed.connect(this, &ShopItemsContainer::on_ad_button_pressed);
        // The card clears its active flag before it emits this, so the search for the next card
        // skips the one just sold.
        card->shop_item_deactivated.connect(this, [this](ShopItem*) { focus(); });
        card->shop_item_focused.connect(this, &ShopItemsContainer::on_card_focused);
        card->shop_item_unfocused.connect(this,
                                          [this](ShopItem* c) { shop_item_unfocused.emit(c); });
        card->mouse_hovered_category.connect(
            this, [this](ShopItem* c) { mouse_hovered_category.emit(c); });
        card->mouse_exited_category.connect(this,
                                            [this](ShopItem* c) { mouse_exited_category.emit(c); });
        _shop_items.push_back(card);
    }
    delay_timer_ = add_new<engine::Timer>("DelayTimer");
    delay_timer_->one_shot = true;
    delay_timer_->wait_time = PURCHASE_GUARD;
    delay_timer_->timeout.connect(this, [this] { _is_delay_active = false; });
}

void ShopItemsContainer::_ready() {
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &ShopItemsContainer::on_ad_event);
}

// Given two offers, the third card is deactivated. A fill clears the look of each card's lock, so
// lock_shop_item_visually has to come after it for offers that stay locked.
void ShopItemsContainer::set_shop_items(const std::vector<ShopOffer>& items_data,
                                        int64_t ad_collect_count, bool is_reroll_free) {
    const RunData* run = service<RunData>(*this);
    for (size_t i = 0; i < _shop_items.size(); ++i) {
        ShopItem* card = _shop_items[i];
        if (i >= items_data.size()) {
            card->deactivate();
            continue;
        }
        const ShopOffer& offer = items_data[i];
        card->set_shop_item(offer.item, offer.wave, false, ad_collect_count);
        // Comes after set_shop_item, which leaves the flag of the previous offer on the card. A
        // locked offer keeps its normal sale even after a free reroll.
        card->set_force_ad(is_reroll_free && !(run && is_locked_offer(*run, offer)));
    }
    if (auto* tutorial = service<TutorialManager>(*this)) {
        // The tap on the hint buys the offer it points at.
        engine::Handle<ShopItem> first(_shop_items[0]);
        // The hint appears with a delay and is tapped later still, so the callback looks at the
        // card again: if it is gone or sold, the tap does nothing.
        tutorial->show_panel_by_control(_shop_items[0]->buy_button(), TutorialManager::SHOP_BUY,
                                        BUY_HINT_DELAY, false, [first] {
                                            if (first && first->active)
                                                first->_on_BuyButton_pressed();
                                        });
    }
}

void ShopItemsContainer::lock_shop_item_visually(size_t index) {
    if (index < _shop_items.size()) _shop_items[index]->lock_visually();
}

void ShopItemsContainer::unlock_all_shop_items_visually() {
    for (ShopItem* card : _shop_items) card->unlock_visually();
}

// Sets each card again from its own item and wave. Inactive cards are skipped because
// set_shop_item would activate them and bring back what was sold.
void ShopItemsContainer::reload_shop_items_descriptions(int64_t ad_collect_count) {
    for (ShopItem* card : _shop_items) {
        if (!card->active) continue;
        const bool force_ad = card->is_force_ad();
        card->set_shop_item(card->item_data, card->wave_value, true, ad_collect_count);
        card->set_force_ad(force_ad);
    }
}

void ShopItemsContainer::update_buttons_color() {
    for (ShopItem* card : _shop_items) card->update_color();
}

// With 30 gold and values of 20, 25 and 10 the second card is chosen. With 20, 40 and 10 the
// second is too dear, and the search from the left gives the first.
ShopItem* ShopItemsContainer::focus() {
    const RunData* run = service<RunData>(*this);
    const int64_t gold = run ? run->gold : 0;
    auto affordable = [gold](const ShopItem* card) { return card->active && card->value <= gold; };
    ShopItem* chosen = nullptr;
    if (_shop_items.size() > 1 && affordable(_shop_items[1])) {
        chosen = _shop_items[1];
    } else {
        auto found = std::find_if(_shop_items.begin(), _shop_items.end(), affordable);
        if (found != _shop_items.end()) chosen = *found;
    }
    if (!chosen) {
        focus_lost.emit();
        return nullptr;
    }
    chosen->focus();
    return chosen;
}

// The lock buttons become focusable before listeners hear of the focused card.
void ShopItemsContainer::on_card_focused(ShopItem* card) {
    enable_shop_lock_buttons_focus();
    shop_item_focused.emit(card);
}

void ShopItemsContainer::enable_shop_buttons_focus() {
    for (ShopItem* card : _shop_items) card->enable_focus();
}
void ShopItemsContainer::disable_shop_buttons_focus() {
    for (ShopItem* card : _shop_items) card->disable_focus();
}
void ShopItemsContainer::enable_shop_lock_buttons_focus() {
    for (ShopItem* card : _shop_items) card->enable_lock_focus();
}
void ShopItemsContainer::disable_shop_lock_buttons_focus() {
    for (ShopItem* card : _shop_items) card->disable_lock_focus();
}

// Anything that is not a weapon passes; a weapon without run data is refused.
bool ShopItemsContainer::weapon_check(const ShopItem& card) const {
    const auto* weapon = dynamic_cast<const WeaponData*>(card.item_data.get());
    if (!weapon) return true;
    const RunData* run = service<RunData>(*this);
    if (!run) return false;
    const double max_tier = rule_number(run->effects, rules::MAX_WEAPON_TIER);
    if (!run->has_weapon_slot_available(static_cast<int>(weapon->type))) {
        // Full slots still admit a weapon that can merge with a held copy. With a maximum tier of
        // 3, a held twin whose upgrade has tier 3 lets it in; an upgrade of tier 4 does not.
        const bool combines =
            weapon->upgrades_into && static_cast<double>(weapon->upgrades_into->tier) <= max_tier &&
            std::any_of(run->weapons.begin(), run->weapons.end(),
                        [&](const auto& held) { return held->my_id == weapon->my_id; });
        if (!combines) {
            if (auto* ui = service<UI>(*this))
                ui->show_tip_message(engine_of(*this).translation().tr("WEAPON_REACH_LIMIT"));
            return false;
        }
    }
    const bool melee = weapon->type == WeaponType::MELEE;
    if (melee && rule_flag(run->effects, rules::NO_MELEE_WEAPONS)) return false;
    if (!melee && rule_flag(run->effects, rules::NO_RANGED_WEAPONS)) return false;
    const auto tier = static_cast<double>(weapon->tier);
    // Holds for merging weapons too: the bought weapon's own tier must lie between both limits,
    // ends included.
    return tier >= rule_number(run->effects, rules::MIN_WEAPON_TIER) && tier <= max_tier;
}

void ShopItemsContainer::on_buy_button_pressed(ShopItem* card, bool is_ad_send) {
    if (!card || !card->active) return;
    // A purchase flagged as an advert skips price and delay. The weapon check comes after this
    // line because it can raise a toast, which a press refused for its price should not cause.
    if (!is_ad_send && (run_currency(*this) < card->value || _is_delay_active)) return;
    if (!weapon_check(*card)) return;
    // Deactivated before the signal, so a further press finds the card inactive. The buttons are
    // judged again after the signal, when its listeners may have changed the currency.
    card->deactivate();
    shop_item_bought.emit(card, is_ad_send);
    update_buttons_color();
    _is_delay_active = true;
    delay_timer_->start();
}

void ShopItemsContainer::on_ad_button_pressed(ShopItem* card) {
    if (!card || !card->active || _is_delay_active) return;
    // Checked before the advert runs, so that the player does not watch one for a weapon the run
    // cannot take.
    if (!weapon_check(*card)) return;
    _current_shop_item = card;
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::IN_GAME_SHOP_AD);
}

void ShopItemsContainer::on_ad_event(const std::string& place, bool given) {
    if (place != AdManager::IN_GAME_SHOP_AD || !given) return;
    ShopItem* card = _current_shop_item.get();
    // Emptied before the sale, so a repeated event for the same advert finds no card.
    _current_shop_item.reset();
    // A card sold meanwhile (or set anew by a reroll) is not sold twice.
    if (!card || !card->active) return;
    card->deactivate();
    shop_item_bought.emit(card, true);
    update_buttons_color();
}

}  // namespace game
