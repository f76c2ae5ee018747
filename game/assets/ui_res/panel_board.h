#pragma once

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

// Fills `panel` with the dimmed backdrop and centres a board of `width` on it, named
// `board_name`, with a column of rows `separation` apart: "Backdrop",
// "Centre/<board_name>/Column".
PanelBoard add_centred_board(engine::Control& panel, const char* board_name, double width,
                             int separation = 28);

// A centred label of the boards' text look; the caller sets its text and whether it translates.
engine::Label* add_board_label(engine::Node* parent, const char* name, int size,
                               engine::Color color = panel_look::TEXT);

}  // namespace game
