#include "game/assets/ui_res/panel_revive.h"

#include "engine/core/timer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/panel_look.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"

namespace game {

namespace {
constexpr double BOARD_WIDTH = 820;
constexpr int TIME_FONT_SIZE = 120;
}  // namespace

PanelRevive::PanelRevive() : engine::Control(NAME) {
    auto* column = add_centred_board(*this, "Board", BOARD_WIDTH).column;
    auto* title = add_board_label(column, "Title", 56, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("REVIVE_TITLE");
    time_label_ = add_board_label(column, "TimeLabel", TIME_FONT_SIZE, panel_look::ACCENT);
    time_label_->set_auto_translate(false);
    time_label_->set_text(std::to_string(time));
    auto* description = add_board_label(column, "Description", 38);
    description->set_autowrap(true);
    description->set_auto_translate(true);
    description->set_text("REVIVE_DESC");
    diamond_btn_ = column->add_new<engine::Button>("diamondBtn");
    diamond_btn_->set_auto_translate(false);
    diamond_btn_->add_theme_font_size_override("font_size", 44);
    diamond_btn_->set_custom_minimum_size({0, 120});
    diamond_btn_->pressed.connect(this, &PanelRevive::on_diamond_pressed);
    ad_btn_ = column->add_new<engine::Button>("AdBtn", "REVIVE_AD");
    ad_btn_->add_theme_font_size_override("font_size", 44);
    ad_btn_->set_custom_minimum_size({0, 120});
    ad_btn_->pressed.connect(this, &PanelRevive::on_ad_pressed);
    close_btn_ = column->add_new<engine::Button>("CloseBtn", "REVIVE_GIVE_UP");
    close_btn_->add_theme_font_size_override("font_size", 36);
    close_btn_->set_custom_minimum_size({0, 90});
    close_btn_->pressed.connect(this, &PanelRevive::refuse);
    countdown_ = add_new<engine::Timer>("CountdownTimer");
    countdown_->one_shot = true;
    countdown_->timeout.connect(this, &PanelRevive::_on_countdown_timeout);
}

void PanelRevive::_ready() {
    countdown_->start(1.0);
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PanelRevive::on_ad_event);
    update_view(true);
}

void PanelRevive::open(const engine::Dictionary& /*msg*/) { update_view(); }

void PanelRevive::set_ad_button_visible(bool flag) { ad_btn_->set_visible(flag); }

void PanelRevive::pause_timer() { countdown_->paused = true; }

void PanelRevive::resume_timer() { countdown_->paused = false; }

int64_t PanelRevive::revive_cost() const {
    const auto* custom = service<CustomData>(*this);
    const int64_t taken = custom ? custom->revives_count.value : 0;
    if (taken < 0 || taken >= static_cast<int64_t>(std::size(REVIVE_COSTS)))
        return NO_DIAMOND_REVIVE;
    return REVIVE_COSTS[taken];
}

void PanelRevive::update_view(bool /*restart_tween*/) {
    const int64_t cost = revive_cost();
    const auto* players = service<PlayerData>(*this);
    const int64_t diamonds = players ? players->getPlayer().diamond : 0;
    diamond_btn_->set_visible(cost != NO_DIAMOND_REVIVE && diamonds >= cost);
    if (const auto* text = service<Text>(*this))
        diamond_btn_->set_text(text->text("REVIVE_DIAMOND", {std::to_string(cost)}));
}

void PanelRevive::_on_countdown_timeout() {
    --time;
    if (time < 0) {
        refuse();
        return;
    }
    time_label_->set_text(std::to_string(time));
    countdown_->start(1.0);
}

void PanelRevive::on_diamond_pressed() {
    const int64_t cost = revive_cost();
    const auto* players = service<PlayerData>(*this);
    auto* app = service<App>(*this);
    // The crystals may have gone elsewhere since the button was shown.
    if (answered_ || cost == NO_DIAMOND_REVIVE || !app || !players ||
        players->getPlayer().diamond < cost) {
        update_view();
        return;
    }
    app->add_diamond(-cost);
    revive();
}

void PanelRevive::on_ad_pressed() {
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::RESURRECTION);
}

void PanelRevive::on_ad_event(const std::string& place, bool given) {
    if (place == AdManager::RESURRECTION && given) revive();
}

void PanelRevive::revive() {
    if (answered_) return;
    death = false;
    if (auto* app = service<App>(*this)) app->start_invincible_timer(INVINCIBLE_SECONDS);
    if (auto* custom = service<CustomData>(*this)) custom->revives_count.add(1);
    finish();
}

void PanelRevive::refuse() {
    if (answered_) return;
    death = true;
    finish();
}

void PanelRevive::finish() {
    answered_ = true;
    countdown_->stop();
    game_revive.emit();
    if (auto* ui = service<UI>(*this)) ui->close(get_name());
}

void PanelRevive::_exit_tree() {
    if (answered_) return;
    answered_ = true;
    game_revive.emit();
}

}  // namespace game
