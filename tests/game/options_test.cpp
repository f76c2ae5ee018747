// The options panel: each control writes its setting, those that show at once apply it, the
// settings reach the save file however the panel closes, and all of them come back after a
// restart.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/ui/check_button.h"
#include "engine/ui/label.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/sliders.h"
#include "game/ui/menus/ingame/menu_options.h"
#include "game/ui/menus/ingame/option_lists.h"
#include "game/ui/menus/ingame/simple_menu_options.h"
#include "game/ui/menus/title_screen/title_screen.h"
#include "game/zones/background_data.h"
#include "support/launch_fixture.h"

namespace {

using game::SimpleMenuOptions;

// Each test starts from a launched game with a headless display of 1080 by 1920 and the panel
// still closed. A test opens it with open(), drives the controls, then compares two views of the
// result: settings() and volume() read the live dictionary, while saved() reads the text on the
// disk. Keeping them apart shows whether a change was only held in memory or really written.
class Options : public test_support::LaunchTest {
protected:
    void SetUp() override {
        // The size is set before launch(), so the game already starts up with it.
        eng().display().set_headless_size({1080, 1920});
        launch();
        step();
    }

    // The step after opening gives the panel a frame before a test touches it. Callers check the
    // result for null first.
    SimpleMenuOptions* open() {
        auto* panel = get<game::UI>().open_as<SimpleMenuOptions>(SimpleMenuOptions::NAME);
        step();
        return panel;
    }
    // The singleton is asked for at each call and nothing is cached, so the same helper works
    // before and after relaunch(). It gives a reference, which lets a test change a setting behind
    // the panel's back.
    engine::Dictionary& settings() { return get<game::ProgressData>().settings; }
    // Volumes are linear levels in a dictionary nested under "volume"; 0.4 is stored as 0.4, not
    // as decibels.
    double volume(const char* key) { return settings().get("volume").get(key).to_real(); }
    // The save file as it stands on the disk, on one line per record.
    std::string saved() { return read_file("user/save.json"); }
};

// The link is tried in both directions: the switch has to move the slider and the slider has to
// move the switch, with the stored level and the audio bus following.
TEST_F(Options, TheSoundAndMusicSwitchesSilenceTheirBusOrSetItBackToThreeQuarters) {
    SimpleMenuOptions* options = open();
    ASSERT_NE(options, nullptr);
    struct Case {
        const char* key;
        const char* bus;
        engine::CheckButton* button;
        game::SliderOption* slider;
    };
    // The setting keys are lower case and the bus names capitalised, so each row carries both.
    for (const Case& c :
         {Case{"sound", "Sound", options->sound_button(), options->sound_volume()},
          Case{"music", "Music", options->music_button(), options->music_volume()}}) {
        SCOPED_TRACE(c.key);
        // 0.3 is neither silence nor the switched-on level, so the later checks can tell a fixed
        // level from a remembered one.
        c.slider->slider()->set_value(0.3);
        EXPECT_TRUE(c.button->is_pressed());
        c.button->set_pressed(false);
        EXPECT_EQ(volume(c.key), 0.0);
        // Silence is read as a linear level because zero has no finite value in decibels.
        EXPECT_EQ(eng().audio().get_bus_volume_linear(c.bus), 0.0);
        EXPECT_EQ(c.slider->slider()->get_value(), 0.0);
        c.button->set_pressed(true);
        EXPECT_DOUBLE_EQ(volume(c.key), SimpleMenuOptions::SWITCHED_ON_VOLUME);  // not 0.3
        // 20 * log10(0.75) is about -2.5 dB; the tolerance only covers rounding in the conversion.
        EXPECT_NEAR(eng().audio().get_bus_volume_db(c.bus), 20 * std::log10(0.75), 1e-9);
        // A slider pulled down to nothing is a switched-off sound.
        c.slider->slider()->set_value(0);
        EXPECT_FALSE(c.button->is_pressed());
    }
    // The master level is tried through its slider alone: 0.4 is about -7.96 dB.
    options->master_volume()->slider()->set_value(0.4);
    EXPECT_NEAR(eng().audio().get_bus_volume_db("Master"), 20 * std::log10(0.4), 1e-9);
}

// The settings are changed before the panel opens, so its controls must take their state from them
// and not from defaults.
TEST_F(Options, TheSwitchesOpenAsTheSavedSettingsStand) {
    // The nested dictionary is taken out, edited and stored back whole, so the test does not
    // depend on whether as_dict() shares its contents.
    engine::Dictionary levels = settings().get("volume").as_dict();
    levels.set("music", 0.0);
    // A low level that is not zero must show as switched on. If setting up the switch counted as a
    // press, 0.1 would be overwritten by the switched-on level, which the last check would notice.
    levels.set("sound", 0.1);
    settings().set("volume", std::move(levels));
    settings().set("screenshake", false);
    settings().set("vibrate", true);
    SimpleMenuOptions* options = open();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->music_button()->is_pressed());
    EXPECT_TRUE(options->sound_button()->is_pressed());
    EXPECT_FALSE(options->flag_button("screenshake")->is_pressed());
    EXPECT_TRUE(options->vibration()->is_pressed());
    // Showing the settings wrote nothing.
    EXPECT_EQ(volume("music"), 0.0);
    EXPECT_DOUBLE_EQ(volume("sound"), 0.1);
}

