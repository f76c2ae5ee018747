// The one frame of a centred panel: which taps it keeps from the screen under it, and the
// pop-in of its board, as the panels that stand in it rely on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;
using game::FrameTaps;

constexpr double BOARD_WIDTH = 400;

// The fixture holds one layer for the whole test, and add_panel fills it. The three pointers don't
// own anything: the nodes belong to the tree, so under_ and panel_ point only to the latest pair
// and are stale once that pair has been freed.
class PanelFrame : public test_support::GameTest {
protected:
    PanelFrame() { layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1)); }

    // A panel in the frame, with a fixed block for its rows, over a screen-wide button; the
    // panel itself lets taps by, as a title-screen page does.
    game::PanelBoard add_panel(FrameTaps taps) {
        // Added before the panel, so it lies beneath it and is pressed only by taps that nothing
        // in the panel keeps.
        under_ = layer_->add_new<engine::Button>("Under");
        under_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
        panel_ = layer_->add_new<engine::Control>("Panel");
        // With the panel itself ignoring taps, whatever is kept from the button is kept by the
        // frame or the row, which is what the cases compare.
        panel_->set_mouse_filter(engine::MouseFilter::IGNORE);
        const game::PanelBoard parts = game::add_centred_board(
            *panel_, {.width = BOARD_WIDTH, .backdrop = false, .taps = taps});
        // The height of 300 gives the board a middle that falls on the row and not on its rim. The
        // width of 0 leaves the board's width to the frame.
        parts.column->add_new<engine::Control>("Row")->set_custom_minimum_size({0, 300});
        // The layout has to run before a caller reads the board's rectangle.
        step(2);
        return parts;
    }

    // A finger down and up at `at`, a frame apart.
    void tap(Vector2 at) {
        // The same finger index, 0, is used for the press and the release, so that both make up
        // one tap.
        eng().input().push<engine::TouchEvent>(0, true, at);
        step();
        eng().input().push<engine::TouchEvent>(0, false, at);
        step();
    }

    engine::CanvasLayer* layer_ = nullptr;
    engine::Button* under_ = nullptr;
    engine::Control* panel_ = nullptr;
};

TEST_F(PanelFrame, KeepsTheTapsItSaysFromTheScreenUnderIt) {
    enum Where { BESIDE_THE_BOARD, ON_THE_RIM, ON_A_ROW };
    struct Case {
        FrameTaps taps;
        Where where;
        bool reaches_the_screen;
    };
    // Each tap mode meets each place once. A row keeps its own tap even under NONE, so the modes
    // differ only on the rim and beside the board.
    const Case cases[] = {
        {FrameTaps::ALL, BESIDE_THE_BOARD, false},
        {FrameTaps::ALL, ON_THE_RIM, false},
        {FrameTaps::ALL, ON_A_ROW, false},
        {FrameTaps::ON_THE_BOARD, BESIDE_THE_BOARD, true},
        {FrameTaps::ON_THE_BOARD, ON_THE_RIM, false},
        {FrameTaps::ON_THE_BOARD, ON_A_ROW, false},
        {FrameTaps::NONE, BESIDE_THE_BOARD, true},
        {FrameTaps::NONE, ON_THE_RIM, true},
        {FrameTaps::NONE, ON_A_ROW, false},
    };
    for (const Case& c : cases) {
        // Both lists are indexed by enumerator value, so their order has to follow FrameTaps and
        // Where.
        const char* const taps[] = {"ALL", "ON_THE_BOARD", "NONE"};
        const char* const places[] = {"beside the board", "on its rim", "on a row"};
        SCOPED_TRACE(std::string(taps[static_cast<int>(c.taps)]) + ", " + places[c.where]);
        const game::PanelBoard parts = add_panel(c.taps);
        const engine::Rect2 board = parts.board->get_screen_rect();
        // Without a laid-out board the three points below would not lie where their names say.
        ASSERT_GT(board.size.x, 0);
        // Beside the board means halfway across the left margin: a board starting at x = 340 is
        // tapped at x = 170. The rim is 10 units in from the top left corner, and the row is hit
        // at the board's centre.
        const Vector2 at = c.where == BESIDE_THE_BOARD
                               ? Vector2(board.position.x / 2, board.position.y + 10)
                           : c.where == ON_THE_RIM ? board.position + Vector2(10, 10)
                                                   : board.position + board.size / 2;
        test_support::SignalSpy pressed(under_->pressed);
        tap(at);
        EXPECT_EQ(pressed.count(), c.reaches_the_screen ? 1u : 0u);
        // The pair goes before the next case, or the old button and panel would still be there to
        // take its tap.
        under_->queue_free();
        panel_->queue_free();
        step();
    }
}

TEST_F(PanelFrame, TheBoardPopsInAboutItsCentreOnceLaidOutAndStandsAtItsSize) {
    auto* panel = layer_->add_new<engine::Control>("Panel");
    const game::PanelBoard parts = game::add_centred_board(*panel, {.width = BOARD_WIDTH});
    panel->start(game::pop_in(panel, parts.board));
    // Read before any step: starting the routine already shrinks the board, so it is not seen at
    // full size first.
    EXPECT_EQ(parts.board->get_scale(), Vector2(0.6, 0.6));
    step(2);
    // The pivot depends on the size, which is known only after the layout, hence the two steps
    // before this check.
    EXPECT_EQ(parts.board->get_pivot_offset(), parts.board->get_size() / 2);
    EXPECT_GT(parts.board->get_size().x, 0);
    step(60);
    EXPECT_EQ(parts.board->get_scale(), Vector2(1, 1));
}

// The pop-in runs as a routine of the panel, so freeing the panel has to end it. Ten steps go well
// past the layout it waits for.
TEST_F(PanelFrame, APanelFreedBeforeItsBoardPopsLeavesNothingWaiting) {
    auto* panel = layer_->add_new<engine::Control>("Panel");
    const game::PanelBoard parts = game::add_centred_board(*panel, {.width = BOARD_WIDTH});
    panel->start(game::pop_in(panel, parts.board));
    EXPECT_EQ(panel->routine_count(), 1u);
    panel->queue_free();
    step(10);
    EXPECT_EQ(layer_->get_child_count(), 0u);
}

}  // namespace
