#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/UINew/panel_shop.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/items/shop_offer.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/shop/shop_item.h"
#include "game/ui/menus/shop/shop_items_container.h"
#include "support/run_scene_fixture.h"

namespace test_support {

// A run at its shop between waves: the shop scene loaded for the run's current wave, with
// ways to put chosen offers on sale and to pass tutorial steps.
class ShopTest : public RunSceneTest {
protected:
    using Tutorial = game::TutorialManager;

    // Loads the shop; its opening runs in the step.
    game::PanelShop* open_shop() {
        EXPECT_EQ(tree().change_scene(game::PanelShop::PATH), engine::Error::OK);
        step();
        return shop();
    }
    game::PanelShop* shop() { return dynamic_cast<game::PanelShop*>(tree().current_scene()); }
    game::ShopItem* card(size_t index) { return shop()->shop_items_container()->cards().at(index); }
    // Puts exactly these offers on sale, as a fill of the row does.
    void put_on_sale(const std::vector<game::ShopOffer>& offers) {
        shop()->_shop_items = offers;
        shop()->shop_items_container()->set_shop_items(offers, shop()->_ad_collect_count);
    }
    void pass_steps(std::initializer_list<int64_t> steps) {
        for (int64_t s : steps) get<game::ProgressData>().save_tutorial(s);
    }
    // Every shop step but the lock, which switches the auto-combine on.
    void pass_shop_steps_but_lock() {
        pass_steps({Tutorial::SHOP_BUY, Tutorial::SHOP_COMBINE1, Tutorial::SHOP_COMBINE2,
                    Tutorial::SHOP_COMBINE3});
    }
    std::shared_ptr<game::WeaponData> weapon(const std::string& id) {
        return game::ItemService::get_element(get<game::ItemService>().weapons, id);
    }
    int count_held(const std::string& id) {
        int n = 0;
        for (const auto& w : run().weapons) n += w->my_id == id ? 1 : 0;
        return n;
    }
    std::string toast() {
        auto* tip = get<game::UI>().get_ui_as<game::PanelTipMessage>(game::UI::TIP_MESSAGE);
        return tip ? tip->label()->get_text() : std::string();
    }
};

}  // namespace test_support
