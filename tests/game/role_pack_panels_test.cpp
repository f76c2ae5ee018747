// The role packs' panels answered at the desktop store: a bought page gone for good, the
// countdowns at their edges (informing only), and the parts deal closing once paid.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/assets/ui_res/role_pack/page_role_pack.h"
#include "game/assets/ui_res/role_pack/panel_role_john_pack.h"
#include "game/assets/ui_res/role_pack/panel_role_pack.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/role_packs.h"
#include "game/singletons/ui.h"
#include "support/launch_fixture.h"

namespace {

using game::PanelRolePack;
using game::PurchaseGrants;
constexpr int64_t HOUR = 3600;

// The panels run in a launched game, and the store's own panel is answered by its buttons. Signals
// are emitted directly, and the frames stepped after them let panels open and close before the
// tests look.
class RolePackPanels : public test_support::LaunchTest {
protected:
    void SetUp() override {
        launch();
        step(2);
    }
    game::UI& ui() { return get<game::UI>(); }
    game::PanelStore* store_panel() {
        return ui().get_ui_as<game::PanelStore>(game::PanelStore::NAME, game::UI::UI_LAYER::MIDDLE);
    }
    // The first step gives the store panel time to open after a purchase button was pressed, and
    // the three after the answer let the result reach the pack's panel. The assertion inside ends
    // this helper alone, not the test that called it.
    void answer_store(bool pay) {
        step();
        ASSERT_NE(store_panel(), nullptr);
        (pay ? store_panel()->buy_button() : store_panel()->cancel_button())->pressed.emit();
        step(3);
    }
    // May return null if the panel did not open as this type, so callers assert on it before use.
    PanelRolePack* open_packs() {
        auto* panel = ui().open_as<PanelRolePack>(PanelRolePack::NAME, {}, PanelRolePack::SUB_DIR);
        step(2);
        return panel;
    }
};

TEST_F(RolePackPanels, ABoughtPackClosesThePanelAndItsPageNeverShowsAgain) {
    get<game::RolePacks>().set_role_pack_start();
    PanelRolePack* panel = open_packs();
    ASSERT_NE(panel, nullptr);
    for (int pack = 1; pack <= 3; ++pack) EXPECT_TRUE(panel->page(pack)->is_visible());
    panel->page(2)->purchase_button()->pressed.emit();
    // A cancelled purchase leaves the same panel open and the character locked, so the next press
    // can try again.
    answer_store(false);
    EXPECT_EQ(ui().get_ui(PanelRolePack::NAME), panel);
    EXPECT_EQ(get<game::Characters>().get_character_current_quality(10003), 0);
    panel->page(2)->purchase_button()->pressed.emit();
    answer_store(true);
    EXPECT_EQ(ui().get_ui(PanelRolePack::NAME), nullptr);
    EXPECT_EQ(get<game::Characters>().get_character_current_quality(10003), 1);
    // The purchase closed the panel, so the old pointer must not be used again and a new one is
    // fetched.
    panel = open_packs();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->page(1)->is_visible());
    EXPECT_FALSE(panel->page(2)->is_visible());
    EXPECT_TRUE(panel->page(3)->is_visible());
}

TEST_F(RolePackPanels, ARobotAlreadyOwnedShowsAsThePartsItIsGrantedAs) {
    get<game::RolePacks>().set_role_pack_start();
    // Makes 10005 owned before the panel opens, which turns the first cell of page 1 into 40
    // pieces. Page 2's character is still locked and keeps its x1.
    get<game::Characters>().character_evoluation_direct(10005);
    PanelRolePack* panel = open_packs();
    ASSERT_NE(panel, nullptr);
    auto cell = [](game::PageRolePack* page, size_t i) {
        return dynamic_cast<game::RewardItem*>(page->items_row()->get_children()[i]);
    };
    ASSERT_NE(cell(panel->page(1), 0), nullptr);
    EXPECT_EQ(cell(panel->page(1), 0)->label()->get_text(), "x40");
    EXPECT_EQ(cell(panel->page(2), 0)->label()->get_text(), "x1");
    const int64_t pieces = get<game::Characters>().get_character_store(10005)->pieces;
    panel->page(1)->purchase_button()->pressed.emit();
    answer_store(true);
    // The purchase must pay the same 40 that the cell promised.
    EXPECT_EQ(get<game::Characters>().get_character_store(10005)->pieces, pieces + 40);
}

TEST_F(RolePackPanels, TheCountdownsOnlyInform) {
    const int64_t now = get<game::App>().get_unix_timestamp();
    // The start is set 47.5 hours back. Page 1 then shows 30 minutes, as its countdown runs 48
    // hours, and page 3 shows 72.5 hours, as its runs 120. Page 2 shows no countdown here.
    get<game::OtherData>().get_RolePackInfo().set_stat_event(game::RolePacks::ROLE_PACK_TIMESTAMP,
                                                             now - (47 * HOUR + HOUR / 2), true);
    PanelRolePack* panel = open_packs();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->page(1)->countdown_label()->is_visible());
    EXPECT_EQ(panel->page(1)->countdown_label()->get_text(), "30:00");
    EXPECT_FALSE(panel->page(2)->countdown_label()->is_visible());
    EXPECT_EQ(panel->page(3)->countdown_label()->get_text(), "72:30:00");
    eng().clock().advance(HOUR / 2);
    // Refreshed by hand, because no frame is stepped after the clock moves. Exactly at zero the
    // label is already hidden.
    panel->page(1)->refresh_countdown();
    EXPECT_FALSE(panel->page(1)->countdown_label()->is_visible());
    // Run out, pack 1 still sells.
    panel->page(1)->purchase_button()->pressed.emit();
    answer_store(true);
    EXPECT_EQ(get<game::OtherData>().get_RolePackInfo().get_stat_event(PurchaseGrants::ROLE_PACK_1),
              1);
}

TEST_F(RolePackPanels, ThePartsDealPaysItsPiecesAndCloses) {
    get<game::RolePacks>().set_role_pack_4_start();
    auto* deal = ui().open_as<game::PanelRoleJohnPack>(game::PanelRoleJohnPack::NAME);
    step(2);
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->page()->countdown_label()->get_text(), "2:00:00");
    const int64_t pieces =
        get<game::Characters>().get_character_store(PurchaseGrants::ROLE_PACK_4_CHARACTER)->pieces;
    deal->page()->purchase_button()->pressed.emit();
    answer_store(true);
    EXPECT_EQ(ui().get_ui(game::PanelRoleJohnPack::NAME), nullptr);
    EXPECT_EQ(
        get<game::Characters>().get_character_store(PurchaseGrants::ROLE_PACK_4_CHARACTER)->pieces,
        pieces + 80);
    // The two hours have not passed, so it is the purchase that ended the offer.
    EXPECT_FALSE(get<game::RolePacks>().is_role_pack_4_active());
}

}  // namespace
