/*
 * Shows the saved settings as sliders, switches and lists, and writes each change back into
 * ProgressData. The constructor only builds the controls; `_ready` then fills them from the
 * settings and connects the handlers, in that order. Handlers change the settings in memory and
 * some also apply them at once, while the save happens when the panel leaves the tree. Plain
 * switches and enemy sliders come from tables and are kept with their setting keys in `flags_` and
 * `enemy_sliders_`, which the filling and connecting code walks.
 */
#include "game/ui/menus/ingame/simple_menu_options.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/check_button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/sliders.h"
#include "game/ui/menus/ingame/menu_options.h"
#include "game/ui/menus/ingame/option_lists.h"

namespace game {

namespace {

constexpr double BOARD_WIDTH = 900;
// The room of the settings' list; it scrolls when the sections are taller.
constexpr double LIST_HEIGHT = 1180;
// Keys inside the "volume" dictionary of the settings. `set_volume` also compares against them to
// find the switch that belongs to a slider.
constexpr const char* MASTER = "master";
constexpr const char* MUSIC = "music";
constexpr const char* SOUND = "sound";

// One plain switch. `setting` ends up as a view in `flags_` and in the toggle handler, so it has
// to point at text that outlives the panel, as a literal does.
struct FlagRow {
    const char* name;
    const char* text_key;
    std::string_view setting;
};

// The plain switches of the play and display sections, node name, text and setting.
constexpr FlagRow PLAY_FLAGS[] = {
    {"ScreenShakeButton", "OPTION_SCREEN_SHAKE", "screenshake"},
    {"vibrateButton", "OPTION_VIBRATION", "vibrate"},
    {"ManualAimButton", "OPTION_MANUAL_AIM", "manual_aim"},
};
// A row added here needs no other code: `add_flag` registers the switch, `init` shows its value
// and `connect_controls` binds it.
constexpr FlagRow DISPLAY_FLAGS[] = {
    {"VisualEffectsButton", "OPTION_VISUAL_EFFECTS", "visual_effects"},
    {"DamageDisplayButton", "OPTION_DAMAGE_DISPLAY", "damage_display"},
    {"ExplosionsButton", "OPTION_EXPLOSIONS", "explosions"},
    {"GoldSoundsButton", "OPTION_GOLD_SOUNDS", "alt_gold_sounds"},
};
// One enemy slider; `key` is an entry of the "enemy_scaling" dictionary, not a setting of its own.
struct SliderRow {
    const char* name;
    const char* text_key;
    std::string_view key;
};
// `_ready` looks these sliders up again by key to align their titles, so a changed key has to
// change there too.
constexpr SliderRow ENEMY_SLIDERS[] = {
    {"EnemyHealthSlider", "OPTION_ENEMY_HEALTH", "health"},
    {"EnemyDamageSlider", "OPTION_ENEMY_DAMAGE", "damage"},
    {"EnemySpeedSlider", "OPTION_ENEMY_SPEED", "speed"},
};

engine::CheckButton* check(engine::Node* parent, const char* name, const char* text_key) {
    auto* button = parent->add_new<engine::CheckButton>(name, text_key);
    button->add_theme_font_size_override("font_size", text_size::BODY);
    return button;
}

// A list with its title before it, on one row.
template <class List>
List* titled_list(engine::VBoxContainer* column, const char* title_key) {
    // The row's name is derived from the title key, "OPTION_SCORE" giving "OPTION_SCORE_Row",
    // which keeps the rows apart within a section.
    auto* row = column->add_new<engine::HBoxContainer>(std::string(title_key) + "_Row");
    row->add_theme_constant_override("separation", 24);
    auto* title = row->add_new<engine::Label>("Label", title_key);
    title->add_theme_font_size_override("font_size", text_size::BODY);
    title->add_theme_color_override("font_color", panel_look::TEXT);
    auto* list = row->add_child(std::make_unique<List>());
    list->add_theme_font_size_override("font_size", text_size::BODY);
    list->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    return list;
}

// `fallback` is returned when the volume has no entry under `key`; an entry of 0 is returned as 0.
double volume_of(const ProgressData& progress, const char* key, double fallback) {
    return progress.settings.get("volume").get(key, fallback).to_real();
}

}  // namespace

// Defined here because turning an engine::Button pointer into its base needs the full type, which
// the header only declares.
engine::BaseButton* SimpleMenuOptions::close_control() const { return back_; }

SimpleMenuOptions::SimpleMenuOptions() : engine::Control(NAME) {
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* column = add_centred_board(*this, {.width = BOARD_WIDTH}).column;
    auto* title = add_board_label(column, "Title", text_size::TITLE_LARGE, panel_look::ACCENT);
    // The text set next is a translation key, so the label has to translate it.
    title->set_auto_translate(true);
    title->set_text("OPTIONS_TITLE");
    scroll_ = column->add_new<engine::ScrollContainer>("Scroll");
    scroll_->set_horizontal_scroll_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    // Only the height is fixed; a width of 0 leaves the width to the board's column.
    scroll_->set_custom_minimum_size({0, LIST_HEIGHT});
    sections_ = scroll_->add_new<engine::VBoxContainer>("Sections");
    sections_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    sections_->add_theme_constant_override("separation", 28);

    engine::VBoxContainer* sound = section("SoundSection", "OPTIONS_SECTION_SOUND");
    auto* switches = sound->add_new<engine::HBoxContainer>("Switches");
    switches->add_theme_constant_override("separation", 48);
    music_button_ = check(switches, "MusicButton", "OPTION_MUSIC");
    sound_button_ = check(switches, "SoundButton", "OPTION_SOUND");
    master_ =
        sound->add_child(std::make_unique<SliderOption>("MasterSlider", "OPTION_MASTER_VOLUME"));
    music_ = sound->add_child(std::make_unique<SliderOption>("MusicSlider", "OPTION_MUSIC_VOLUME"));
    sound_ = sound->add_child(std::make_unique<SliderOption>("SoundSlider", "OPTION_SOUND_VOLUME"));

    engine::VBoxContainer* play = section("PlaySection", "OPTIONS_SECTION_PLAY");
    for (const FlagRow& row : PLAY_FLAGS) add_flag(play, row.name, row.text_key, row.setting);
    // The range and step are set before `show_settings` puts a value in. From 0.25 to 2.0 in steps
    // of 0.05 there are 35 steps, so 36 positions, and the normal share 1.0 is one of them (15
    // steps up).
    for (const SliderRow& row : ENEMY_SLIDERS) {
        auto* slider = play->add_child(std::make_unique<SliderOption>(row.name, row.text_key));
        slider->slider()->set_min(ENEMY_SCALING_MIN);
        slider->slider()->set_max(ENEMY_SCALING_MAX);
        slider->slider()->set_step(0.05);
        enemy_sliders_.emplace_back(row.key, slider);
    }
    score_ = titled_list<ScoreStoringButton>(play, "OPTION_SCORE");

    engine::VBoxContainer* display = section("DisplaySection", "OPTIONS_SECTION_DISPLAY");
    language_ = titled_list<LanguageButton>(display, "OPTION_LANGUAGE");
    background_ = titled_list<BackgroundButton>(display, "OPTION_BACKGROUND");
    fullscreen_ = check(display, "FullScreenButton", "OPTION_FULLSCREEN");
    for (const FlagRow& row : DISPLAY_FLAGS) add_flag(display, row.name, row.text_key, row.setting);
    // This page stays out of `flags_`, so `init` and `connect_controls` pass it by. Over the pause
    // menu, PauseMenu::relay_run_switches listens to its signals.
    run_switches_ = display->add_child(std::make_unique<MenuOptions>());

    // Added to the board's column and not to `sections_`, so Back stays in place while the list
    // scrolls.
    back_ = column->add_child(std::make_unique<MyMenuButton>("BackButton", "MENU_BACK"));
    back_->add_theme_font_size_override("font_size", text_size::ACTION);
    back_->set_custom_minimum_size({0, 104});
}

engine::VBoxContainer* SimpleMenuOptions::section(const char* name, const char* title_key) {
    auto* box = sections_->add_new<engine::VBoxContainer>(name);
    box->add_theme_constant_override("separation", 16);
    auto* title = box->add_new<engine::Label>("Title", title_key);
    title->add_theme_font_size_override("font_size", text_size::TITLE);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    return box;
}

// Being listed in `flags_` is what binds the switch. It has to be added before `connect_controls`
// runs, or it would show its setting but never store a change.
engine::CheckButton* SimpleMenuOptions::add_flag(engine::VBoxContainer* column, const char* name,
                                                 const char* text_key, std::string_view setting) {
    auto* button = check(column, name, text_key);
    flags_.emplace_back(setting, button);
    return button;
}

engine::CheckButton* SimpleMenuOptions::flag_button(std::string_view setting) const {
    for (const auto& [key, button] : flags_) {
        if (key == setting) return button;
    }
    return nullptr;
}

// Compares the text of the keys, not their addresses; an unknown key gives null.
SliderOption* SimpleMenuOptions::enemy_slider(std::string_view key) const {
    for (const auto& [name, slider] : enemy_sliders_) {
        if (name == key) return slider;
    }
    return nullptr;
}

void SimpleMenuOptions::_ready() {
    SliderOption::align_titles({master_, music_, sound_});
    SliderOption::align_titles(
        {enemy_slider("health"), enemy_slider("damage"), enemy_slider("speed")});
    show_settings();
    connect_controls();
    if (auto* tweens = service<TweenManager>(*this)) {
        // The board is shrunk only once a TweenManager is there to grow it again; without one it
        // simply appears at full size.
        if (auto* board = dynamic_cast<engine::Control*>(find_child("Board"))) {
            board->set_scale({0, 0});
            tweens->do_panel_show(board);
        }
    }
}

// Can run again after the handlers are connected, hence the silent setters: a switch going on with
// a signal would reach `set_sound_on` or `set_music_on` and replace a stored volume of 0.3 with
// 0.75. Without ProgressData the controls keep what they show.
void SimpleMenuOptions::init() {
    const auto* progress = service<ProgressData>(*this);
    if (!progress) return;
    sound_button_->set_pressed_no_signal(volume_of(*progress, SOUND, 0) > 0);
    music_button_->set_pressed_no_signal(volume_of(*progress, MUSIC, 0) > 0);
    // A setting missing from the dictionary shows as on.
    for (const auto& [setting, button] : flags_)
        button->set_pressed_no_signal(progress->settings.get(setting, true).to_bool());
}

// Every control shows its setting before its handler is connected, so nothing is written.
void SimpleMenuOptions::show_settings() {
    init();
    const auto* progress = service<ProgressData>(*this);
    if (!progress) return;
    const engine::Dictionary& settings = progress->settings;
    master_->set_value(volume_of(*progress, MASTER, 0.5));
    music_->set_value(volume_of(*progress, MUSIC, 0.5));
    sound_->set_value(volume_of(*progress, SOUND, 0.75));
    fullscreen_->set_pressed_no_signal(settings.get("fullscreen").to_bool());
    // An enemy share that was never stored shows as 1.0, the normal strength.
    const engine::Variant scaling = settings.get("enemy_scaling");
    for (const auto& [key, slider] : enemy_sliders_)
        slider->set_value(scaling.get(key, 1.0).to_real());
    score_->select(static_cast<int>(settings.get("endless_score_storing").to_int()));
    const std::string locale = settings.get("language").to_string();
    // The list's index is the table's index, so the saved locale is searched for in the table. A
    // locale that isn't there selects nothing and leaves the list as it was.
    for (size_t i = 0; i < ProgressData::LANGUAGES.size(); ++i) {
        if (ProgressData::LANGUAGES[i].second == locale) language_->select(static_cast<int>(i));
    }
    const int background = static_cast<int>(settings.get("background").to_int());
    background_->select(background);
    // Selecting here doesn't go through `set_background`, which isn't connected yet, so the
    // picture has to be set separately.
    background_->show_icon_of(background);
}

void SimpleMenuOptions::connect_controls() {
    master_->value_changed.connect(this, [this](double v) { set_volume(MASTER, v); });
    music_->value_changed.connect(this, [this](double v) { set_volume(MUSIC, v); });
    sound_->value_changed.connect(this, [this](double v) { set_volume(SOUND, v); });
    music_button_->toggled.connect(this, &SimpleMenuOptions::set_music_on);
    sound_button_->toggled.connect(this, &SimpleMenuOptions::set_sound_on);
    for (const auto& [setting, button] : flags_) {
        // The capture takes its own copy of the view, so the handler doesn't depend on the loop
        // variable or on the storage of `flags_`.
        button->toggled.connect(this, [this, key = setting](bool on) { set_flag(key, on); });
    }
    fullscreen_->toggled.connect(this, &SimpleMenuOptions::set_fullscreen);
    for (const auto& [key, slider] : enemy_sliders_) {
        slider->value_changed.connect(
            this, [this, scaling = key](double v) { set_enemy_scaling(scaling, v); });
    }
    score_->item_selected.connect(this, &SimpleMenuOptions::set_score_storing);
    language_->item_selected.connect(this, &SimpleMenuOptions::set_language);
    background_->item_selected.connect(this, &SimpleMenuOptions::set_background);
    back_->pressed.connect(this, [this] {
        if (auto* ui = service<UI>(*this)) ui->close(*this);
    });
}

void SimpleMenuOptions::_exit_tree() {
    // Whatever closes the panel (Back, a new screen, the pause menu's end), nothing set is lost.
    if (auto* progress = service<ProgressData>(*this)) progress->save();
}

// The volumes share one settings entry, so the dictionary is taken out, changed under one key and
// stored back, which keeps the other volumes.
void SimpleMenuOptions::set_volume(std::string_view key, double value) {
    auto& progress = required_service<ProgressData>(*this);
    engine::Dictionary volume = progress.settings.get("volume").as_dict();
    volume.set(key, value);
    progress.settings.set("volume", std::move(volume));
    progress.apply_settings();
    // The switches follow the sliders: a volume at zero is a switched-off one.
    if (key == SOUND) sound_button_->set_pressed_no_signal(value > 0);
    // Silent for a reason: dragging Music from 0 to 0.3 turns its switch on, and a signal would
    // call `set_music_on(true)` and make the slider jump to 0.75.
    if (key == MUSIC) music_button_->set_pressed_no_signal(value > 0);
}

// The level before switching off isn't remembered: a volume of 0.4 switched off and on again comes
// back as 0.75.
void SimpleMenuOptions::set_sound_on(bool on) {
    // Through the slider, which stores the volume and applies it.
    sound_->set_value(on ? SWITCHED_ON_VOLUME : 0.0);
}

// Works as `set_sound_on` does: the slider's change signal leads to `set_volume`, which does the
// storing.
void SimpleMenuOptions::set_music_on(bool on) { music_->set_value(on ? SWITCHED_ON_VOLUME : 0.0); }

// Stores the value and applies nothing; code that uses the flag has to read it from the settings.
void SimpleMenuOptions::set_flag(std::string_view setting, bool on) {
    required_service<ProgressData>(*this).settings.set(setting, on);
}

void SimpleMenuOptions::set_fullscreen(bool on) {
    required_service<ProgressData>(*this).settings.set("fullscreen", on);
    engine_of(*this).display().set_fullscreen(on);
}

// Replaces one share and keeps the others, as `set_volume` does for volumes. No enemy is touched
// here, only the setting.
void SimpleMenuOptions::set_enemy_scaling(std::string_view key, double value) {
    auto& progress = required_service<ProgressData>(*this);
    engine::Dictionary scaling = progress.settings.get("enemy_scaling").as_dict();
    scaling.set(key, value);
    progress.settings.set("enemy_scaling", std::move(scaling));
}

// The index is used to read the table, so the check comes first: with N languages, N and -1 both
// return before anything is stored or the locale changes.
void SimpleMenuOptions::set_language(int index) {
    if (index < 0 || static_cast<size_t>(index) >= ProgressData::LANGUAGES.size()) return;
    const std::string_view locale = ProgressData::LANGUAGES[static_cast<size_t>(index)].second;
    required_service<ProgressData>(*this).settings.set("language", std::string(locale));
    engine_of(*this).translation().set_locale(locale);
}

// Stores the list index as it is, 0 standing for "RANDOM". With RunData present, its background is
// reset too, after the new setting is in place.
void SimpleMenuOptions::set_background(int index) {
    required_service<ProgressData>(*this).settings.set("background", index);
    background_->show_icon_of(index);
    if (auto* run = service<RunData>(*this)) run->reset_background();
}

// The list order gives the meaning: 0 keeps the highest wave, 1 the highest difficulty.
void SimpleMenuOptions::set_score_storing(int index) {
    required_service<ProgressData>(*this).settings.set("endless_score_storing", index);
}

}  // namespace game
