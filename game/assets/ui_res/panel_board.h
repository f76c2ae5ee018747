#pragma once

#include "engine/core/task.h"
#include "engine/math/color.h"
#include "game/singletons/panel_look.h"

namespace engine {
class Control;
class Label;
class Node;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

// What a centred board holds: the board itself (for its pop-in) and the column its rows go in.
struct PanelBoard {
    engine::PanelContainer* board = nullptr;
    engine::VBoxContainer* column = nullptr;
};

// Which taps a panel's frame keeps from what lies under it: all of them; only those on the
// board, a tap beside it going through (to a button the panel put under the centre, or to the
// screen under a panel that ignores taps itself); or only those on the board's rows, its rim
// letting them by too.
enum class FrameTaps { ALL, ON_THE_BOARD, NONE };

// How a panel's frame is made; the defaults are the meta panels' board. A panel names what it
// changes: add_centred_board(*this, {.name = "Content", .width = 820}).
struct BoardFrame {
    const char* name = "Board";
    double width = 0;     // the board's least width; 0: as wide as its rows
    int separation = 28;  // between the column's rows
    engine::Color fill = panel_look::BOARD;
    double margin = 36;    // keeps the rows off the board's edge
    bool backdrop = true;  // the dimmed screen under the board
    FrameTaps taps = FrameTaps::ALL;
};

// The frame every centred panel stands in: `panel` filled with the dimmed backdrop and a board
// centred on it, with a column for its rows: "Backdrop", "Centre/<name>/Column".
PanelBoard add_centred_board(engine::Control& panel, const BoardFrame& frame = {});

// A centred label of the boards' text look; the caller sets its text and whether it translates.
engine::Label* add_board_label(engine::Node* parent, const char* name, int size,
                               engine::Color color = panel_look::TEXT);

// The entry of a panel's board, for `panel` to start as it enters: the board stands at 0.6 of
// its size and, one idle frame later (once the containers have given it its size, so that it
// grows about its real centre), the shared panel tween brings it to its own; without the tween
// service it stands at its own size at once. The routine is the panel's: freed with it, it
// never resumes.
engine::Task<> pop_in(engine::Control* panel, engine::Control* board);

}  // namespace game
