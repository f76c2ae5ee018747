/*
 * Builds the tree of the in-play display once, in the constructor, and leaves the nodes the caller
 * works with in public pointers. Three columns hang from the top centre, the top left and the top
 * right, with one label across the middle. Two helpers give the labels a shared look: hud_text
 * styles a label it is handed, and bar_text adds a styled one that covers a bar. The pointers are
 * plain references into the tree and keep nothing alive.
 */
#include "game/ui/hud/hud.h"

#include <memory>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/singletons/panel_look.h"
#include "game/ui/hud/ui_counters.h"
#include "game/ui/hud/ui_progress_bar.h"
#include "game/ui/hud/ui_things_to_process.h"
#include "game/ui/hud/ui_wave_timer.h"
#include "game/ui/hud/wave_cleared_label.h"

namespace game {

namespace {

constexpr double MARGIN = 32;
constexpr double BAR_WIDTH = 360;
constexpr double BAR_HEIGHT = 44;
// The life bar's green and the experience bar's materials blue.
constexpr engine::Color LIFE_COLOUR = engine::Color::from_rgba8(86, 194, 113);
constexpr engine::Color XP_COLOUR = engine::Color::from_rgba8(0, 141, 217);
// The wave's end, typed across the middle of the arena: larger than any panel's text.
constexpr int WAVE_CLEARED_FONT = 88;

// HUD text: light, with a dark outline so that it reads over any ground.
template <class T>
T* hud_text(T* label, int size) {
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", panel_look::TEXT);
    label->add_theme_color_override("font_outline_color", panel_look::OUTLINE);
    label->add_theme_constant_override("outline_size", 8);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Returning T* keeps the label's own type, so a call can style a UIWaveTimer and store it in
    // one step.
    return label;
}

engine::Label* bar_text(engine::Control* bar, const char* name) {
    auto* label = bar->add_new<engine::Label>(name);
    hud_text(label, text_size::SMALL_BODY);
    // Covering the whole bar and centring both ways keeps the text in the middle whatever size the
    // bar is given.
    label->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    label->set_align(engine::HAlign::CENTER);
    label->set_valign(engine::VAlign::CENTER);
    label->set_auto_translate(false);
    return label;
}

}  // namespace

Hud::Hud() : engine::Control("HUD") {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The control spans the screen, so it must let taps through to what lies beneath it.
    set_mouse_filter(engine::MouseFilter::IGNORE);

    auto* center = add_new<engine::VBoxContainer>("Center");
    center->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER_TOP);
    // Half the width to the left, -360 / 2 = -180, puts the column's middle on the top centre
    // anchor.
    center->set_position({-BAR_WIDTH / 2, MARGIN});
    center->set_custom_minimum_size({BAR_WIDTH, 0});
    center->add_theme_constant_override("separation", 4);
    current_wave_label =
        hud_text(center->add_new<engine::Label>("CurrentWaveLabel"), text_size::HEADING);
    current_wave_label->set_align(engine::HAlign::CENTER);
    current_wave_label->set_auto_translate(false);
    wave_timer_label = hud_text(center->add_new<UIWaveTimer>(), text_size::BANNER);
    wave_timer_label->set_align(engine::HAlign::CENTER);
    life_bar = center->add_new<UIProgressBar>("UILifeBar", LIFE_COLOUR);
    life_bar->set_custom_minimum_size({BAR_WIDTH, BAR_HEIGHT});
    life_label = bar_text(life_bar, "LifeLabel");

    auto* life_container = add_new<engine::VBoxContainer>("LifeContainer");
    life_container->set_position({MARGIN, MARGIN});
    life_container->add_theme_constant_override("separation", 10);
    xp_bar = life_container->add_new<UIProgressBar>("UIXPBar", XP_COLOUR);
    // Smaller than the life bar: 360 * 0.7 = 252 wide and 44 * 0.8 = 35.2 high.
    xp_bar->set_custom_minimum_size({BAR_WIDTH * 0.7, BAR_HEIGHT * 0.8});
    level_label = bar_text(xp_bar, "LevelLabel");
    gold = life_container->add_new<UIGold>();
    gold_coin = life_container->add_new<UIGoldCoin>();
    bonus_gold = life_container->add_new<UIBonusold>();

    auto* things = add_new<engine::VBoxContainer>("ThingsToProcessContainer");
    things->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_RIGHT);
    // The column is 200 wide, so x = -32 - 200 = -232 leaves its right edge MARGIN short of the
    // screen's.
    things->set_position({-MARGIN - 200, MARGIN});
    things->set_custom_minimum_size({200, 0});
    things->add_theme_constant_override("separation", 12);
    pause_button = things->add_new<engine::Button>("PauseButton", "II");
    pause_button->set_auto_translate(false);
    pause_button->add_theme_font_size_override("font_size", text_size::ACTION);
    pause_button->set_custom_minimum_size({110, 110});
    // Keeps the 110 wide button at the right end of the 200 wide column instead of stretching it.
    pause_button->set_h_size_flags(engine::SIZE_SHRINK_END);
    upgrades = things->add_new<UIUpgradeToProcessList>();
    consumables = things->add_new<UIConsumableToProcessList>();

    wave_cleared_label = hud_text(add_new<WaveClearedLabel>(), WAVE_CLEARED_FONT);
    wave_cleared_label->set_anchors_and_offsets_preset(engine::LayoutPreset::VCENTER_WIDE);
    wave_cleared_label->set_align(engine::HAlign::CENTER);
    // Has to follow hud_text, which sets the same override to panel_look::TEXT.
    wave_cleared_label->add_theme_color_override("font_color", panel_look::ACCENT);
}

}  // namespace game
