// Every panel that UI opens by name, opened as its openers open it (its registered layer and
// sample message): a player closes each by its close control, wherever that sits and on
// whichever layer the panel stands, and finds the home page free again; the pilot answers each,
// on the title screen and over a run. A panel registered later is checked the same way.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/input/input_event.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/UINew/select/panel_select_weapon.h"
#include "game/assets/ui_res/add_power.h"
#include "game/assets/ui_res/panel_scenes.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/autoplay/choices.h"
#include "game/autoplay/finger.h"
#include "game/autoplay/pilot.h"
#include "game/singletons/app.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/power.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/ui_panel.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "game/ui/menus/title_screen/home_page.h"
#include "game/ui/menus/title_screen/title_screen.h"
#include "game/ui/zone_ui/ui_zone.h"
#include "support/launch_fixture.h"
#include "support/run_scene_fixture.h"

namespace {

using game::RegisteredPanel;
using game::UI;

// The panels with no way out of their own: the fade cover plays out and closes itself, the
// toast never stands in the way, and a guide with nowhere to lead closes as it opens.
bool passes_by_itself(const engine::Handle<engine::Node>& panel) {
    return !panel || dynamic_cast<const game::FadeCover*>(panel.get()) ||
           dynamic_cast<const game::PanelTipMessage*>(panel.get());
}

// Taps what `answer` names whenever a player could tap it, a touch and its lift, until
// `closed` holds or `seconds` of game time pass; whether it closed.
bool tap_until(engine::Engine& eng, const std::function<engine::BaseButton*()>& answer,
               const std::function<bool()>& closed, double seconds = 30) {
    game::Finger finger(eng);
    const int frames = static_cast<int>(seconds * 60);
    for (int frame = 0; frame < frames && !closed(); ++frame) {
        finger.lift();
        if (frame % game::Pilot::TAP_GAP_FRAMES == 0) {
            if (engine::BaseButton* button = answer()) finger.tap(*button);
        }
        eng.step_fixed();
    }
    finger.lift();
    eng.step_fixed();
    return closed();
}

// The title screen's home page of a player past the tutorial runs, with nothing over it.
class EveryPanel : public test_support::LaunchTest {
protected:
    void SetUp() override {
        eng().display().set_headless_size({1080, 1920});
        launch();
        get<game::ProgressData>().save_tutorial(game::TutorialManager::SHOP_BUY);
        ASSERT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
        // The greetings and the unlock popups have come and are sent away.
        step(180);
        clear_screen();
        title_ = dynamic_cast<game::TitleScreen*>(tree().current_scene());
        ASSERT_NE(title_, nullptr);
    }

    UI& ui() { return get<UI>(); }
    game::HomePage* home() { return title_->menus; }

    void clear_screen() {
        ui().free_queue();
        for (const UI::UI_LAYER which : {UI::UI_LAYER::NORMAL, UI::UI_LAYER::MIDDLE}) {
            for (engine::Node* panel : ui().layer(which)->get_children()) ui().close2(*panel);
        }
        step(2);
    }
    // The panel as it stands a second after it opened; null when it could not be opened.
    std::optional<engine::Handle<engine::Node>> open(const RegisteredPanel& entry) {
        engine::Node* panel = ui().open(entry.name, entry.sample_msg(*root()), entry.sub_dir,
                                        UI::SCENE_SUFFIX, entry.layer);
        if (!panel) return std::nullopt;
        engine::Handle<engine::Node> held(panel);
        step(60);
        return held;
    }
    std::function<bool()> closed(const RegisteredPanel& entry) {
        return [this, entry] { return ui().get_ui(entry.name, entry.layer) == nullptr; };
    }