// Every value is entered through its control, the panel is closed with Back, and after the
// relaunch the values are looked for in the settings, in the running engine and in a newly opened
// panel.
TEST_F(Options, EveryOptionSurvivesARestart) {
    SimpleMenuOptions* options = open();
    ASSERT_NE(options, nullptr);
    // Item 0 of the background list is the random choice, so item 1 exists only if at least one
    // background is loaded.
    ASSERT_GE(get<game::RunData>().backgrounds.size(), 1u);
    options->master_volume()->slider()->set_value(0.4);
    options->music_volume()->slider()->set_value(0.2);
    options->sound_button()->set_pressed(false);
    // The same table presses the buttons here and checks the settings after the restart, so the
    // two cannot drift apart.
    const std::pair<const char*, bool> flags[] = {
        {"screenshake", false},    {"vibrate", false},        {"manual_aim", true},
        {"visual_effects", false}, {"damage_display", false}, {"explosions", false},
        {"alt_gold_sounds", true},
    };
    for (const auto& [key, on] : flags) {
        ASSERT_NE(options->flag_button(key), nullptr) << key;
        options->flag_button(key)->set_pressed(on);
    }
    options->fullscreen_button()->set_pressed(!settings().get("fullscreen").to_bool());
    // The value is read back after the press, so the later check compares what was stored before
    // the restart with what is stored after it.
    const bool fullscreen = settings().get("fullscreen").to_bool();
    options->enemy_slider("health")->slider()->set_value(1.5);
    options->enemy_slider("damage")->slider()->set_value(0.5);
    options->enemy_slider("speed")->slider()->set_value(2.0);
    // The lists are driven by emitting their signal with an item index, counted from 0.
    options->score_button()->item_selected.emit(1);
    options->language_button()->item_selected.emit(3);
    options->background_button()->item_selected.emit(1);
    options->run_switches()->character_highlighting()->set_pressed(true);
    options->back_button()->pressed.emit();
    step();

    // The pointer in options belongs to the panel of the first launch; it must not be used again
    // until open() gives a new one.
    relaunch();
    step();
    EXPECT_DOUBLE_EQ(volume("master"), 0.4);
    EXPECT_DOUBLE_EQ(volume("music"), 0.2);
    EXPECT_EQ(volume("sound"), 0.0);
    // The buses are checked while no panel is open, so it is the launch itself that has to apply
    // the stored levels. 0.2 is about -13.98 dB.
    EXPECT_NEAR(eng().audio().get_bus_volume_db("Music"), 20 * std::log10(0.2), 1e-9);
    EXPECT_EQ(eng().audio().get_bus_volume_linear("Sound"), 0.0);
    for (const auto& [key, on] : flags) EXPECT_EQ(settings().get(key).to_bool(), on) << key;
    EXPECT_EQ(settings().get("fullscreen").to_bool(), fullscreen);
    // The three enemy sliders share one nested setting; checking all three shows that writing one
    // did not drop the others.
    const engine::Variant scaling = settings().get("enemy_scaling");
    EXPECT_DOUBLE_EQ(scaling.get("health").to_real(), 1.5);
    EXPECT_DOUBLE_EQ(scaling.get("damage").to_real(), 0.5);
    EXPECT_DOUBLE_EQ(scaling.get("speed").to_real(), 2.0);
    EXPECT_EQ(settings().get("endless_score_storing").to_int(), 1);
    // The language is stored as a locale name and not as the index 3, unlike the score and
    // background choices, which are stored as their index.
    EXPECT_EQ(settings().get("language").to_string(), "zh_TW");
    EXPECT_EQ(eng().translation().locale(), "zh_TW");
    EXPECT_EQ(settings().get("background").to_int(), 1);
    EXPECT_TRUE(settings().get("character_highlighting").to_bool());

    // And the panel opens on them.
    options = open();
    ASSERT_NE(options, nullptr);
    // The stored locale has to be turned back into its place in the list.
    EXPECT_EQ(options->language_button()->get_selected(), 3);
    EXPECT_EQ(options->score_button()->get_selected(), 1);
    EXPECT_EQ(options->background_button()->get_selected(), 1);
    EXPECT_FALSE(options->sound_button()->is_pressed());
    EXPECT_DOUBLE_EQ(options->enemy_slider("health")->slider()->get_value(), 1.5);
}

