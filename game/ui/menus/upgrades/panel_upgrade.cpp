/*
 * Builds the level-up board and runs one choice at a time, from drawing the upgrades to emitting
 * the result. show_upgrade_options() draws the cards and sets waiting_answer_, which the pick,
 * reroll and ad handlers check before doing anything. A free pick goes through the coroutine
 * pick(), which may wait for a tier-up offer before calling answer(). Ad buttons only request an
 * ad; its outcome comes back later through on_ad_event(), which rerolls, claims all or answers.
 * picking_ blocks the other paths while pick() is suspended, and _old_upgrades carries the last
 * draw into the next one.
 */
#include "game/ui/menus/upgrades/panel_upgrade.h"

#include <algorithm>

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/ui_ad_stat_upgrade/ui_ad_stat_upgrade.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/item_service.h"
#include "game/singletons/linked_stats.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/price_buttons.h"
#include "game/ui/menus/upgrades/upgrade_ui.h"

namespace game {

namespace {

constexpr double BUTTON_HEIGHT = 110;

// The minimum width of 0 with the expand flag lets buttons in the same row share its width, while
// the height stays fixed.
MyMenuButton* add_button(engine::Node* parent, const char* name, const char* text_key) {
    auto* button = parent->add_child(std::make_unique<MyMenuButton>(name, text_key));
    button->set_custom_minimum_size({0, BUTTON_HEIGHT});
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    button->add_theme_font_size_override("font_size", text_size::BODY);
    return button;
}

}  // namespace

PanelUpgrade::PanelUpgrade() : engine::Control("UpgradesUI") {
    const PanelBoard parts = add_centred_board(*this, {.separation = 18, .margin = 28});
    board_ = parts.board;
    auto* column = parts.column;
    title_ = column->add_new<engine::Label>("Title");
    title_->add_theme_font_size_override("font_size", text_size::TITLE);
    title_->add_theme_color_override("font_color", panel_look::ACCENT);
    title_->set_align(engine::HAlign::CENTER);
    for (size_t i = 0; i < cards_.size(); ++i) {
        cards_[i] = column->add_child(std::make_unique<UpgradeUI>("UpgradeUI" + std::to_string(i)));
        cards_[i]->choose_button_pressed.connect(this, &PanelUpgrade::on_choose_button_pressed);
        cards_[i]->ad_choose_button_pressed.connect(this,
                                                    &PanelUpgrade::on_ad_choose_button_pressed);
    }
    auto* buttons = column->add_new<engine::HBoxContainer>("Buttons");
    buttons->add_theme_constant_override("separation", 20);
    reroll_ = buttons->add_child(std::make_unique<RerollButton>());
    reroll_->set_custom_minimum_size({0, BUTTON_HEIGHT});
    reroll_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    reroll_->label()->add_theme_font_size_override("font_size", text_size::BODY);
    reroll_->pressed.connect(this, &PanelUpgrade::_on_RerollButton_pressed);
    ad_reroll_ = add_button(buttons, "AdReollButton", "MENU_REROLL_AD");
    ad_reroll_->pressed.connect(this, &PanelUpgrade::_on_AdReollButton_pressed);
    ad_reroll_tip_ = ad_reroll_->add_new<engine::Label>("Tip", "UPGRADE_AD_REROLL_TIP");
    ad_reroll_tip_->add_theme_font_size_override("font_size", text_size::FINE);
    ad_reroll_tip_->add_theme_color_override("font_color", panel_look::ACCENT);
    ad_reroll_tip_->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER_TOP);
    ad_reroll_tip_->set_position({-150, -34});
    ad_reroll_tip_->set_custom_minimum_size({300, 0});
    ad_reroll_tip_->set_align(engine::HAlign::CENTER);
    ad_reroll_tip_->set_mouse_filter(engine::MouseFilter::IGNORE);
    _ad_cliam_button = add_button(column, "AdClaimButton", "MENU_CHOOSE_ALL");
    finish_ = add_button(column, "FinishButton", "MENU_FINISH");
    finish_->pressed.connect(this, &PanelUpgrade::_on_FinishButton_pressed);
    finish_->hide();
    delay_timer_ = add_new<engine::Timer>("ButtonDelayTimer");
    delay_timer_->one_shot = true;
    delay_timer_->wait_time = BUTTON_DELAY;
    // Clears the flag set by guard(), so guarded presses count again 0.3 seconds after the last
    // accepted one.
    delay_timer_->timeout.connect(this, [this] { _button_pressed = false; });
    visibility_changed.connect(this, [this] {
        if (is_visible()) focus();
    });
    hide();
}

