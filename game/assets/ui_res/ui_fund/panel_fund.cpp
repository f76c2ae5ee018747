/*
 * Runs the growth fund screen. _ready() reads the fund record and the player's level, then makes a
 * FundRow for each table row. A press on a claimable cell arrives in on_gained_reward(), which
 * writes the claim and updates that cell; a press on a track header asks the store, and
 * on_purchase_event() later unlocks the track in every row. The fund record holds two kinds of
 * key: product ids for bought tracks and fund_reward_key() for claimed cells. list_ owns the rows,
 * and rows_ only points to them.
 */
#include "game/assets/ui_res/ui_fund/panel_fund.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/ui_fund/fund_row.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/fund_keys.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double BOARD_WIDTH = 1000;
constexpr double LIST_HEIGHT = 1100;

// Any track but 1 maps to the second product, so pass only 1 or 2.
std::string_view track_product(int track) {
    return track == 1 ? PurchaseGrants::GROWTH_GIFT : PurchaseGrants::GROWTH_GIFT_2;
}

}  // namespace

PanelFund::PanelFund() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(*this, {.width = BOARD_WIDTH, .separation = 18});
    board_ = parts.board;
    auto* title = add_board_label(parts.column, "Title", text_size::TITLE, panel_look::ACCENT);
    title->set_text("HOME_FUND");
    title->set_auto_translate(true);
    auto* headers = parts.column->add_new<engine::HBoxContainer>("HBoxContainer");
    // Each header stands over its column of the rows.
    headers->add_theme_constant_override("separation", FundRow::SEPARATION);
    // An empty control as wide as the rows' level marker, which pushes the headers into line with
    // the columns.
    headers->add_new<engine::Control>("Level")->set_custom_minimum_size({FundRow::LEVEL_WIDTH, 0});
    auto* free = add_board_label(headers, "free", text_size::LABEL, panel_look::TEXT);
    free->set_text("FUND_FREE_TRACK");
    free->set_auto_translate(true);
    free->set_custom_minimum_size({FundRow::CELL_SIZE, 0});
    for (int track = 1; track <= 2; ++track) {
        auto* button = headers->add_new<MyMenuButton>(track == 1 ? "fund_1_Btn" : "fund_2_Btn");
        button->set_custom_minimum_size({FundRow::CELL_SIZE, 110});
        button->add_theme_font_size_override("font_size", text_size::SMALL_BODY);
        // show_track_header() translates the text itself, because it joins a price to a translated
        // word.
        button->set_auto_translate(false);
        button->pressed.connect(this, [this, track] { on_track_pressed(track); });
        tracks_[track - 1] = button;
    }
    auto* scroll = parts.column->add_new<engine::ScrollContainer>("ScrollContainer");
    scroll->set_custom_minimum_size({0, LIST_HEIGHT});
    list_ = scroll->add_new<engine::VBoxContainer>("VBoxContainer");
    list_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    list_->add_theme_constant_override("separation", 14);
    return_ = parts.column->add_new<MyMenuButton>("BtnReturn", "MENU_BACK");
    return_->set_custom_minimum_size({0, 100});
    return_->add_theme_font_size_override("font_size", text_size::LABEL);
    return_->pressed.connect(this, &PanelFund::close);
}

void PanelFund::_ready() {
    if (auto* store = service<PuchaseManager>(*this))
        store->purchase_event.connect(this, &PanelFund::on_purchase_event);
    const auto* players = service<PlayerData>(*this);
    // Without player data the level is 0, which locks every row that asks for level 1 or more.
    _level = players ? players->getPlayer().level : 0;
    auto* other = service<OtherData>(*this);
    const auto* app = service<App>(*this);
    if (other) {
        const AchievementInfo& fund = other->get_FundInfo();
        // Read before the headers and rows are made, since both show whether a track is bought.
        _fund_1_gained = fund.get_gained(PurchaseGrants::GROWTH_GIFT);
        _fund_2_gained = fund.get_gained(PurchaseGrants::GROWTH_GIFT_2);
    }
    show_track_header(1);
    show_track_header(2);
    bool line_shown = false;
    // Without App, its config or OtherData the list stays empty, but the headers and the return
    // button still work.
    if (app && app->config() && other) {
        const AchievementInfo& fund = other->get_FundInfo();
        for (const GameDRFund& config : app->config()->DTFund.get_data_list()) {
            auto* row = list_->add_child(std::make_unique<FundRow>(config));
            row->claim_pressed.connect(this, &PanelFund::on_gained_reward);
            row->show_gained(fund.get_gained(fund_reward_key(config.id, FUND_FREE_COLUMN)),
                             fund.get_gained(fund_reward_key(config.id, FUND_1_COLUMN)),
                             fund.get_gained(fund_reward_key(config.id, FUND_2_COLUMN)));
            // The free track needs no purchase, hence the constant false.
            row->show_lock(false, !_fund_1_gained, !_fund_2_gained);
            // Must run before is_level_locked() is asked below: a new row starts out locked
            // whatever the player's level.
            row->show_level(_level);
            // The divider marks where the levels still to reach begin.
            row->show_line(!line_shown && row->is_level_locked());
            // Only the first locked row gets the line. With player level 7 and rows of levels 5,
            // 10 and 15, row 10 shows it and row 15 finds line_shown already true. The line parts
            // open from locked rows only while levels rise down the table.
            line_shown = line_shown || row->is_level_locked();
            rows_.push_back(row);
        }
    }
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
}