    game::TitleScreen* title_ = nullptr;
};

TEST_F(EveryPanel, ClosesByItsCloseControlAndLeavesTheHomePageFree) {
    game::Finger finger(eng());
    for (const RegisteredPanel& entry : game::registered_panels()) {
        SCOPED_TRACE(entry.name);
        const auto opened = open(entry);
        ASSERT_TRUE(opened.has_value());
        if (passes_by_itself(*opened)) {
            clear_screen();
            continue;
        }
        auto* closable = dynamic_cast<game::ClosablePanel*>(opened->get());
        ASSERT_NE(closable, nullptr) << "a panel that names no close control";
        const engine::Handle<engine::Node>& held = *opened;
        const auto control = [held]() -> engine::BaseButton* {
            auto* open_panel = dynamic_cast<game::ClosablePanel*>(held.get());
            return open_panel ? open_panel->close_control() : nullptr;
        };
        EXPECT_TRUE(tap_until(eng(), control, closed(entry)));
        step(30);
        EXPECT_EQ(finger.why_not(*home()->start_button), "");
        clear_screen();
    }
}

TEST_F(EveryPanel, PilotAnswersEachOnTheTitleScreen) {
    for (const RegisteredPanel& entry : game::registered_panels()) {
        SCOPED_TRACE(entry.name);
        const auto opened = open(entry);
        ASSERT_TRUE(opened.has_value());
        if (!passes_by_itself(*opened)) {
            EXPECT_TRUE(tap_until(
                eng(), [this] { return game::panel_answer(ui()); }, closed(entry)));
        }
        clear_screen();
    }
}

TEST_F(EveryPanel, ThePowerPanelClosesByItsXOrATapBesideItsBoardButNotOnIt) {
    struct Case {
        const char* name;
        std::function<engine::Vector2(const game::AddPowerPanel&)> at;
        bool closes;
    };
    const Case cases[] = {
        {"its X", [](const auto& p) { return game::Finger::middle_of(*p.close_control()); }, true},
        {"beside the board",
         [](const auto&) {
             return engine::Vector2{60, 240};
         },
         true},
        {"on the board's text",
         [](const auto& p) { return p.power_label()->get_screen_rect().center(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* power = ui().open_as<game::AddPowerPanel>(game::AddPowerPanel::NAME);
        ASSERT_NE(power, nullptr);
        step(60);
        const engine::Vector2 at = c.at(*power);
        eng().input().push<engine::TouchEvent>(0, true, at);
        step();
        eng().input().push<engine::TouchEvent>(0, false, at);
        step(2);
        EXPECT_EQ(ui().get_ui(game::AddPowerPanel::NAME) == nullptr, c.closes);
        clear_screen();
    }
}

TEST_F(EveryPanel, TheZonesPageOpenedFromHomeClosesByBackAndStartIsReachedAgain) {
    game::Finger finger(eng());
    ASSERT_TRUE(finger.tap(*home()->zone_shadow));
    step();
    finger.lift();
    step(60);
    auto* zones = ui().get_ui_as<game::UiZone>("ui_zone", UI::UI_LAYER::MIDDLE);
    ASSERT_NE(zones, nullptr);
    EXPECT_NE(finger.why_not(*home()->start_button), "");
    ASSERT_TRUE(finger.tap(*zones->back_button()));
    step();
    finger.lift();
    step(2);
    EXPECT_EQ(ui().get_ui("ui_zone", UI::UI_LAYER::MIDDLE), nullptr);
    EXPECT_EQ(finger.why_not(*home()->start_button), "");
}

// Over a run's first wave, loaded afresh for each panel so that the wave never ends meanwhile.
class EveryPanelInARun : public test_support::RunSceneTest {
protected:
    EveryPanelInARun() {
        eng().display().set_headless_size({1080, 1920});
        get<game::DebugService>().invulnerable = true;
    }
};

TEST_F(EveryPanelInARun, PilotAnswersEachOverTheWave) {
    UI& ui = get<UI>();
    for (const RegisteredPanel& entry : game::registered_panels()) {
        SCOPED_TRACE(entry.name);
        ASSERT_NE(load(), nullptr);
        engine::Node* panel = ui.open(entry.name, entry.sample_msg(*root()), entry.sub_dir,
                                      UI::SCENE_SUFFIX, entry.layer);
        ASSERT_NE(panel, nullptr);
        const engine::Handle<engine::Node> held(panel);
        step(30);
        if (!passes_by_itself(held)) {
            const auto closed = [&ui, entry] {
                return ui.get_ui(entry.name, entry.layer) == nullptr;
            };
            EXPECT_TRUE(tap_until(
                eng(), [&ui] { return game::panel_answer(ui); }, closed));
        }
        ui.free_queue();
        for (const UI::UI_LAYER which : {UI::UI_LAYER::NORMAL, UI::UI_LAYER::MIDDLE}) {
            for (engine::Node* open : ui.layer(which)->get_children()) ui.close2(*open);
        }
    }
}

// Short of power, the pilot buys some for crystals when they pay for it, else waits on the home
// page until it has come back, and then starts the run.
TEST_F(EveryPanel, PilotShortOfPowerBuysItOrWaitsForItAndThenStarts) {
    for (const bool crystals : {true, false}) {
        SCOPED_TRACE(crystals ? "crystals pay" : "no crystals");
        auto& players = get<game::PlayerData>();
        players.get_power_info().power = 0;
        players.get_power_info().power_recover_timestamp = get<game::App>().get_timestamp();
        players.getPlayer().diamond = crystals ? 1000 : 0;
        EXPECT_EQ(game::crystals_pay_for_power(*title_), crystals);
        const int64_t clock_before = eng().clock().now();
        auto* pilot = root()->add_new<game::Pilot>();
        const auto started = [this] {
            engine::Node* scene = tree().current_scene();
            return scene && scene->get_scene_file_path() == game::PanelSelectWeapon::PATH;
        };
        for (int frame = 0; frame < 60 * 60 && !started(); ++frame) step();
        EXPECT_TRUE(started());
        if (crystals) {
            EXPECT_LT(players.getPlayer().diamond, 1000);
        } else {
            EXPECT_GE(eng().clock().now() - clock_before, game::Power::POWER_RECOVERY_DURATION);
        }
        pilot->queue_free();
        ASSERT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
        step(180);
        clear_screen();
        title_ = dynamic_cast<game::TitleScreen*>(tree().current_scene());
        ASSERT_NE(title_, nullptr);
    }
}

}  // namespace
