// The growth fund's panel: claims at the level edges with the free and the bought tracks, the
// tips of claims that cannot be made in their order, a track bought inside the panel, the red
// point, and claims that are still claimed after a restart.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/assets/ui_res/ui_fund/fund_row.h"
#include "game/assets/ui_res/ui_fund/panel_fund.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/red_point/red_point_info.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/ui.h"
#include "support/launch_fixture.h"

namespace {

using game::FundRow;
using game::PanelFund;

class GrowthFund : public test_support::LaunchTest {
protected:
    void SetUp() override {
        launch();
        step(2);
    }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    game::UI& ui() { return get<game::UI>(); }
    PanelFund* open_fund() {
        if (auto* open = ui().get_ui(PanelFund::NAME)) ui().close(*open);
        step();
        auto* fund = ui().open_as<PanelFund>(PanelFund::NAME);
        step(2);
        return fund;
    }
    // Presses a cell and reads the toast it left ("" when none), clearing it.
    std::string press(PanelFund& fund, size_t line, int column) {
        if (auto* tip = ui().get_ui(game::PanelTipMessage::NAME)) ui().close2(*tip);
        step();
        fund.rows()[line]->cell(column)->pressed.emit();
        step();
        auto* tip = ui().get_ui_as<game::PanelTipMessage>(game::PanelTipMessage::NAME);
        return tip ? tip->label()->get_text() : std::string();
    }
    int64_t fund_dot() {
        const auto* node = get<game::RedPointManager>().get_red_point_node(
            game::RedPointManager::MAIN_FUND_BUTTON);
        return node ? node->point_num : -1;
    }
    void pay_store() {
        step();
        auto* store =
            ui().get_ui_as<game::PanelStore>(game::PanelStore::NAME, game::UI::UI_LAYER::MIDDLE);
        ASSERT_NE(store, nullptr);
        store->buy_button()->pressed.emit();
        step(3);
    }
};

TEST_F(GrowthFund, BelowEveryRowEachClaimAnswersWhyNotInOrder) {
    player().level = 1;
    PanelFund* fund = open_fund();
    ASSERT_NE(fund, nullptr);
    ASSERT_GE(fund->rows().size(), 3u);
    EXPECT_TRUE(fund->rows()[0]->is_line_shown());
    EXPECT_FALSE(fund->rows()[1]->is_line_shown());
    EXPECT_EQ(press(*fund, 0, 1), "Reach this level to claim it");
    EXPECT_EQ(press(*fund, 0, 2), "Buy this track of the fund first");
    EXPECT_EQ(press(*fund, 0, 3), "Buy this track of the fund first");
    EXPECT_EQ(fund->track_button(1)->get_text(), "$9.99\nBuy");
}

TEST_F(GrowthFund, TheFreeTrackOpensAtItsLevelAndPaysOnce) {
    // Rows 1 and 2 open at levels 3 and 4; row 3 at 5.
    player().level = 4;
    get<game::App>().check_exists_can_fund();
    EXPECT_EQ(fund_dot(), 1);
    PanelFund* fund = open_fund();
    ASSERT_NE(fund, nullptr);
    EXPECT_TRUE(fund->rows()[2]->is_line_shown());
    const int64_t talent = player().talent;
    EXPECT_EQ(press(*fund, 1, 1), "");
    // Granted and saved at the claim, before the tip is closed.
    EXPECT_EQ(player().talent, talent + 1);
    EXPECT_TRUE(fund->rows()[1]->is_gained(1));
    EXPECT_EQ(press(*fund, 1, 1), "Already claimed");
    EXPECT_EQ(player().talent, talent + 1);
    EXPECT_EQ(press(*fund, 2, 1), "Reach this level to claim it");
    EXPECT_EQ(fund_dot(), 1);
    EXPECT_EQ(press(*fund, 0, 1), "");
    EXPECT_EQ(fund_dot(), 0);

    relaunch();
    step(2);
    EXPECT_EQ(player().talent, talent + 1);
    fund = open_fund();
    ASSERT_NE(fund, nullptr);
    EXPECT_TRUE(fund->rows()[0]->is_gained(1));
    EXPECT_TRUE(fund->rows()[1]->is_gained(1));
    EXPECT_FALSE(fund->rows()[2]->is_gained(1));
}

TEST_F(GrowthFund, ATrackBoughtInThePanelUnlocksItsCellsAtOnce) {
    player().level = 3;
    PanelFund* fund = open_fund();
    ASSERT_NE(fund, nullptr);
    press(*fund, 0, 1);  // the free reward, so that only the bought track can light the dot
    EXPECT_EQ(fund_dot(), 0);
    fund->track_button(1)->pressed.emit();
    pay_store();
    EXPECT_TRUE(fund->is_track_bought(1));
    EXPECT_EQ(fund->track_button(1)->get_text(), PanelFund::PURCHASED);
    EXPECT_FALSE(fund->rows()[0]->is_locked(2));
    EXPECT_TRUE(fund->rows()[0]->is_locked(3));
    EXPECT_EQ(fund_dot(), 1);
    // Bought: its header sells nothing more.
    fund->track_button(1)->pressed.emit();
    step();
    EXPECT_EQ(ui().get_ui(game::PanelStore::NAME, game::UI::UI_LAYER::MIDDLE), nullptr);
    const int64_t diamonds = player().diamond;
    EXPECT_EQ(press(*fund, 0, 2), "");
    EXPECT_EQ(player().diamond, diamonds + 100);
    EXPECT_EQ(press(*fund, 1, 2), "Reach this level to claim it");
    EXPECT_EQ(fund_dot(), 0);
}

}  // namespace