// Work that needs the services waits until here, since they are looked up through this node. The
// ad signal is connected once for the panel's life, so on_ad_event() must itself sort out results
// that don't concern the current choice.
void PanelUpgrade::_ready() {
    _ad_cliam_button->hide();
    ad_reroll_->hide();
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PanelUpgrade::on_ad_event);
    const auto* run = service<RunData>(*this);
    const int64_t wave = run ? run->current_wave : 1;
    // The first price has no previous price to grow from, so the wave number is passed in its
    // place: on wave 4 the call is get_reroll_price(4, 4). Later rerolls pass the price just paid
    // as the second argument.
    _reroll_price = ItemService::get_reroll_price(wave, wave);
    _ad_cliam_button->pressed.connect(this, &PanelUpgrade::_on_AdClaimButton_pressed);
}

bool PanelUpgrade::is_gold_challenge() const {
    const auto* run = service<RunData>(*this);
    return run && run->is_gold_challenge;
}

std::vector<std::shared_ptr<UpgradeData>> PanelUpgrade::draw(int64_t level) const {
    const auto& catalogue = required_service<ItemService>(*this);
    if (_show_claim_all) {
        // Integer division moves the tier index up one step every three levels: level 2 gives 0,
        // level 3 gives 1, level 7 gives 2. The max keeps a negative level from producing a
        // negative index.
        const int64_t tier_index = std::max<int64_t>(0, level / 3);
        return catalogue.get_upgrades_for_claim_all(level, NB_CARDS, _old_upgrades, tier_index);
    }
    return catalogue.get_upgrades(level, NB_CARDS, _old_upgrades);
}

void PanelUpgrade::show_upgrade_options(int64_t level, int64_t levelUpCount, bool is_start_buff) {
    reroll_->init(_reroll_price);
    _ad_cliam_button->hide();
    _show_claim_all = false;
    ad_reroll_->show();
    if (auto* run = service<RunData>(*this)) {
        // The count lives in RunData, so it outlasts this panel. It goes 1, 2, 3, and at 3 the
        // remainder is 0: the claim-all panel appears and the count returns to 0. A start buff
        // resets it too, so the next regular claim-all comes three panels after it.
        ++run->upgrade_claim_all_count;
        if ((run->upgrade_claim_all_count > 0 &&
             run->upgrade_claim_all_count % CLAIM_ALL_EVERY == 0) ||
            is_start_buff) {
            run->upgrade_claim_all_count = 0;
            _show_claim_all = true;
            _ad_cliam_button->show();
            ad_reroll_->hide();
        }
    }
    _level = level;
    // Must follow the claim-all decision above, because draw() reads _show_claim_all to choose
    // which catalogue call to use.
    _upgrade_datas = draw(level);
    _old_upgrades = _upgrade_datas;
    for (size_t i = 0; i < cards_.size(); ++i) {
        // The catalogue may return fewer upgrades than there are cards; the surplus cards are
        // hidden and keep their old content. On a claim-all panel the second argument is false,
        // which makes the whole card the button.
        cards_[i]->set_visible(i < _upgrade_datas.size());
        if (i < _upgrade_datas.size()) cards_[i]->set_upgrade(_upgrade_datas[i], !_show_claim_all);
    }
    if (auto* tutorials = service<TutorialManager>(*this))
        tutorials->show_panel_by_control(cards_[0]->choose_button(), TutorialManager::LEVEL_UP);
    ad_reroll_->set_visible(level >= AD_REROLL_MIN_LEVEL);
    ad_reroll_tip_->set_visible(!is_gold_challenge());
    finish_->hide();
    // Only a negative levelUpCount selects the "CHOOSE_MORE" title; the default of 0 gives the
    // ordinary one.
    title_->set_text(tr(levelUpCount >= 0 ? "Stats Choose" : "CHOOSE_MORE"));
    // From here the handlers accept presses for this level. Clearing picking_ drops any block left
    // by an earlier pick.
    waiting_answer_ = true;
    picking_ = false;
    show();
    if (auto* tweens = service<TweenManager>(*this)) {
        board_->set_pivot_offset({0, 0});
        tweens->do_panel_show(board_);
    }
}