TEST_F(Options, ChangesReachTheSaveFileHoweverThePanelCloses) {
    struct Road {
        const char* what;
        std::function<void(SimpleMenuOptions&)> close;
    };
    // Only the first entry uses the panel it is handed; the other two go through the UI singleton,
    // so the panel has to save without its Back button being pressed.
    const Road roads[] = {
        {"Back", [](SimpleMenuOptions& o) { o.back_button()->pressed.emit(); }},
        {"closed by name",
         [this](SimpleMenuOptions&) { get<game::UI>().close(SimpleMenuOptions::NAME); }},
        {"every panel closed", [this](SimpleMenuOptions&) { get<game::UI>().close_all(); }},
    };
    // The value flips each round: false, true, false. Text left in the file by the round before
    // therefore cannot satisfy the next one.
    bool vibrate = true;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        SimpleMenuOptions* options = open();
        ASSERT_NE(options, nullptr);
        vibrate = !vibrate;
        options->vibration()->set_pressed(vibrate);
        road.close(*options);
        step();
        EXPECT_EQ(get<game::UI>().get_ui(SimpleMenuOptions::NAME), nullptr);
        // The search expects the compact form with no space after the colon, such as
        // "vibrate":false.
        EXPECT_NE(saved().find(std::string("\"vibrate\":") + (vibrate ? "true" : "false")),
                  std::string::npos);
    }
}

TEST_F(Options, ALanguageChoiceStoresItsLocaleAndRedrawsTheShownScreen) {
    ASSERT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
    // The scene change gets two steps before the current scene is read; the cast then proves that
    // the title screen is up.
    step(2);
    auto* title = dynamic_cast<game::TitleScreen*>(tree().current_scene());
    ASSERT_NE(title, nullptr);
    // The test supplies both translations itself, so the expected texts do not depend on the
    // game's own tables.
    eng().translation().add("zh_TW", "OPTIONS_TITLE", "選項設定");
    eng().translation().add("zh_TW", "HOME_OPTIONS", "設定");
    SimpleMenuOptions* options = open();
    ASSERT_NE(options, nullptr);
    auto* panel_title = dynamic_cast<engine::Label*>(options->find_child("Title"));
    ASSERT_NE(panel_title, nullptr);
    // The widths are noted before the change because a label must also be measured again; new text
    // in the old width would be cut or misplaced.
    const double english_width = panel_title->get_combined_minimum_size().x;
    // A label of the screen under the panel.
    auto* home_label = title->add_new<engine::Label>("Probe", "HOME_OPTIONS");
    step();
    const double home_width = home_label->get_combined_minimum_size().x;

    // The items count from 0 in the languages' order: the 4th is traditional Chinese.
    options->language_button()->item_selected.emit(3);
    EXPECT_EQ(settings().get("language").to_string(), "zh_TW");
    EXPECT_EQ(eng().translation().locale(), "zh_TW");
    // The setting and the locale change at once, while the labels are read only after a step.
    step();
    EXPECT_EQ(panel_title->get_displayed_text(), "選項設定");
    EXPECT_NE(panel_title->get_combined_minimum_size().x, english_width);
    EXPECT_EQ(home_label->get_displayed_text(), "設定");
    EXPECT_NE(home_label->get_combined_minimum_size().x, home_width);

    // Beyond the list nothing changes.
    options->language_button()->item_selected.emit(11);
    // The eleven languages have the indices 0 to 10, so 11 is the first one past the end.
    EXPECT_EQ(settings().get("language").to_string(), "zh_TW");
    EXPECT_EQ(eng().translation().locale(), "zh_TW");
}

TEST_F(Options, TheListsFillInTheSettingsOrder) {
    SimpleMenuOptions* options = open();
    ASSERT_NE(options, nullptr);
    const game::LanguageButton& languages = *options->language_button();
    ASSERT_EQ(languages.get_item_count(), 11);
    EXPECT_EQ(languages.get_item(0).text, "LANGUAGE_EN");
    EXPECT_EQ(languages.get_item(3).text, "LANGUAGE_ZH_TW");
    EXPECT_EQ(languages.get_item(10).text, "LANGUAGE_DE");
    const auto& backgrounds = get<game::RunData>().backgrounds;
    const game::BackgroundButton& grounds = *options->background_button();
    // The random entry comes first and shifts the rest by one: item n shows backgrounds[n - 1].
    ASSERT_EQ(grounds.get_item_count(), static_cast<int>(backgrounds.size()) + 1);
    EXPECT_EQ(grounds.get_item(0).text, "RANDOM");
    EXPECT_EQ(grounds.get_item(1).text, backgrounds[0]->name);
    EXPECT_EQ(options->score_button()->get_item(0).text, "HIGHEST_WAVE");
    EXPECT_EQ(options->score_button()->get_item(1).text, "HIGHEST_DIFFICULTY");

    // The random choice has no picture, so the icon must be gone here and come back with the next
    // choice.
    options->background_button()->item_selected.emit(0);
    EXPECT_EQ(settings().get("background").to_int(), 0);
    EXPECT_EQ(options->background_button()->get_icon(), nullptr);
    options->background_button()->item_selected.emit(1);
    EXPECT_EQ(settings().get("background").to_int(), 1);
    EXPECT_NE(options->background_button()->get_icon(), nullptr);
}

}  // namespace
