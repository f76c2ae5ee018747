/*
 * Shows how many gold challenge runs are left and starts one on a press. The constructor lays out
 * the page, and _ready() adds textures, connects the events and sets the start button before the
 * first refresh(). refresh() runs again whenever the page becomes visible, while App's timer
 * updates just the countdown. The page stores no counts: GoldChallenge is asked each time, both
 * for drawing and in on_start_pressed(), where a free run is tried before the advert panel.
 * TutorialManager is told when the page is shown or a run starts during the activity tutorial.
 */
#include "game/ui/ui_activity/ui_activity.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/app.h"
#include "game/singletons/gold_challenge.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/time_util.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {
constexpr const char* PICTURE = "res://ui/title/tab_activity.svg";
constexpr const char* RED_DOT = "res://ui/panels/red_dot.svg";
constexpr double PICTURE_SIZE = 360;
constexpr double DOT_SIZE = 64;
}  // namespace

UiActivity::UiActivity() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    column->set_offset(engine::Side::TOP, 260);
    column->add_theme_constant_override("separation", 30);
    column->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* title = add_board_label(column, "Title", text_size::DISPLAY, panel_look::ACCENT);
    // Title and description hold translation keys, so they need auto translation. The labels with
    // numbers turn it off, as their text is already final.
    title->set_auto_translate(true);
    title->set_text("ACTIVITY_TITLE");
    picture_ = column->add_new<engine::TextureRect>("Picture");
    picture_->set_custom_minimum_size({PICTURE_SIZE, PICTURE_SIZE});
    picture_->set_expand(true);
    picture_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    picture_->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* desc = add_board_label(column, "Desc", text_size::DESCRIPTION);
    desc->set_auto_translate(true);
    desc->set_autowrap(true);
    desc->set_text("ACTIVITY_DESC");
    count_label_ = add_board_label(column, "CountLabel", text_size::BODY);
    count_label_->set_auto_translate(false);
    start_button_ = column->add_new<MyMenuButton>("StartButton", "ACTIVITY_START");
    start_button_->add_theme_font_size_override("font_size", text_size::BANNER);
    start_button_->add_theme_stylebox_override("normal", panel_look::board(panel_look::ACCENT, 24));
    start_button_->add_theme_color_override("font_color", panel_look::OUTLINE);
    start_button_->set_custom_minimum_size({560, 170});
    start_button_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    red_point_ = start_button_->add_new<engine::TextureRect>("RedPoint");
    // Over the button's top right corner.
    red_point_->set_anchors_preset(engine::LayoutPreset::TOP_RIGHT);
    // Only the anchors were set, so these four offsets give the dot its size and place. With a
    // DOT_SIZE of 64 they are -44.8, 19.2, -19.2 and 44.8: a 64 by 64 square with 30% of its width
    // past the right edge and 30% of its height above the top.
    red_point_->set_offset(engine::Side::LEFT, -DOT_SIZE * 0.7);
    red_point_->set_offset(engine::Side::RIGHT, DOT_SIZE * 0.3);
    red_point_->set_offset(engine::Side::TOP, -DOT_SIZE * 0.3);
    red_point_->set_offset(engine::Side::BOTTOM, DOT_SIZE * 0.7);
    red_point_->set_mouse_filter(engine::MouseFilter::IGNORE);
    red_point_label_ = red_point_->add_new<engine::Label>("Label");
    red_point_label_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    red_point_label_->set_align(engine::HAlign::CENTER);
    red_point_label_->set_valign(engine::VAlign::CENTER);
    red_point_label_->add_theme_font_size_override("font_size", text_size::NOTE);
    red_point_label_->set_auto_translate(false);
    timer_label_ = add_board_label(column, "TimerLabel2", text_size::NOTE);
    timer_label_->set_auto_translate(false);
}

void UiActivity::_ready() {
    engine::Engine& eng = engine_of(*this);
    picture_->set_texture(eng.textures().load(PICTURE));
    // red_point_ is kept as a plain Control, so the texture calls need the cast back to the
    // TextureRect made in the constructor.
    if (auto* dot = dynamic_cast<engine::TextureRect*>(red_point_)) {
        dot->set_texture(eng.textures().load(RED_DOT));
        dot->set_expand(true);
    }
    start_button_->pressed.connect(this, &UiActivity::on_start_pressed);
    if (auto* app = service<App>(*this))
        app->global_timer_event.connect(this, [this](int64_t) { show_count_down_time(); });
    visibility_changed.connect(this, &UiActivity::on_visible_changed);
    const auto* challenge = service<GoldChallenge>(*this);
    // The button works if either kind of run is available. A missing GoldChallenge counts as none.
    start_button_->set_disabled(!challenge || (!challenge->can_start_gole_challenge() &&
                                               !challenge->has_ad_gold_challenge()));
    refresh();
}

void UiActivity::refresh() {
    const auto* challenge = service<GoldChallenge>(*this);
    // Without GoldChallenge the page shows 0 left, which also hides the red point and disables the
    // button.
    const int64_t left = challenge ? challenge->tries_left() : 0;
    const auto* text = service<Text>(*this);
    // The Text service puts the number into the translated sentence; without it the bare number is
    // shown.
    count_label_->set_text(text ? text->text("ACTIVITY_CHALLENGES_LEFT", {std::to_string(left)})
                                : std::to_string(left));
    red_point_label_->set_text(std::to_string(left));
    red_point_->set_visible(left > 0);
    // No free run is not enough to disable the button, because the same press also leads to the
    // advert run.
    if (left == 0 && !(challenge && challenge->has_ad_gold_challenge()))
        start_button_->set_disabled(true);
    show_count_down_time();
}

void UiActivity::show_count_down_time() {
    const auto* app = service<App>(*this);
    if (!app) return;
    timer_label_->set_text(
        TimeUtil::formatTimeHMS(app->get_next_morning_timestamp() - app->get_unix_timestamp()));
}

// True only if TutorialManager exists, which is why the callers use the service afterwards without
// a null check.
bool UiActivity::is_in_tutrial() const {
    const auto* tutorials = service<TutorialManager>(*this);
    return tutorials && tutorials->in_tutorial(TutorialManager::ACTIVITY);
}

void UiActivity::on_visible_changed() {
    // The signal also fires on hiding, and the page may be shown inside a hidden parent. Neither
    // counts as the player seeing it, so the tutorial must not be completed then.
    if (!is_visible_in_tree()) return;
    refresh();
    if (is_in_tutrial())
        service<TutorialManager>(*this)->complete_moduel_tutorial(TutorialManager::ACTIVITY);
}

void UiActivity::on_start_pressed() {
    auto* challenge = service<GoldChallenge>(*this);
    auto* ui = service<UI>(*this);
    if (!challenge) return;
    // A free run takes priority, and this branch always returns, so one press never starts a run
    // and opens the advert panel too. A missing UI still lets a free run start.
    if (challenge->can_start_gole_challenge()) {
        if (ui && ui->get_ui(panel_names::ACTIVITY)) ui->close(panel_names::ACTIVITY);
        // A run that fails to start leaves the tutorial as it was.
        if (!challenge->new_gold_challenge()) return;
        if (is_in_tutrial())
            service<TutorialManager>(*this)->complete_moduel_tutorial(TutorialManager::ACTIVITY);
        return;
    }
    // Reached only with no free run to start. It just opens the panel; no run begins here.
    if (challenge->has_ad_gold_challenge() && ui) ui->open(panel_names::AD_ACTIVITY);
}

}  // namespace game