// Does nothing when fewer than two upgrades were drawn, as the second card is then hidden.
void PanelUpgrade::focus() {
    if (cards_[1]->is_visible()) cards_[1]->focus();
}

// Starts the short lock shared by the free pick, both rerolls and the card's ad choice, so a quick
// double tap can't spend gold twice or request two ads.
void PanelUpgrade::guard() {
    _button_pressed = true;
    delay_timer_->start();
}

// Replaces the upgrades on the visible cards without touching their buttons, so the layout chosen
// by show_upgrade_options() survives a reroll.
void PanelUpgrade::refill_cards() {
    for (size_t i = 0; i < cards_.size() && i < _upgrade_datas.size(); ++i) {
        if (cards_[i]->is_visible()) cards_[i]->set_upgrade2(_upgrade_datas[i]);
    }
}

void PanelUpgrade::_on_RerollButton_pressed() {
    auto* run = service<RunData>(*this);
    if (!waiting_answer_ || picking_ || !run || run->gold < _reroll_price || _button_pressed)
        return;
    guard();
    // The order matters: the price shown on the button is paid first, and only then is the next
    // one derived from it and displayed.
    run->remove_gold(_reroll_price);
    _reroll_price = ItemService::get_reroll_price(run->current_wave, _reroll_price);
    reroll_->init(_reroll_price);
    _upgrade_datas = draw(_level);
    _old_upgrades = _upgrade_datas;
    refill_cards();
}

// Only asks for the ad. The cards change in on_ad_event() once the reward is reported as given, so
// an ad that gives none leaves the draw as it was.
void PanelUpgrade::_on_AdReollButton_pressed() {
    if (!waiting_answer_ || picking_ || _button_pressed) return;
    guard();
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::ATTRIBUTE_REFRESH);
}

void PanelUpgrade::_on_AdClaimButton_pressed() {
    if (!waiting_answer_ || picking_) return;
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::UPGRADE_AD_CLAIM);
}

// Matches a granted reward to its request by the place name. The first two cases also require
// their button to be visible, and the third requires a remembered upgrade.
void PanelUpgrade::on_ad_event(const std::string& place, bool given) {
    // A result that comes after the answer (or for a hidden button) belongs to no choice.
    if (!given || !waiting_answer_ || picking_) return;
    auto* run = service<RunData>(*this);
    if (place == AdManager::ATTRIBUTE_REFRESH && ad_reroll_->is_visible()) {
        if (run) ++run->upgrade_stat_ad_play_count;
        reroll_->init(_reroll_price);
        const auto& catalogue = required_service<ItemService>(*this);
        // Two cards are drawn for the current level and one for level 10, so at level 7 the player
        // sees two level 7 draws and one level 10 draw. Both calls receive the previous draw in
        // _old_upgrades, which is replaced only afterwards.
        std::vector<std::shared_ptr<UpgradeData>> drawn =
            catalogue.get_upgrades(_level, NB_CARDS - 1, _old_upgrades);
        for (auto& better : catalogue.get_upgrades(AD_REROLL_CARD_LEVEL, 1, _old_upgrades))
            drawn.push_back(std::move(better));
        // Mixes the better card in with the others, so its position doesn't give it away.
        engine_of(*this).rng().shuffle(drawn);
        _upgrade_datas = drawn;
        _old_upgrades = drawn;
        refill_cards();
        finish_->hide();
    } else if (place == AdManager::UPGRADE_AD_CLAIM && _ad_cliam_button->is_visible()) {
        if (run) ++run->upgrade_stat_ad_play_count;
        _ad_cliam_button->hide();
        if (run) {
            for (const auto& upgrade : _upgrade_datas) {
                run->add_upgrade_data(upgrade);
                run->apply_item_effects(upgrade.get());
            }
        }
        hide();
        // Cleared before the signals go out, so a listener that shows the next level while
        // handling them doesn't have its new wait erased.
        waiting_answer_ = false;
        upgrade_selected_all.emit(_upgrade_datas);
        upgrade_selected.emit(nullptr);
        if (auto* linked = service<LinkedStats>(*this)) linked->reset();
    } else if (place == AdManager::EXTRA_OPTIONS && _ad_upgrade_data) {
        if (run) ++run->upgrade_stat_ad_play_count;
        answer(_ad_upgrade_data);
    }
}

