// The swipe carousel: a fast swipe glides and slows to a snap, a slow one snaps at once, the row
// stops at both ends and snaps back, cards shrink with their distance from the centre, and the
// one-card move of the screens.
#include "game/ui/zone_ui/item_scroll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/signal_spy.h"
#include "support/ui_fixture.h"

namespace {

using game::ItemScroll;
using test_support::SignalSpy;

constexpr double CARD = 200;
constexpr int CARDS = 5;

class ItemScrollTest : public test_support::UiTest {
protected:
    void SetUp() override {
        scroll_ = add<ItemScroll>();
        scroll_->set_position({40, 600});
        scroll_->set_size({1000, 400});
        for (int i = 0; i < CARDS; ++i) {
            auto card = std::make_unique<engine::Control>("Card");
            card->set_size({CARD, CARD});
            scroll_->add_child_item(std::move(card));
        }
        step();
    }
    double x_of(int card) const {
        return scroll_->items()[static_cast<size_t>(card)]->get_position().x;
    }
    double centre() const { return scroll_->start_pos().x; }
    // The finger on the cards, one move at `speed` pixels per second, then lifted.
    void swipe(double speed, double moved = 12) {
        scroll_->on_touch({500, 200});
        scroll_->on_pointer_button(true);
        scroll_->on_drag({moved, 0}, {speed, 0});
        scroll_->on_pointer_button(false);
    }
    bool centred(int card) const { return std::fabs(x_of(card) - centre()) < 1e-6; }

    ItemScroll* scroll_ = nullptr;
};

TEST_F(ItemScrollTest, LaysTheCardsInARowAroundTheCentredOne) {
    EXPECT_DOUBLE_EQ(centre(), (1000 - CARD) / 2);
    scroll_->set_current_index(2);
    for (int i = 0; i < CARDS; ++i) EXPECT_DOUBLE_EQ(x_of(i), centre() + (i - 2) * CARD);
    EXPECT_DOUBLE_EQ(scroll_->items()[2]->get_scale().x, 1.0);
    EXPECT_DOUBLE_EQ(scroll_->items()[3]->get_scale().x, 0.6);
}

TEST_F(ItemScrollTest, AFastSwipeGlidesSlowingDownThenSnapsTheNearestCard) {
    scroll_->set_current_index(1);
    SignalSpy started(scroll_->scroll_start);
    SignalSpy ended(scroll_->scroll_end);
    swipe(-400);
    EXPECT_DOUBLE_EQ(scroll_->velocity().x, -800);
    EXPECT_EQ(started.count(), 1u);
    // (800 - 5) / 1000 = 0.795 s of gliding.
    step(45);
    EXPECT_LT(scroll_->velocity().x, -5);
    EXPECT_FALSE(scroll_->is_snapping());
    step(4);
    EXPECT_DOUBLE_EQ(scroll_->velocity().x, 0);
    EXPECT_TRUE(scroll_->is_snapping());
    EXPECT_TRUE(ended.empty());
    step(20);  // the 0.3 s snap
    EXPECT_EQ(ended.count(), 1u);
    EXPECT_FALSE(scroll_->is_scrolling());
    // About 320 pixels glided: the card 1.6 cards on is the nearest.
    EXPECT_EQ(scroll_->selected_index, 3);
    EXPECT_TRUE(centred(3));
}

TEST_F(ItemScrollTest, ASlowSwipeSnapsAtOnceAndATinyMoveChangesNothing) {
    scroll_->set_current_index(2);
    scroll_->on_pointer_button(true);
    scroll_->on_drag({1.5, 0}, {900, 0});  // within 2 pixels: ignored
    EXPECT_DOUBLE_EQ(scroll_->velocity().x, 0);
    scroll_->on_drag({3, 0}, {2, 0});
    EXPECT_DOUBLE_EQ(scroll_->velocity().x, 4);
    scroll_->on_pointer_button(false);
    EXPECT_TRUE(scroll_->is_snapping());
    step(20);
    EXPECT_TRUE(centred(2));
}

TEST_F(ItemScrollTest, StopsAtEitherEndAndSnapsTheEndCardBack) {
    struct Case {
        int at;
        double speed;
    } const cases[] = {{0, 600}, {CARDS - 1, -600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        scroll_->set_current_index(c.at);
        scroll_->on_pointer_button(true);
        scroll_->on_drag({c.speed > 0 ? 20.0 : -20.0, 0}, {c.speed, 0});
        step();
        EXPECT_DOUBLE_EQ(scroll_->velocity().x, 0);
        EXPECT_TRUE(centred(c.at));  // the cards did not move past the end
        scroll_->on_pointer_button(false);
        step(20);
        EXPECT_TRUE(centred(c.at));
        EXPECT_EQ(scroll_->selected_index, c.at);
    }
}

TEST_F(ItemScrollTest, ACardIsSelectedOnlyWithinHalfACardAndShrinksWithItsDistance) {
    SignalSpy changed(scroll_->selected_changed);
    scroll_->set_current_index(2);
    scroll_->on_pointer_button(true);
    // Glide a quarter card left in one frame: card 2 stays selected at scale 0.9.
    scroll_->on_drag({-10, 0}, {-CARD / 4 * 60 / 2, 0});
    scroll_->step(1.0 / 60);
    EXPECT_NEAR(x_of(2), centre() - CARD / 4, 1e-6);
    EXPECT_NEAR(scroll_->items()[2]->get_scale().x, 0.9, 1e-9);
    EXPECT_EQ(scroll_->selected_index, 2);
    EXPECT_TRUE(changed.empty());
    // 60 pixels more: card 2 is over half a card away and no longer selected; card 3 is.
    scroll_->on_drag({-10, 0}, {-60.0 * 60 / 2, 0});
    scroll_->step(1.0 / 60);
    EXPECT_EQ(scroll_->selected_index, 3);
    ASSERT_EQ(changed.count(), 1u);
    EXPECT_EQ(changed.last(), 3);
}

TEST_F(ItemScrollTest, MovesOneCardOnForTheScreensButNeverBackNorPastTheLast) {
    scroll_->set_current_index(3);
    SignalSpy ended(scroll_->scroll_end);
    scroll_->move_next();
    EXPECT_EQ(scroll_->selected_index, 4);
    step(32);  // 0.5 s
    EXPECT_EQ(ended.count(), 1u);
    EXPECT_TRUE(centred(4));
    scroll_->move_next();
    scroll_->move_prev();
    step(32);
    EXPECT_EQ(ended.count(), 1u);
    EXPECT_EQ(scroll_->selected_index, 4);
    EXPECT_TRUE(centred(4));
}

TEST_F(ItemScrollTest, AFingerDraggingOverTheCardsStartsTheScroll) {
    scroll_->set_current_index(2);
    SignalSpy started(scroll_->scroll_start);
    finger_down({540, 800});
    step();
    finger_move({520, 800}, {-20, 0});
    step();
    EXPECT_LT(scroll_->velocity().x, -5);
    EXPECT_EQ(started.count(), 1u);
    finger_up({520, 800});
    step(120);
    EXPECT_FALSE(scroll_->is_scrolling());
    EXPECT_TRUE(centred(scroll_->selected_index));
}

}  // namespace
