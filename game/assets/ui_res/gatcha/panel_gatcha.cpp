/*
 * Offers rolls of the lottery for diamonds, a key, an advert or the free first one, and passes
 * what was won to the reward panel. The Lottery service holds the state: each button asks its
 * launch() for rewards, and update_view() draws the buttons afresh when its changed signal comes.
 * The advert roll takes two steps, from on_open_ad() to on_ad_event(). A diamond roll that yields
 * nothing leads to the shop and closes this panel.
 */
#include "game/assets/ui_res/gatcha/panel_gatcha.h"

#include <memory>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/lottery.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/time_util.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

// Plays needed before to_shop() leads to the shop instead of showing the locked tip.
constexpr int64_t OPEN_PLAY_COUNT = 2;
constexpr double ICON_SIZE = 220;

MyMenuButton* roll_button(engine::Node* parent, const char* name) {
    auto* button = parent->add_child(std::make_unique<MyMenuButton>(name));
    button->set_custom_minimum_size({0, 100});
    button->add_theme_font_size_override("font_size", text_size::LEAD);
    return button;
}

}  // namespace

PanelGatcha::PanelGatcha() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(*this, {.name = "Content", .width = 860});
    board_ = parts.board;
    auto* title = add_board_label(parts.column, "Title", text_size::TITLE, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("HOME_GATCHA");
    featured_icon_ = parts.column->add_new<engine::TextureRect>("Offers");
    featured_icon_->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    featured_icon_->set_expand(true);
    featured_icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    featured_ = add_board_label(parts.column, "Featured", text_size::BODY);
    time_left_ = add_board_label(parts.column, "TimeLeft", text_size::NOTE);
    ad_ = roll_button(parts.column, "ButtonOpenAD");
    open_ = roll_button(parts.column, "ButtonOpen");
    keys_ = roll_button(parts.column, "ButtonOpenKeys");
    open10_ = roll_button(parts.column, "ButtonOpen10");
    auto* row = parts.column->add_new<engine::HBoxContainer>("Row");
    row->set_alignment(engine::BoxContainer::Alignment::CENTER);
    row->add_theme_constant_override("separation", 24);
    detail_ = row->add_child(std::make_unique<MyMenuButton>("ButtonDetail", "GATCHA_DETAIL"));
    close_ = row->add_child(std::make_unique<MyMenuButton>("ButtonClose", "MENU_CLOSE"));
    for (MyMenuButton* button : {detail_, close_}) {
        button->set_custom_minimum_size({300, 90});
        button->add_theme_font_size_override("font_size", text_size::LABEL);
    }
    // Turns on the call of _process() in each frame, which keeps the countdown running.
    set_process(true);
}

void PanelGatcha::_ready() {
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PanelGatcha::on_ad_event);
    if (auto* lottery = service<Lottery>(*this))
        lottery->changed.connect(this, &PanelGatcha::update_view);
    open_->pressed.connect(this, [this] { on_open(1); });
    open10_->pressed.connect(this, [this] { on_open(Lottery::TEN_ROLLS); });
    ad_->pressed.connect(this, &PanelGatcha::on_open_ad);
    keys_->pressed.connect(this, &PanelGatcha::on_open_keys);
    detail_->pressed.connect(this, [this] {
        if (auto* ui = service<UI>(*this)) ui->open(panel_names::GATCHA_DETAIL);
    });
    close_->pressed.connect(this, &PanelGatcha::close);
    // Comes before the guide below, so the advert button already has its visibility and its text
    // when the guide is given it.
    update_view();
    start(pop_in(this, board_));
    // The chest offer's guide leads on to the free first roll; a player who came by himself
    // is not held by a finger.
    auto* lottery = service<Lottery>(*this);
    auto* tutorials = service<TutorialManager>(*this);
    const auto* counters = service<CustomData>(*this);
    // Needs the first roll to be unused and the counter to be exactly 1; at 0 or 2 the panel opens
    // without the guide.
    if (lottery && tutorials && counters && lottery->is_first_roll() &&
        counters->gatcha_offer_viewed.value == 1)
        tutorials->show_panel_by_control(ad_, TutorialManager::GATCHA_OPEN_BUTTON, 0, true);
}

// Shows the character the lottery features now. The lottery knows a character id, while pictures
// and names are looked up by reward id, so the id is converted first. A missing picture service
// only clears the icon, and an unknown reward leaves the name empty.
void PanelGatcha::show_featured() {
    const auto* lottery = service<Lottery>(*this);
    const auto* pictures = service<ResourceManager>(*this);
    const auto* rewards = service<RewardManger>(*this);
    const auto* text = service<Text>(*this);
    if (!lottery || !rewards || !text) return;
    const int64_t reward_id = Characters::characterid_to_rewardid(lottery->featured_character());
    const ItemRewardItem* item = rewards->get_reward(reward_id);
    featured_icon_->set_texture(pictures ? pictures->get_rewardIconTexture_by_reward_id(reward_id)
                                         : nullptr);
    featured_->set_text(text->text(
        "GATCHA_FEATURED", {item ? engine_of(*this).translation().tr(
                                       ResourceManager::get_rewardNameI8n_by_rewardItem(*item))
                                 : ""}));
}

