#pragma once

#include "engine/core/task.h"
#include "engine/math/color.h"
#include "game/assets/ui_res/panel_look.h"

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

// Fills `panel` with the dimmed backdrop and centres a board of `width` on it, named
// `board_name`, with a column of rows `separation` apart: "Backdrop",
// "Centre/<board_name>/Column".
PanelBoard add_centred_board(engine::Control& panel, const char* board_name, double width,
                             int separation = 28);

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
