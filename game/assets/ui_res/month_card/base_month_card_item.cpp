/*
 * Shows one month card with its price and remaining time, and sells it through the store. A
 * subclass sets its product id and texts in `_ready` and then calls `to_init`, which connects the
 * signals and draws the first state. A press asks the store to buy; the card changes only when the
 * store's purchase event comes back with the same id, and then the daily panel is opened or
 * queued. The running state is read from the saved card data each time, not kept here.
 */
#include "game/assets/ui_res/month_card/base_month_card_item.h"

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/month_card/panel_monthcard_daily.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/time_util.h"
#include "game/singletons/ui.h"

namespace game {

namespace {
constexpr engine::Color RUNNING = engine::Color::from_rgba8(62, 102, 70);
}  // namespace

BaseMonthCardItem::BaseMonthCardItem(std::string name) : engine::PanelContainer(std::move(name)) {
    // Both boxes are made once, so `refresh_state` only has to swap them.
    bg_enable = panel_look::board(RUNNING, 24);
    bg_disable = panel_look::board(panel_look::BOARD, 24);
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 10);
    name_ = add_board_label(column, "Name", text_size::SUBTITLE, panel_look::ACCENT);
    desc_ = add_board_label(column, "Desc", text_size::NOTE);
    desc_->set_autowrap(true);
    state_ = add_board_label(column, "State", text_size::DESCRIPTION);
    time_ = add_board_label(column, "Time", text_size::NOTE);
    time_->hide();
    remain_ = add_board_label(column, "Remain", text_size::HINT);
    purchase_ = column->add_new<engine::Button>("PurchaseButton");
    purchase_->add_theme_font_size_override("font_size", text_size::LEAD);
    purchase_->set_custom_minimum_size({0, 100});
    // The button carries the store's price, which is no translation key.
    purchase_->set_auto_translate(false);
}

void BaseMonthCardItem::set_card_texts(const char* name_key, const char* desc_key) {
    const auto& translation = engine_of(*this).translation();
    name_->set_text(translation.tr(name_key));
    desc_->set_text(translation.tr(desc_key));
}

// Needs `iap_id` to be set, since the price and the state are looked up by it. Call it once: each
// call connects the signals again.
void BaseMonthCardItem::to_init() {
    if (auto* store = service<PuchaseManager>(*this)) {
        store->purchase_event.connect(this, &BaseMonthCardItem::on_purchase_event);
        purchase_->set_text(store->get_price(iap_id));
    }
    purchase_->pressed.connect(this, &BaseMonthCardItem::on_purchase_pressed);
    refresh_state();
}

// A remaining time of 0, or no card data at all, counts as not running.
bool BaseMonthCardItem::is_running() const {
    auto* other = service<OtherData>(*this);
    return other && other->get_MonthcardDBInfo().get_remain_duration(iap_id) > 0;
}

void BaseMonthCardItem::on_purchase_pressed() {
    // Running cards are not sold again: their button is off, and a late press does nothing.
    if (is_running()) return;
    if (auto* store = service<PuchaseManager>(*this)) store->purchase(iap_id);
}

void BaseMonthCardItem::on_purchase_event(const std::string& id) {
    // The cards listen to the same store event, so a purchase of the second card reaches the first
    // one too, which drops it here.
    if (id != iap_id) return;
    engine_of(*this).log().print("purchase suc : " + id);
    // This reads the card data again, so the card turns active only if the purchase has been
    // recorded there before the event arrives.
    refresh_state();
    if (auto* ui = service<UI>(*this)) {
        ui->enqueue_or_open_ui(PanelMonthcardDaily::NAME, {{iap_id, true}},
                               PanelMonthcardDaily::SUB_DIR);
    }
}

void BaseMonthCardItem::refresh_state() {
    auto* other = service<OtherData>(*this);
    // The same test as `is_running`, but the duration is kept because the remaining time is
    // written from it.
    const int64_t left = other ? other->get_MonthcardDBInfo().get_remain_duration(iap_id) : 0;
    if (left > 0) {
        state_->set_text("Active");
        add_theme_stylebox_override("panel", bg_enable);
        purchase_->set_disabled(true);
        const auto* text = service<Text>(*this);
        // The formatted duration fills the sentence's placeholder; without the text service it is
        // shown bare.
        remain_->set_text(text ? text->text("REMAIN_DAY", {TimeUtil::formatTimeD(left)})
                               : TimeUtil::formatTimeD(left));
        remain_->show();
    } else {
        state_->set_text("Inactive");
        add_theme_stylebox_override("panel", bg_disable);
        purchase_->set_disabled(false);
        // Hiding the label also keeps the last running period's text out of sight.
        remain_->hide();
    }
}

MonthcardItem1::MonthcardItem1() : BaseMonthCardItem("MonthcardItem1") {}

void MonthcardItem1::_ready() {
    // The id must come before `to_init`, which uses it for the price and the first state.
    iap_id = std::string(PuchaseManager::iapId_monthcard1);
    set_card_texts("MONTH_CARD_1_NAME", "MONTH_CARD_1_DESC");
    to_init();
}

MonthCardItem2::MonthCardItem2() : BaseMonthCardItem("MonthCardItem2") {}

// Follows the same order as the first card and differs from it only in the product id and the text
// keys.
void MonthCardItem2::_ready() {
    iap_id = std::string(PuchaseManager::iapId_monthcard2);
    set_card_texts("MONTH_CARD_2_NAME", "MONTH_CARD_2_DESC");
    to_init();
}

}  // namespace game