void PanelGatcha::update_view() {
    const auto* lottery = service<Lottery>(*this);
    const auto* text = service<Text>(*this);
    if (!lottery || !text) return;
    show_featured();
    const bool first = lottery->is_first_roll();
    const bool ad_available = lottery->ad_roll_available();
    // Keys count only after the first roll, so a new player who already holds keys is still
    // offered the first roll.
    const bool by_keys = !first && lottery->keys() > 0;
    // Exactly one of these three buttons shows. Keys come first, then the advert, then diamonds:
    // with 3 keys and an advert ready only the key button is there. The ten-roll button is not
    // touched and stays beside it.
    open_->set_visible(!by_keys && !ad_available);
    ad_->set_visible(!by_keys && ad_available);
    keys_->set_visible(by_keys);
    open_->set_text(text->text("GATCHA_ROLL", {std::to_string(Lottery::ROLL_PRICE)}));
    open10_->set_text(text->text("GATCHA_ROLL_10", {std::to_string(Lottery::TEN_ROLL_PRICE)}));
    // The same button serves the free first roll and the advert roll, and only its text tells them
    // apart.
    ad_->set_text(engine_of(*this).translation().tr(first ? "GATCHA_ROLL_FREE" : "GATCHA_ROLL_AD"));
    keys_->set_text(text->text("GATCHA_ROLL_KEY", {std::to_string(lottery->keys())}));
}

void PanelGatcha::_process(double /*delta*/) {
    auto* lottery = service<Lottery>(*this);
    const auto* app = service<App>(*this);
    const auto* text = service<Text>(*this);
    if (!lottery || !app || !text) return;
    const int64_t now = app->get_timestamp();
    // Runs before the time is read, so the label shows the time left after the tick, with the same
    // timestamp used for both.
    lottery->tick(now);
    time_left_->set_text(
        text->text("GATCHA_TIME_LEFT", {TimeUtil::formatTimeHMS(lottery->seconds_left(now))}));
}

void PanelGatcha::on_open(int64_t count) {
    auto* lottery = service<Lottery>(*this);
    if (!lottery) return;
    // An empty result means that no roll took place, and the player is sent to the shop. The other
    // kinds of roll do nothing in that case.
    if (auto rewards = lottery->launch(Lottery::Payment::DIAMONDS, count)) {
        show_result(*rewards);
    } else {
        to_shop();
    }
}

void PanelGatcha::on_open_ad() {
    auto* lottery = service<Lottery>(*this);
    if (!lottery) return;
    if (lottery->is_first_roll()) {
        // The first roll starts at once with no advert, and the return keeps it from going on to
        // show one even if launch() gives nothing.
        if (auto rewards = lottery->launch(Lottery::Payment::FIRST_FREE)) show_result(*rewards);
        return;
    }
    // The advert roll is used by the advert's reward alone.
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::AD_GATCHA_OFFER);
}

// Second half of the advert roll. The signal names the place the advert was shown for, so adverts
// of other places are passed over, as is one that ended without its reward.
void PanelGatcha::on_ad_event(const std::string& place, bool given) {
    auto* lottery = service<Lottery>(*this);
    if (!given || place != AdManager::AD_GATCHA_OFFER || !lottery) return;
    if (auto rewards = lottery->launch(Lottery::Payment::ADVERT)) show_result(*rewards);
}

void PanelGatcha::on_open_keys() {
    auto* lottery = service<Lottery>(*this);
    if (!lottery) return;
    if (auto rewards = lottery->launch(Lottery::Payment::KEY)) show_result(*rewards);
}

// Splits the rewards into two arrays read side by side: entry i of the ids belongs to entry i of
// the amounts. Order and repeated rewards are kept, so both arrays must be filled in the same
// pass.
void PanelGatcha::show_result(const RewardEntries& rewards) {
    engine::Array ids;
    engine::Array amounts;
    for (const RewardEntry& row : rewards) {
        ids.push_back(row.id);
        amounts.push_back(row.amount);
    }
    if (auto* ui = service<UI>(*this))
        ui->open(panel_names::GATCHA_REWARD, {{"reward_array", ids}, {"amount_array", amounts}});
}

void PanelGatcha::to_shop() {
    auto* app = service<App>(*this);
    if (!app) return;
    // At 2 plays or more the shop is asked to scroll to its diamonds; at 1 the player only gets
    // the tip.
    if (app->get_play_count() >= OPEN_PLAY_COUNT) {
        app->shop_scroll_target.emit("diamond");
    } else if (auto* ui = service<UI>(*this)) {
        ui->show_tip_message("Shop is still locked");
    }
    // Closes the panel after either branch, also when only the tip was shown.
    close();
}

engine::BaseButton* PanelGatcha::close_control() const { return close_; }

void PanelGatcha::close() {
    // A second press before the panel is gone does nothing, so UI is asked to close it only once.
    if (closed_) return;
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