engine::BaseButton* PanelFund::close_control() const { return return_; }

engine::Button* PanelFund::track_button(int track) const { return tracks_[track - 1]; }

void PanelFund::show_track_header(int track) {
    MyMenuButton* button = tracks_[track - 1];
    if (is_track_bought(track)) {
        button->set_text(PURCHASED);
        return;
    }
    const auto* store = service<PuchaseManager>(*this);
    // Without the store the price is empty and the text starts with the line break.
    const std::string price = store ? store->get_price(track_product(track)) : std::string();
    button->set_text(price + "\n" + engine_of(*this).translation().tr("FUND_PURCHASE"));
}

void PanelFund::on_track_pressed(int track) {
    // A bought track's header starts no purchase.
    if (is_track_bought(track)) return;
    // This only starts the purchase; the track stays locked until on_purchase_event() reports it.
    if (auto* store = service<PuchaseManager>(*this)) store->purchase(track_product(track));
}

FundRow* PanelFund::row_of(int64_t id) const {
    for (FundRow* row : rows_) {
        if (row->config().id == id) return row;
    }
    // An id that no row carries gives null, and on_gained_reward() then does nothing.
    return nullptr;
}

// idx is the row's config id, not its place in the list, and row_idx is the column. The row has
// tested lock, level and earlier claim before it emits; they are not tested again here, so call
// this only for a claimable cell.
void PanelFund::on_gained_reward(int64_t idx, int row_idx) {
    FundRow* row = row_of(idx);
    auto* other = service<OtherData>(*this);
    auto* rewards = service<RewardManger>(*this);
    const ItemItemExchange* exchange = row ? row->exchange(row_idx) : nullptr;
    // Checked before the record is touched, so no claim is marked when there is no reward to hand
    // out.
    if (!exchange || !other || !rewards) return;
    // The same fallback as FundRow::exchange(), so the recorded key and the reward belong to the
    // same track.
    const int column =
        row_idx == FUND_1_COLUMN || row_idx == FUND_2_COLUMN ? row_idx : FUND_FREE_COLUMN;
    // The claim is recorded, then granted and saved, before the tip shows it.
    other->get_FundInfo().set_gained(fund_reward_key(idx, column));
    other->save();
    rewards->ShowExchangeTip(*exchange);
    row->refresh_gained(column);
    // One claim fewer is open now, so the fund's red point has to be worked out again.
    if (auto* app = service<App>(*this)) app->check_exists_can_fund();
}

void PanelFund::on_purchase_event(const std::string& iapID) {
    int track = 0;
    if (iapID == PurchaseGrants::GROWTH_GIFT) track = 1;
    if (iapID == PurchaseGrants::GROWTH_GIFT_2) track = 2;
    // Products other than the two fund tracks leave the screen as it is.
    if (track == 0) return;
    (track == 1 ? _fund_1_gained : _fund_2_gained) = true;
    // The header reads the flag set just above, so it is redrawn only after that.
    show_track_header(track);
    if (auto* other = service<OtherData>(*this)) other->save();
    refresh_lock();
    if (auto* app = service<App>(*this)) app->check_exists_can_fund();
}

void PanelFund::refresh_lock() {
    // Renews the purchase locks alone; level locks and gained marks keep their state.
    for (FundRow* row : rows_) row->show_lock(false, !_fund_1_gained, !_fund_2_gained);
}

void PanelFund::close() {
    // A repeated press on the return button must not ask UI to close the panel twice.
    if (closed_) return;
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