// The panel hides at once, but the level isn't answered yet: pick() may still open an offer, and
// waiting_answer_ stays true until answer() runs.
void PanelUpgrade::on_choose_button_pressed(const std::shared_ptr<UpgradeData>& upgrade) {
    if (!waiting_answer_ || picking_ || _button_pressed || !upgrade) return;
    guard();
    hide();
    start(pick(upgrade));
}

// The upgrade is taken by value because the coroutine can suspend; a reference to the signal's
// argument could be gone when it resumes.
engine::Task<> PanelUpgrade::pick(std::shared_ptr<UpgradeData> upgrade) {
    picking_ = true;
    const auto* tutorials = service<TutorialManager>(*this);
    const auto* catalogue = service<ItemService>(*this);
    auto* ui = service<UI>(*this);
    if (upgrade->tier < Tier::LEGENDARY && catalogue && ui && tutorials &&
        tutorials->is_complete_tutorial(TutorialManager::SHOP_LOCK)) {
        const std::shared_ptr<UpgradeData> next = catalogue->get_next_level_stat(upgrade);
        engine::Dictionary msg;
        msg.set("current", upgrade);
        msg.set("next", next);
        // An offer that cannot open, or that is freed unanswered, keeps the free pick.
        if (auto* offer = ui->open_as<UiAdStatUpgrade>(UiAdStatUpgrade::NAME, msg,
                                                       UiAdStatUpgrade::SUB_DIR)) {
            // Suspends until the offer answers. The result may be empty, so the higher tier
            // replaces the pick only when there is a result, it is true and a next upgrade exists;
            // otherwise the free pick stands.
            const auto upgraded = co_await offer->ad_stat_upgrade;
            if (upgraded && *upgraded && next) upgrade = next;
        }
    }
    engine_of(*this).log().debug("level-up: chose " + upgrade->upgrade_id + " at tier " +
                                 std::to_string(static_cast<int>(upgrade->tier)));
    answer(upgrade);
}

// Both flags are reset before the emit, so a listener may show another level straight away. Linked
// stats are reset after it, once listeners have had the upgrade.
void PanelUpgrade::answer(std::shared_ptr<UpgradeData> upgrade) {
    if (!waiting_answer_) return;
    waiting_answer_ = false;
    picking_ = false;
    hide();
    upgrade_selected.emit(std::move(upgrade));
    if (auto* linked = service<LinkedStats>(*this)) linked->reset();
}

void PanelUpgrade::on_ad_choose_button_pressed(const std::shared_ptr<UpgradeData>& upgrade) {
    if (!waiting_answer_ || picking_ || _button_pressed) return;
    guard();
    // The ad result carries only a place and a success flag, so the chosen upgrade is kept here
    // for on_ad_event() to answer with.
    _ad_upgrade_data = upgrade;
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::EXTRA_OPTIONS);
}

void PanelUpgrade::_on_FinishButton_pressed() { answer(_ad_upgrade_data); }

}  // namespace game
