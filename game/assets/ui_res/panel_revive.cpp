/*
 * Runs the revive offer against the clock. Two timers drive it, one counting the seconds and one
 * revealing the ways to give up, while a tween drains the dial; pause_timer() and resume_timer()
 * hold and release all three together. Crystals and a watched advert lead to revive(), while
 * giving up and running out of time lead to refuse(); both set `death` and then call finish(),
 * which emits the answer and closes. The flag answered_ guards these paths, so a late press,
 * advert or removal from the tree cannot answer a second time.
 */
#include "game/assets/ui_res/panel_revive.h"

#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_progress_bar.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/panel_crystals_offer.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double BOARD_WIDTH = 820;
constexpr int TIME_FONT_SIZE = 120;
constexpr double BUTTON_HEIGHT = 120;
constexpr const char* CLOCK_DIAL = "res://ui/panels/revive_clock_dial.svg";
constexpr const char* CLOCK_FILL = "res://ui/panels/revive_clock_fill.svg";
constexpr const char* CRYSTAL_ICON = "res://ui/panels/crystal.svg";

// The button type is a parameter because the crystal button needs a ButtonWithIcon and the others
// a MyMenuButton. A null text_key leaves the text unset, as for the crystal button, whose text
// depends on the cost and is written by update_view().
template <class T>
T* offer_button(engine::Node* parent, const char* name, const char* text_key, int font_size,
                double height) {
    auto* button = parent->add_child(std::make_unique<T>(name));
    if (text_key) button->set_text(text_key);
    button->add_theme_font_size_override("font_size", font_size);
    button->set_custom_minimum_size({0, height});
    return button;
}

}  // namespace

PanelRevive::PanelRevive() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(*this, {.width = BOARD_WIDTH});
    board_ = parts.board;
    auto* column = parts.column;
    auto* header = column->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", text_size::TITLE, panel_look::ACCENT);
    // The title is given a key and not finished text, so translation has to be on for it.
    title->set_auto_translate(true);
    title->set_text("REVIVE_TITLE");
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    close_->close_handler_from_parent = true;

    // The clock drains from the top as the countdown runs; the seconds left sit on it.
    clock_ = column->add_new<engine::TextureProgressBar>("ClockProgress");
    clock_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    clock_->set_fill_mode(engine::FillMode::BOTTOM_TO_TOP);
    clock_->set_max(CLOCK_FULL);
    clock_->set_value(CLOCK_FULL);
    time_label_ = add_board_label(clock_, "TimeLabel", TIME_FONT_SIZE, panel_look::TEXT);
    time_label_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    time_label_->set_valign(engine::VAlign::CENTER);
    time_label_->add_theme_color_override("font_outline_color", panel_look::OUTLINE);
    time_label_->add_theme_constant_override("outline_size", 12);
    time_label_->set_text(std::to_string(time));

    auto* description = add_board_label(column, "Description", text_size::DESCRIPTION);
    description->set_autowrap(true);
    description->set_auto_translate(true);
    description->set_text("REVIVE_DESC");
    diamond_btn_ = offer_button<ButtonWithIcon>(column, "diamondBtn", nullptr, text_size::ACTION,
                                                BUTTON_HEIGHT);
    diamond_btn_->label()->add_theme_font_size_override("font_size", text_size::ACTION);
    diamond_btn_->pressed.connect(this, &PanelRevive::on_diamond_pressed);
    get_diamonds_btn_ = offer_button<MyMenuButton>(column, "getUpDiamondsBtn",
                                                   "REVIVE_GET_CRYSTALS", 44, BUTTON_HEIGHT);
    get_diamonds_btn_->pressed.connect(this, &PanelRevive::on_get_diamonds_pressed);
    ad_btn_ =
        offer_button<MyMenuButton>(column, "AdBtn", "REVIVE_AD", text_size::ACTION, BUTTON_HEIGHT);
    ad_btn_->pressed.connect(this, &PanelRevive::on_ad_pressed);
    close_btn_ =
        offer_button<MyMenuButton>(column, "CloseBtn", "REVIVE_GIVE_UP", text_size::LABEL, 90);
    close_btn_->pressed.connect(this, &PanelRevive::refuse);

    countdown_ = add_new<engine::Timer>("CountdownTimer");
    // One shot: _on_countdown_timeout() starts the next second itself, so no tick follows once it
    // has refused.
    countdown_->one_shot = true;
    countdown_->timeout.connect(this, &PanelRevive::_on_countdown_timeout);
    give_up_ = add_new<engine::Timer>("GiveUpTimer");
    give_up_->one_shot = true;
    give_up_->timeout.connect(this, &PanelRevive::_on_GiveUpTimer_timeout);
}

void PanelRevive::_ready() {
    auto& textures = engine_of(*this).textures();
    clock_->set_under_texture(textures.load(CLOCK_DIAL));
    clock_->set_progress_texture(textures.load(CLOCK_FILL));
    diamond_btn_->set_icon(textures.load(CRYSTAL_ICON));
    countdown_->start(1.0);
    give_up_->start(give_up_enable_time);
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PanelRevive::on_ad_event);
    start(pop_in(this, board_));
    // Starts the dial's first sweep and hides the ways to give up until the give-up timer fires.
    update_view(true);
    // The header's closing control goes through refuse() like the give-up button, so `death` is
    // set and game_revive goes out before the panel closes.
    close_->close_event.connect(this, [this](const std::string&) { refuse(); });
}

void PanelRevive::open(const engine::Dictionary& /*msg*/) { update_view(); }

void PanelRevive::set_ad_button_visible(bool flag) { ad_btn_->set_visible(flag); }

