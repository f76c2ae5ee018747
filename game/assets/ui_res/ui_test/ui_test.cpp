/*
 * Lays a strip of developer controls over the screens. Each button's handler looks up a service
 * and changes its state directly; when the service is missing, the press changes nothing. The two
 * toggles keep no copy of their state: show_damage() and show_no_hurt() read it back from the
 * service, in _ready() and after each press. _process() rewrites the frame rate, and the "All
 * zones" button also closes the panel.
 */
#include "game/assets/ui_res/ui_test/ui_test.h"

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr double STRIP_TOP = 170;

engine::Button* strip_button(engine::Node* row, const char* name, const char* text) {
    auto* button = row->add_new<engine::Button>(name, text);
    button->set_auto_translate(false);  // the developer's own words
    button->add_theme_font_size_override("font_size", text_size::SMALL_BODY);
    // Without focus the buttons do not catch key input meant for the screens.
    button->set_focus_mode(engine::FocusMode::NONE);
    return button;
}

}  // namespace

UITest::UITest() : engine::Control(NAME) {
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The panel covers the whole screen, so it must let presses through to what lies beneath; the
    // strip does the same for its gaps.
    set_mouse_filter(engine::MouseFilter::IGNORE);
    // Under the top bar, out of the way of the screens' own buttons.
    auto* strip = add_new<engine::VBoxContainer>("Strip");
    strip->set_position({8, STRIP_TOP});
    strip->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* first = strip->add_new<engine::HBoxContainer>("Clock");
    auto* second = strip->add_new<engine::HBoxContainer>("Progress");
    for (auto* row : {first, second}) row->add_theme_constant_override("separation", 8);
    next_day_ = strip_button(first, "NextDay", "Next day");
    // The two toggles start without text, as their ON or OFF comes from services that _ready()
    // looks up.
    damage_ = strip_button(first, "TestDamage", "");
    no_hurt_ = strip_button(first, "NoHurt", "");
    all_zones_ = strip_button(second, "AllZones", "All zones");
    skip_tutorial_ = strip_button(second, "SkipTutorial", "Skip tutorials");
    fps_label_ = second->add_new<engine::Label>("FPSLabel");
    fps_label_->set_auto_translate(false);
    fps_label_->add_theme_font_size_override("font_size", text_size::SMALL_BODY);
    fps_label_->add_theme_color_override("font_color", panel_look::ACCENT);
    next_day_->pressed.connect(this, &UITest::_on_NextDay_pressed);
    damage_->pressed.connect(this, &UITest::_on_TestDamage_pressed);
    no_hurt_->pressed.connect(this, &UITest::_on_NoHurt_pressed);
    all_zones_->pressed.connect(this, &UITest::_on_AllZones_pressed);
    skip_tutorial_->pressed.connect(this, &UITest::_on_SkipTutorial_pressed);
}

// There is no separate close button: the one that opens the zones also closes the panel.
engine::BaseButton* UITest::close_control() const { return all_zones_; }

void UITest::_ready() {
    show_damage();
    show_no_hurt();
    set_process(true);
}

void UITest::_process(double delta) {
    // The rate of the latest frame alone, not an average: a delta of 0.02 gives "fps:50.000000". A
    // delta of 0 is skipped, as it would divide by zero.
    if (delta > 0) fps_label_->set_text("fps:" + std::to_string(1.0 / delta));
}

void UITest::_on_NextDay_pressed() {
    if (auto* app = service<App>(*this)) app->set_next_day();
}

void UITest::_on_TestDamage_pressed() {
    if (auto* app = service<App>(*this)) app->set_global_god_damage(!app->global_god_damage);
    // Read back from App after the switch, so the label shows OFF when App is missing.
    show_damage();
}

void UITest::show_damage() {
    const auto* app = service<App>(*this);
    damage_->set_text(std::string("God Dmage:") + (app && app->global_god_damage ? "ON" : "OFF"));
}

// The robot's hurt box stays off from its next spawn on.
void UITest::_on_NoHurt_pressed() {
    if (auto* debug = service<DebugService>(*this)) debug->invulnerable = !debug->invulnerable;
    show_no_hurt();
}

void UITest::show_no_hurt() {
    const auto* debug = service<DebugService>(*this);
    no_hurt_->set_text(std::string("No hurt:") + (debug && debug->invulnerable ? "ON" : "OFF"));
}

void UITest::_on_AllZones_pressed() {
    auto* other = service<OtherData>(*this);
    // Without OtherData nothing changes and the panel stays open.
    if (!other) return;
    // The value is assigned, not raised, so whatever was stored becomes 8. Only the record of
    // ZONE_CHARACTER is touched.
    if (auto zone = other->get_ZoneInfo().get_zone_data(ZONE_CHARACTER))
        zone->max_zone_id = ALL_ZONES;
    // Saving, hiding and closing follow even when no zone record was found.
    other->save();
    all_zones_->hide();
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

void UITest::_on_SkipTutorial_pressed() {
    if (auto* tutorials = service<TutorialManager>(*this)) tutorials->Skip_All_Moudle_Tutorial();
}

}  // namespace game
