// The pilot at the shop: one buy a visit, and an offer the shop refuses is passed over for the
// next one rather than tapped for ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/base_button.h"
#include "game/autoplay/choices.h"
#include "game/autoplay/finger.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/price_buttons.h"
#include "support/shop_fixture.h"

namespace {

class PilotShop : public test_support::ShopTest {
protected:
    // Taps what the pilot chooses, as the pilot does, until it chooses Go or `most` taps pass;
    // the buttons chosen, in order.
    std::vector<const engine::BaseButton*> play_visit(int most) {
        game::Finger finger(eng());
        game::ChoiceMemory memory;
        std::vector<const engine::BaseButton*> tapped;
        for (int i = 0; i < most; ++i) {
            engine::BaseButton* button = game::scene_choice(*shop(), memory);
            if (!button) break;
            tapped.push_back(button);
            if (button == shop()->go_button()) break;
            EXPECT_EQ(finger.why_not(*button), "");
            EXPECT_TRUE(finger.tap(*button));
            memory.last_tap = button;
            step();
            finger.lift();
            step(20);
        }
        return tapped;
    }
};

TEST_F(PilotShop, AnOfferTheShopRefusesIsPassedOverForTheNextAndThenGoes) {
    pass_shop_steps_but_lock();
    // Every slot taken and no combine within the tier cap: a weapon on sale is refused.
    run().effects.set("weapon_slot", 1);
    run().add_weapon(weapon("nailer_2"));
    run().effects.set("max_weapon_tier", 1);
    run().gold = 1000;
    open_shop();
    get<game::UI>().close_all();
    std::vector<game::ShopOffer> offers = {{weapon("nailer_2"), 1}};
    for (const char* id : {"part_a", "part_b"}) {
        auto part = test_support::make_item(id);
        part->value = 10;
        offers.push_back({part, 1});
    }
    put_on_sale(offers);
    step();

    const std::vector<const engine::BaseButton*> tapped = play_visit(6);
    const std::vector<const engine::BaseButton*> expected = {
        card(0)->buy_button(), card(1)->buy_button(), shop()->go_button()};
    EXPECT_EQ(tapped, expected);
    EXPECT_TRUE(card(0)->active);
    EXPECT_FALSE(card(1)->active);
    EXPECT_TRUE(card(2)->active);
    EXPECT_LT(run().gold, 1000);
}

}  // namespace
