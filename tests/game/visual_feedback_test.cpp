// The fight's feedback: the effects manager's caps and pool of hit sparks, the bursts and the
// settings that switch parts off, the floating texts' cap, forced texts and pickup texts, and
// the screen shaker's replacement rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene2d/camera2d.h"
#include "engine/ui/texture_rect.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/player.h"
#include "game/items/pickups/gold.h"
#include "game/particles/my_particles.h"
#include "game/particles/recycle_particles.h"
#include "game/singletons/data/progress_data.h"
#include "game/visual_effects/effects_manager.h"
#include "game/visual_effects/floating_text.h"
#include "game/visual_effects/floating_text_manager.h"
#include "game/visual_effects/hit_effect/hit_effect.h"
#include "game/visual_effects/screenshaker.h"
#include "support/enemy_fixture.h"

namespace {

using engine::Vector2;
using game::HitType;

// Puts both managers under the parent of the entities node, where the effects and texts they show
// can be found and counted by type. Hits are fed in by calling the handlers directly, so a test
// chooses the value, scale and crit itself. The managers' counters go up as something is shown and
// come down as steps let it run out, so a test must step long enough before it expects pools to be
// filled. A changed setting counts from the next hit on.
class VisualFeedbackTest : public test_support::EnemyTest {
protected:
    VisualFeedbackTest() {
        auto* scene = entities_->get_parent();
        effects_ = scene->add_child(std::make_unique<game::EffectsManager>());
        texts_ = scene->add_child(std::make_unique<game::FloatingTextManager>());
        texts_->player = engine::Handle<engine::Node2D>(player());
        unit_ = adopt(std::make_unique<game::Enemy>(), ARENA / 2 + Vector2{300, 0});
        // Keeps the enemy where it was placed while the tests run their steps.
        unit_->_can_move = false;
    }

    // Gives the same hit to both managers. The player's hits take this unit handler too, so the
    // managers have to tell the player apart themselves.
    void hit(game::Unit* unit, int64_t value, double scale = 1.0, bool crit = false) {
        effects_->_on_unit_took_damage(unit, value, {1, 0}, 5, crit, false, scale, HitType::NORMAL);
        texts_->_on_unit_took_damage(unit, value, {1, 0}, 5, crit, false, scale, HitType::NORMAL);
    }
    // Looks at direct children of the managers' parent, in child order, so back() is the one added
    // last. Nodes queued for deletion are left out, but idle sparks and texts stay in the tree and
    // are still counted; idle flashes are not.
    template <class T>
    std::vector<T*> shown() const {
        std::vector<T*> out;
        engine::Node* scene = effects_->get_parent();
        for (size_t i = 0; i < scene->get_child_count(); ++i) {
            auto* node = dynamic_cast<T*>(scene->get_child(i));
            if (node && !node->is_queued_for_deletion()) out.push_back(node);
        }
        return out;
    }
    void set_setting(const char* key, bool on) { get<game::ProgressData>().settings.set(key, on); }