void PanelRevive::pause_timer() {
    // Remembered apart from the timers so that restart_clock() can hold a sweep that is created
    // during the pause.
    timers_paused_ = true;
    countdown_->paused = true;
    give_up_->paused = true;
    if (_clock_tween) _clock_tween->pause();
}

void PanelRevive::resume_timer() {
    timers_paused_ = false;
    countdown_->paused = false;
    give_up_->paused = false;
    if (_clock_tween) _clock_tween->play();
}

int64_t PanelRevive::revive_cost() const {
    const auto* custom = service<CustomData>(*this);
    // The count picks the price: 0 gives 15, 1 gives 25, 2 gives 35, and 3 is past the table.
    // Without CustomData the count is taken as 0.
    const int64_t taken = custom ? custom->revives_count.value : 0;
    if (taken < 0 || taken >= static_cast<int64_t>(std::size(REVIVE_COSTS)))
        return NO_DIAMOND_REVIVE;
    return REVIVE_COSTS[taken];
}

void PanelRevive::update_view(bool restart_tween) {
    const int64_t cost = revive_cost();
    const auto* players = service<PlayerData>(*this);
    const int64_t diamonds = players ? players->getPlayer().diamond : 0;
    // The cost needs its own test, because NO_DIAMOND_REVIVE is -1 and any balance of zero or more
    // would cover it. At a cost of 25, a player with 25 crystals sees this button, and one with 20
    // sees the way to the crystals offer instead.
    diamond_btn_->set_visible(cost != NO_DIAMOND_REVIVE && diamonds >= cost);
    diamond_btn_->set_value(cost, diamonds);
    if (const auto* text = service<Text>(*this))
        diamond_btn_->set_text(text->text("REVIVE_DIAMOND", {std::to_string(cost)}));
    // With the cost at -1 this is false for a balance of zero or more, so after the third revive
    // both crystal buttons are gone.
    get_diamonds_btn_->set_visible(diamonds < cost);
    if (restart_tween) restart_clock();
    set_give_up_visible(false);
}

void PanelRevive::restart_clock() {
    // The old sweep has to go first, or two tweens would write different values to the same dial.
    if (_clock_tween) _clock_tween->kill();
    clock_->set_value(CLOCK_FULL);
    _clock_tween = clock_->create_tween();
    engine::TextureProgressBar* clock = clock_;
    _clock_tween->tween_method<double>([clock](const double& v) { clock->set_value(v); },
                                       CLOCK_FULL, 0.0, auto_give_up_time);
    if (timers_paused_) _clock_tween->pause();
}

void PanelRevive::set_give_up_visible(bool flag) {
    close_btn_->set_visible(flag);
    close_->set_visible(flag);
}

void PanelRevive::_on_countdown_timeout() {
    // The label starts at 15 and shows 0 after fifteen ticks; the sixteenth makes time -1 and
    // refuses. So 0 stays on the label for a second of its own.
    --time;
    if (time < 0) {
        refuse();
        return;
    }
    time_label_->set_text(std::to_string(time));
    countdown_->start(1.0);
}

void PanelRevive::_on_GiveUpTimer_timeout() { set_give_up_visible(true); }

void PanelRevive::on_diamond_pressed() {
    // Read again on the press and kept in a local, so the check and the payment use the same
    // price.
    const int64_t cost = revive_cost();
    const auto* players = service<PlayerData>(*this);
    auto* currencies = service<Currencies>(*this);
    // The crystals may have gone elsewhere since the button was shown.
    if (answered_ || cost == NO_DIAMOND_REVIVE || !currencies || !players ||
        players->getPlayer().diamond < cost) {
        update_view();
        return;
    }
    // Paid before revive(), which raises revives_count and with it the price that revive_cost()
    // returns.
    currencies->add_diamond(-cost);
    revive();
}

void PanelRevive::on_get_diamonds_pressed() {
    if (answered_) return;
    // Paused before the offer opens, so the time cannot run out behind it. When the offer does
    // open, the pause outlasts this call and ends with a later resume_timer().
    pause_timer();
    auto* ui = service<UI>(*this);
    auto* offer = ui ? ui->open_as<PanelCrystalsOffer>(CRYSTALS_OFFER) : nullptr;
    if (!offer) {
        // No offer to wait for: the countdown goes on.
        resume_timer();
        return;
    }
    offer->set_previous_panel_type(PanelCrystalsOffer::PREV_PANEL_TYPE::REVIVE);
}

void PanelRevive::on_ad_pressed() {
    if (answered_) return;
    // This just asks for the advert; the revive waits for on_ad_event().
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(ad_placeId);
}

void PanelRevive::on_ad_event(const std::string& place, bool given) {
    // The signal also carries other places and adverts that gave no reward, and neither may revive
    // the player.
    if (place == ad_placeId && given) revive();
}

void PanelRevive::revive() {
    if (answered_) return;
    // `death`, the invincibility and the count are all settled before finish() emits, so a
    // listener of game_revive finds them up to date.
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

engine::BaseButton* PanelRevive::close_control() const { return close_btn_; }

void PanelRevive::finish() {
    // Set before the emit and the close, because leaving the tree runs _exit_tree(), which would
    // otherwise emit game_revive again.
    answered_ = true;
    countdown_->stop();
    give_up_->stop();
    if (_clock_tween) _clock_tween->kill();
    game_revive.emit();
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

void PanelRevive::_exit_tree() {
    // Covers a panel removed without an answer, such as with its scene: whoever waits on
    // game_revive is still released. `death` is not touched here, so the listener reads the value
    // it already had.
    if (answered_) return;
    answered_ = true;
    game_revive.emit();
}

}  // namespace game
