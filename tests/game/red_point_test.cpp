// The red-point tree: counts of the leaves summed one level up, the watchers told of each
// change, keys that are not in the tree, and the dots and shaking widgets that watch a key.
#include "game/singletons/red_point/red_point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/red_point/red_point_info.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/red_point/red_point_notify.h"
#include "support/game_fixture.h"

namespace {

using game::RedPointManager;

// Writes down every count it is told.
class CountWatcher : public engine::Node, public game::RedPointWatcher {
public:
    CountWatcher() : engine::Node("CountWatcher") {}
    // Repeated equal counts are kept as well, so a test can tell a watcher told twice from one
    // told once.
    void on_num_modify_action(const game::RedPointInfo& info) override {
        told.push_back(info.point_num);
    }
    std::vector<int64_t> told;
};

class RedPoints : public test_support::GameTest {
protected:
    RedPointManager& red_points() { return get<RedPointManager>(); }
    // Registering tells the watcher the current count at once. That first entry is cleared, so the
    // list holds only the changes made by the test. The root owns the node, and the pointer is
    // good until the node is removed.
    CountWatcher* watch(std::string_view key) {
        auto* watcher = root()->add_child(std::make_unique<CountWatcher>());
        red_points().register_red_point(key, watcher);
        watcher->told.clear();
        return watcher;
    }
    // Gives -1 for a key outside the tree, so a missing node is not mistaken for a count of 0.
    int64_t count(std::string_view key) {
        const game::RedPointInfo* node = red_points().get_red_point_node(key);
        return node ? node->point_num : -1;
    }
};

TEST_F(RedPoints, EveryKeyTheGameUsesIsInTheTree) {
    for (std::string_view key :
         {RedPointManager::MAIN_CHALLENGE_BUTTON, RedPointManager::MAIN_CHALLENGE_TOP,
          RedPointManager::MAIN_CHALLENGE_DAILY, RedPointManager::MAIN_CHALLENGE_COMMON,
          RedPointManager::MAIN_FIRST_CHARGE_BUTTON, RedPointManager::MAIN_BUTTON_SIGN_DAY,
          RedPointManager::MAIN_BUTTON_PARTROL, RedPointManager::MAIN_CHARACTER_BUTTON,
          RedPointManager::MAIN_TALENT_BUTTON, RedPointManager::MAIN_SHOP_BUTTON,
          RedPointManager::MAIN_FUND_BUTTON, RedPointManager::MAIN_SEVEN_DAY_BUTTON,
          RedPointManager::MAIN_ZONE_REWARD, RedPointManager::MAIN_DAILY_PIECE}) {
        EXPECT_NE(red_points().get_red_point_node(key), nullptr) << key;
    }
}

TEST_F(RedPoints, AParentShowsTheSumOfItsChildrenToldOncePerChange) {
    CountWatcher* parent = watch(RedPointManager::MAIN_CHALLENGE_BUTTON);
    CountWatcher* daily = watch(RedPointManager::MAIN_CHALLENGE_DAILY);
    red_points().set_red_point_num(RedPointManager::MAIN_CHALLENGE_DAILY, 2);
    red_points().set_red_point_num(RedPointManager::MAIN_CHALLENGE_TOP, 1);
    EXPECT_EQ(count(RedPointManager::MAIN_CHALLENGE_BUTTON), 3);
    // The parent hears 2 after the daily leaf is set and 3 once the top leaf adds its 1, which is
    // one call for each change of the sum.
    EXPECT_EQ(parent->told, (std::vector<int64_t>{2, 3}));
    // The same count again: the leaf's watchers hear it, the parent's sum has not changed.
    red_points().set_red_point_num(RedPointManager::MAIN_CHALLENGE_DAILY, 2);
    EXPECT_EQ(daily->told, (std::vector<int64_t>{2, 2}));
    EXPECT_EQ(parent->told, (std::vector<int64_t>{2, 3}));
    // A parent keeps no count of its own.
    red_points().set_red_point_num(RedPointManager::MAIN_CHALLENGE_BUTTON, 9);
    EXPECT_EQ(count(RedPointManager::MAIN_CHALLENGE_BUTTON), 3);
    // The refused count leaves a line in the log, so a caller that sets a parent by mistake can be
    // found.
    EXPECT_TRUE(eng().log().captured("last root"));
}

TEST_F(RedPoints, ChangesAndTriggersNeverGoBelowZero) {
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas that capture nothing, which is why each
        // change spells the key out. The text has to name the same node as the constant below.
        void (*change)(RedPointManager&);
        int64_t after;
    };
    const std::string_view key = RedPointManager::MAIN_SHOP_BUTTON;
    const Case cases[] = {
        {"down past zero", [](RedPointManager& r) { r.modify_red_point_num("main,shop", -5); }, 0},
        {"up", [](RedPointManager& r) { r.modify_red_point_num("main,shop", 4); }, 7},
        {"shown", [](RedPointManager& r) { r.trigger(true, "main,shop"); }, 1},
        {"hidden", [](RedPointManager& r) { r.trigger(false, "main,shop"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from 3. Taking 5 away would give -2 and is held at 0, adding 4
        // gives 7, and a trigger ignores the old count and sets 1 or 0.
        red_points().set_red_point_num(key, 3);
        c.change(red_points());
        EXPECT_EQ(count(key), c.after);
    }
}

TEST_F(RedPoints, AKeyIsFoundOnlyAlongItsWholePath) {
    // Four ways to miss: an unknown part in the middle, a level left out, the root left out, and
    // no key at all. A leaf's own name is not enough to find it.
    EXPECT_EQ(red_points().get_red_point_node("main,nothing,daily"), nullptr);
    EXPECT_EQ(red_points().get_red_point_node("main,daily"), nullptr);
    EXPECT_EQ(red_points().get_red_point_node("challenge,daily"), nullptr);
    EXPECT_EQ(red_points().get_red_point_node(""), nullptr);
    // Nothing happens on a key that is not there.
    auto* watcher = root()->add_child(std::make_unique<CountWatcher>());
    // A registration that succeeded would tell the watcher at once, so the empty list below also
    // proves that it was not attached.
    red_points().register_red_point("main,nothing,daily", watcher);
    red_points().set_red_point_num("main,nothing,daily", 4);
    red_points().modify_red_point_num("main,daily", 4);
    EXPECT_TRUE(watcher->told.empty());
    // The short key ends in the name of a real leaf, and that leaf must not have received the 4.
    EXPECT_EQ(count(RedPointManager::MAIN_CHALLENGE_DAILY), 0);
}

TEST_F(RedPoints, AWatcherIsListedOnceButToldAtEachRegistration) {
    auto* watcher = root()->add_child(std::make_unique<CountWatcher>());
    // Set before anyone registers, so that each registration has a count other than 0 to report.
    red_points().set_red_point_num(RedPointManager::MAIN_FUND_BUTTON, 3);
    red_points().register_red_point(RedPointManager::MAIN_FUND_BUTTON, watcher);
    red_points().register_red_point(RedPointManager::MAIN_FUND_BUTTON, watcher);
    EXPECT_EQ(watcher->told, (std::vector<int64_t>{3, 3}));
    EXPECT_EQ(red_points().get_red_point_node(RedPointManager::MAIN_FUND_BUTTON)->watcher_count(),
              1u);
    red_points().set_red_point_num(RedPointManager::MAIN_FUND_BUTTON, 1);
    // Two entries from the registrations and one from this change. A watcher listed twice would
    // have made it four.
    EXPECT_EQ(watcher->told.size(), 3u);
    red_points().remove_red_point(RedPointManager::MAIN_FUND_BUTTON, watcher);
    red_points().set_red_point_num(RedPointManager::MAIN_FUND_BUTTON, 2);
    EXPECT_EQ(watcher->told.size(), 3u);
    // A watcher freed without leaving is passed over.
    CountWatcher* gone = watch(RedPointManager::MAIN_FUND_BUTTON);
    // The pointer must not be used after this line. The node still lists the watcher until the
    // next change, which drops it and leaves a count of 0.
    root()->remove_child(gone);
    red_points().set_red_point_num(RedPointManager::MAIN_FUND_BUTTON, 5);
    EXPECT_EQ(red_points().get_red_point_node(RedPointManager::MAIN_FUND_BUTTON)->watcher_count(),
              0u);
}

TEST_F(RedPoints, ADotShowsWhileItsCountIsAboveZero) {
    auto dot_owner = std::make_unique<game::RedPoint>();
    game::RedPoint* dot = dot_owner.get();
    // The key and the number setting go in before the dot joins the tree, because it starts
    // watching as it enters.
    dot->red_key = std::string(RedPointManager::MAIN_TALENT_BUTTON);
    dot->show_num = true;
    // The count is already 2 when the dot arrives, so it has to show from its registration and not
    // only from a later change.
    red_points().set_red_point_num(RedPointManager::MAIN_TALENT_BUTTON, 2);
    root()->add_child(std::move(dot_owner));
    EXPECT_TRUE(dot->is_visible());
    EXPECT_TRUE(dot->count_label()->is_visible());
    EXPECT_EQ(dot->count_label()->get_text(), "2");
    red_points().set_red_point_num(RedPointManager::MAIN_TALENT_BUTTON, 0);
    EXPECT_FALSE(dot->is_visible());
    // The label is still updated when the dot hides, so it holds no old number when the dot shows
    // again.
    EXPECT_EQ(dot->count_label()->get_text(), "0");
    dot->visible_redpoint_texture(false);
    EXPECT_FALSE(dot->dot_image()->is_visible());
    // Leaving the tree, it stops watching.
    root()->remove_child(dot);
    EXPECT_EQ(red_points().get_red_point_node(RedPointManager::MAIN_TALENT_BUTTON)->watcher_count(),
              0u);
}

TEST_F(RedPoints, ABoundScreenLeavesOneDotPerKeyHoweverOftenItComesBack) {
    const std::string_view key = RedPointManager::MAIN_CHARACTER_BUTTON;
    // Fetched once and used through all visits: binding and unbinding change the node's watchers,
    // not the node itself.
    game::RedPointInfo* node = red_points().get_red_point_node(key);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        auto* button = root()->add_child(std::make_unique<engine::Control>("CharacterTab"));
        red_points().bind_detail(button, key);
        auto* dot = button->find_child_as<game::RedPoint>(game::RedPoint::NAME);
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(node->watcher_count(), 1u);
        red_points().set_red_point_num(key, 1);
        EXPECT_TRUE(dot->is_visible());
        // Unbound while the button still exists. Without this step a later visit could find the
        // dot of an earlier one still listed.
        red_points().unbind_info(key, button);
        EXPECT_EQ(node->watcher_count(), 0u);
        root()->remove_child(button);
    }
    // A control with a dot of its own keeps that dot.
    auto* tab = root()->add_child(std::make_unique<engine::Control>("ShopTab"));
    // This dot is added without a key, so being listed under the shop's key afterwards can only
    // come from the binding.
    auto* own = tab->add_child(std::make_unique<game::RedPoint>());
    red_points().bind_detail(tab, RedPointManager::MAIN_SHOP_BUTTON);
    // One child means that the binding found the dot already there and added no second one.
    EXPECT_EQ(tab->get_child_count(), 1u);
    EXPECT_TRUE(
        red_points().get_red_point_node(RedPointManager::MAIN_SHOP_BUTTON)->has_watcher(own));
}

TEST_F(RedPoints, TheShakingWidgetWigglesOnlyWhileItsCountIsAboveZero) {
    auto* button = root()->add_child(std::make_unique<engine::Control>("Button"));
    auto notify_owner = std::make_unique<game::RedPointNotify>();
    game::RedPointNotify* notify = notify_owner.get();
    // The path is taken from the widget itself, so this names its parent, the button, as the
    // control to shake.
    notify->path = "..";
    notify->key = std::string(RedPointManager::MAIN_SEVEN_DAY_BUTTON);
    button->add_child(std::move(notify_owner));
    EXPECT_FALSE(notify->is_shaking());
    red_points().set_red_point_num(RedPointManager::MAIN_SEVEN_DAY_BUTTON, 1);
    EXPECT_TRUE(notify->is_shaking());
    // The rotation builds up over time, so a few steps pass before it is compared with zero.
    step(3);
    EXPECT_NE(button->get_rotation(), 0.0);
    red_points().set_red_point_num(RedPointManager::MAIN_SEVEN_DAY_BUTTON, 0);
    EXPECT_FALSE(notify->is_shaking());
    // No step lies between the change and this check. The button must be set upright at once, or
    // it would stay tilted where the shaking stopped.
    EXPECT_EQ(button->get_rotation(), 0.0);
}

}  // namespace