    // Plain pointers that own nothing: add_child took over the managers' unique_ptrs.
    game::EffectsManager* effects_ = nullptr;
    game::FloatingTextManager* texts_ = nullptr;
    game::Enemy* unit_ = nullptr;
};

TEST_F(VisualFeedbackTest, NoEffectStartsWhileMoreThanTheCapLiveAndAnEndedOneMakesRoom) {
    const Vector2 at{500, 500};
    for (int i = 0; i < 100; ++i)
        effects_->rent_play(effects_->hit_pool(), effects_->hit_particles, at, {1, 0});
    // An effect is refused once the count is above the cap, not at it. With a cap of 75 the 76th
    // still starts, and the other 24 of the 100 requests are dropped.
    EXPECT_EQ(effects_->current_graphical_effects, game::EffectsManager::MAX_GRAPHICAL_EFFECTS + 1);
    EXPECT_EQ(shown<game::RecycleParticles>().size(), 76U);
    // A further hit shows nothing: no spark, no flash.
    hit(unit_, 10);
    EXPECT_EQ(effects_->current_graphical_effects, 76);
    EXPECT_TRUE(shown<game::HitEffect>().empty());

    // Once the sparks have run their course every emitter waits in the pool, and they make room.
    step(30);
    EXPECT_EQ(effects_->current_graphical_effects, 0);
    EXPECT_EQ(effects_->hit_pool().size(), 76U);
    hit(unit_, 10);
    EXPECT_EQ(effects_->current_graphical_effects, 2);  // sparks, and the flash at full scale
    EXPECT_EQ(shown<game::RecycleParticles>().size(), 76U) << "the spark came from the pool";
    EXPECT_EQ(shown<game::HitEffect>().size(), 1U);
}

TEST_F(VisualFeedbackTest, ThePoolLendsTheEmitterIdleTheLongestAndAnEffectScaleSizesIt) {
    auto& pool = effects_->hit_pool();
    std::vector<game::RecycleParticles*> made;
    // The four steps between starts make the emitters end at different times, which gives the pool
    // a known order. None ends before the loop is over, so each pass makes a new emitter and
    // back() finds it.
    for (int i = 0; i < 3; ++i) {
        // A burn tick's scale: a tenth of the sparks, at least one.
        effects_->rent_play(pool, effects_->hit_particles, {100, 100}, {1, 0}, true, 0.1);
        made.push_back(shown<game::RecycleParticles>().back());
        EXPECT_EQ(made.back()->amount, 1);
        step(4);
    }
    step(30);
    ASSERT_EQ(pool.size(), 3U);
    // Returned to the front in the order they ended: the first one made went idle first.
    effects_->rent_play(pool, effects_->hit_particles, {100, 100}, {1, 0});
    // The pool now runs made[2], made[1], made[0] from the front, and the loan is taken from the
    // back.
    EXPECT_EQ(pool.size(), 2U);
    EXPECT_TRUE(made[0]->is_emitting());
    // The amount has to be worked out from base_amount on each loan; otherwise the 1 left by the
    // scaled-down run would stay.
    EXPECT_EQ(made[0]->amount, made[0]->base_amount) << "a full-scale hit emits the full count";
    EXPECT_FALSE(made[1]->is_emitting());
}

TEST_F(VisualFeedbackTest, ADoneFlashLeavesTheTreeAndTheNextHitShowsItAgainFromItsStart) {
    hit(unit_, 10, 1.0);
    ASSERT_EQ(shown<game::HitEffect>().size(), 1U);
    // The pointer can be kept across the steps because a finished flash is taken out of the tree
    // and held as idle, not deleted.
    game::HitEffect* first = shown<game::HitEffect>()[0];
    step(30);
    EXPECT_TRUE(shown<game::HitEffect>().empty());
    EXPECT_EQ(effects_->idle_flashes(), 1U);
    EXPECT_EQ(effects_->current_graphical_effects, 0);

    hit(unit_, 10, 1.0);
    ASSERT_EQ(shown<game::HitEffect>().size(), 1U);
    game::HitEffect* again = shown<game::HitEffect>()[0];
    EXPECT_EQ(again, first);
    EXPECT_EQ(effects_->idle_flashes(), 0U);
    // The node is reused with the values its last run ended on, so time, scale and alpha must all
    // be set back.
    EXPECT_DOUBLE_EQ(again->elapsed(), 0.0);
    EXPECT_DOUBLE_EQ(again->get_scale().x, game::HitEffect::START_SCALE);
    EXPECT_DOUBLE_EQ(again->get_modulate().a, 1.0);
    // It runs its course again and is counted out once.
    step(30);
    // A second hit adds sparks and a flash, so the count goes from 0 to 2 and back. Counting the
    // reused flash out twice would leave -1.
    EXPECT_EQ(effects_->current_graphical_effects, 0);
    EXPECT_EQ(effects_->idle_flashes(), 1U);
}

TEST_F(VisualFeedbackTest, VisualEffectsOffStopsTheSparksButNotTheBursts) {
    set_setting("visual_effects", false);
    hit(unit_, 10);
    EXPECT_EQ(effects_->current_graphical_effects, 0);
    effects_->on_enemy_healed(unit_);
    effects_->on_enemy_stats_boost(unit_);
    effects_->on_enemy_speed_removed(unit_);
    game::Gold gold;
    effects_->on_gold_picked_up(&gold);
    // Three enemy bursts and one pickup burst.
    EXPECT_EQ(effects_->current_graphical_effects, 4);
    EXPECT_EQ(shown<game::MyParticles>().size(), 4U);
    // The wave's clean-up stops the pickup bursts only.
    effects_->clean_up_room();
    effects_->on_gold_picked_up(&gold);
    effects_->on_gold_coin_picked_up(&gold);
    effects_->on_enemy_healed(unit_);
    // The first four bursts are still running and the healing adds one; the two pickups add none.
    EXPECT_EQ(effects_->current_graphical_effects, 5);
    // A burst frees itself when it is done.
    step(60);
    EXPECT_EQ(effects_->current_graphical_effects, 0);
    EXPECT_TRUE(shown<game::MyParticles>().empty());
}

TEST_F(VisualFeedbackTest, TheSeventySeventhTextIsRefusedUnlessItIsThePlayersDamage) {
    for (int i = 0; i < 76; ++i) texts_->display("7", {200, 200});
    EXPECT_EQ(texts_->current_nb_of_texts, 76) << "the 76th is still shown";
    texts_->display("7", {200, 200});
    hit(unit_, 12);
    texts_->_on_player_healed(player(), 3);
    EXPECT_EQ(texts_->current_nb_of_texts, 76);
    // The player's damage gets past the cap, and so does a hit of 0, the dodge: 76 + 2 = 78.
    hit(player(), 4);
    hit(player(), 0);
    EXPECT_EQ(texts_->current_nb_of_texts, 78);

    // Each text floats, fades and goes back to the pool, which lends them again.
    step(90);
    EXPECT_EQ(texts_->current_nb_of_texts, 0);
    EXPECT_EQ(texts_->pool().size(), 78U);
    // Counts idle texts as well, so an unchanged number after the next display shows that a pooled
    // text was used.
    const size_t texts_made = shown<game::FloatingText>().size();
    texts_->display("7", {200, 200});
    EXPECT_EQ(shown<game::FloatingText>().size(), texts_made);
    EXPECT_EQ(texts_->pool().size(), 77U);
}

TEST_F(VisualFeedbackTest, DamageNumbersTellWhoWasHitAndHow) {
    struct Case {
        bool on_player;
        int64_t value;
        bool crit;
        std::string text;
        engine::Color color;
    };
    using M = game::FloatingTextManager;
    const std::vector<Case> cases = {
        {false, 12, false, "12", engine::colors::WHITE},
        {false, 12, true, "12", M::YELLOW},
        {true, 4, false, "-4", M::RED},
        {true, 0, false, "DODGED", engine::colors::WHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The two branches have different pointer types, so one is cast to the common base to make
        // the conditional compile.
        hit(c.on_player ? static_cast<game::Unit*>(player()) : unit_, c.value, 1.0, c.crit);
        // No step runs between the cases, so no text returns to the pool and the newest is the
        // last child.
        const game::FloatingText* text = shown<game::FloatingText>().back();
        EXPECT_EQ(text->get_text(), c.text);
        EXPECT_EQ(text->get_modulate(), c.color);
    }
}

TEST_F(VisualFeedbackTest, DamageDisplayOffHidesOnlyTheDamageNumbers) {
    set_setting("damage_display", false);
    hit(unit_, 12);
    hit(player(), 4);
    EXPECT_EQ(texts_->current_nb_of_texts, 0);
    texts_->_on_player_healed(player(), 3);
    texts_->on_enemy_state_changed(unit_);
    texts_->on_levelled_up();
    texts_->on_harvested(5);
    texts_->on_stat_added("stat_armor", 0);
    // One text for each of the five calls since the hits. A stat change of 0 is shown too, in red.
    EXPECT_EQ(texts_->current_nb_of_texts, 5);
    const game::FloatingText* stat = shown<game::FloatingText>().back();
    EXPECT_EQ(stat->get_text(), "0");
    EXPECT_EQ(stat->get_modulate(), game::FloatingTextManager::RED);
    ASSERT_NE(stat->icon(), nullptr);
    EXPECT_TRUE(stat->icon()->is_visible());
}

TEST_F(VisualFeedbackTest, ABoostedPickupShowsItsFactorUntilTheCleanUp) {
    game::Gold plain;
    game::Gold doubled;
    doubled.boosted = 2;
    game::GoldCoin coin;
    coin.boosted = 3;
    texts_->on_gold_picked_up(&plain);
    EXPECT_EQ(texts_->current_nb_of_texts, 0);
    texts_->on_gold_picked_up(&doubled);
    texts_->on_gold_coin_picked_up(&coin);
    ASSERT_EQ(texts_->current_nb_of_texts, 2);
    EXPECT_EQ(shown<game::FloatingText>().back()->get_text(), "X3");
    texts_->clean_up_room();
    texts_->on_gold_picked_up(&doubled);
    // The clean-up stops new pickup texts but leaves the two already shown.
    EXPECT_EQ(texts_->current_nb_of_texts, 2);
}

TEST_F(VisualFeedbackTest, AShakeGivesWayOnlyToALongerAndStrongerOne) {
    auto* camera = root()->add_child(std::make_unique<engine::Camera2D>("Camera"));
    auto* shaker = camera->add_child(std::make_unique<game::Screenshaker>());
    // Unlike hit(), this sends the player's damage to its own handler, as the shaker rates it
    // differently: 9 on the player gives 5, while an enemy's 30 gives no more than 3.
    auto shake = [&](game::Unit* unit, int64_t value) {
        if (unit == player()) {
            shaker->_on_player_took_damage(unit, value, {}, 0, false, false, 1, HitType::NORMAL);
        } else {
            shaker->_on_unit_took_damage(unit, value, {}, 0, false, false, 1, HitType::NORMAL);
        }
    };
    shake(unit_, 6);
    EXPECT_DOUBLE_EQ(shaker->intensity(), 2);
    // Two shakes of one frame: the first stays even when the second is stronger.
    shake(player(), 9);
    EXPECT_DOUBLE_EQ(shaker->intensity(), 2);
    // Uses up part of the first shake's time, so a fresh one can now outlast it.
    step();
    EXPECT_GT(shaker->duration(), 0);
    EXPECT_LT(shaker->duration(), 0.1);
    const Vector2 offset = camera->get_offset();
    // Each axis is offset by at least 0 and less than the intensity of 2.
    EXPECT_TRUE(offset.x >= 0 && offset.x < 2 && offset.y >= 0 && offset.y < 2);
    // A frame later the stronger one takes over; a dodge shakes nothing.
    shake(player(), 0);
    EXPECT_DOUBLE_EQ(shaker->intensity(), 2);
    shake(player(), 9);
    EXPECT_DOUBLE_EQ(shaker->intensity(), 5);
    shake(unit_, 30);
    EXPECT_DOUBLE_EQ(shaker->intensity(), 5) << "an enemy's hit shakes by 3 at most";
    step(10);
    EXPECT_DOUBLE_EQ(shaker->intensity(), 0);
    // The offset must return to zero when the shake ends, or the camera would stay displaced.
    EXPECT_EQ(camera->get_offset(), Vector2{});

    set_setting("screenshake", false);
    shake(player(), 9);
    EXPECT_DOUBLE_EQ(shaker->intensity(), 0);
}

}  // namespace
