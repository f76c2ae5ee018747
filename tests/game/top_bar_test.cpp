// The title screen's currency bar as a player reads it on a 1080-wide phone: the power beside
// its battery, with or without the countdown under it, and the level the level-up popup names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/player_level_up.h"
#include "game/singletons/app.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/power.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "game/ui/top_bar/level_widget.h"
#include "game/ui/top_bar/power_widget.h"
#include "game/ui/top_bar/top_currency.h"
#include "support/game_fixture.h"

namespace {

class TopBar : public test_support::GameTest {
protected:
    TopBar() { eng().display().set_headless_size({1080, 1920}); }

    game::TopCurrency* open_bar() {
        auto* layer = root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1));
        auto* bar = layer->add_child(std::make_unique<game::TopCurrency>());
        bar->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_WIDE);
        step(2);
        return bar;
    }
};

TEST_F(TopBar, ThePowerSitsBesideItsBatteryInsideTheBarWithOrWithoutTheCountdown) {
    for (int64_t power : {30, 12}) {
        SCOPED_TRACE(power);
        get<game::PlayerData>().get_power_info().power = power;
        game::TopCurrency* bar = open_bar();
        game::PowerWidget* widget = bar->power_widget;
        EXPECT_EQ(widget->count_down_label()->is_visible(),
                  power < get<game::Power>().get_max_power());
        // Alone or over its countdown, the text faces the battery's middle.
        engine::Rect2 texts = widget->label()->get_global_rect();
        if (widget->count_down_label()->is_visible())
            texts = texts.merge(widget->count_down_label()->get_global_rect());
        const engine::Rect2 battery = widget->texture_button()->get_global_rect();
        EXPECT_NEAR(texts.center().y, battery.center().y, 3);
        EXPECT_TRUE(bar->get_global_rect().encloses(texts));
        bar->get_parent()->queue_free();
        step();
    }
}

TEST_F(TopBar, APopupOpenedWithoutALevelGainedNamesTheLevelTheBarShows) {
    // A fresh player is at level 0; the popup never names a level the player has not reached.
    for (int64_t level : {0, 4}) {
        SCOPED_TRACE(level);
        get<game::PlayerData>().getPlayer().level = level;
        game::TopCurrency* bar = open_bar();
        auto& ui = get<game::UI>();
        ui.open(game::PlayerLevelUpPanel::NAME);
        step();
        auto* popup = ui.get_ui_as<game::PlayerLevelUpPanel>(game::PlayerLevelUpPanel::NAME);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(bar->playerinfo_label->level_label()->get_text(), std::to_string(level));
        EXPECT_EQ(popup->shown_level(), level);
        EXPECT_NE(popup->level_label()->get_text().find(std::to_string(level)), std::string::npos)
            << popup->level_label()->get_text();
        ui.close(*popup);
        bar->get_parent()->queue_free();
        step();
    }
}

}  // namespace
