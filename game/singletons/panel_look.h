#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/ui/style_box.h"

namespace game {

// The sizes of the screens' text, in logical units (a phone 540 wide shows them at half), from
// the smallest to the largest, each with what it is mostly for. A new screen picks its sizes
// here; a size of one widget's own (the revive clock's figures) stays a named constant of its
// file.
namespace text_size {
inline constexpr int FINE = 24;     // the fine print under a button
inline constexpr int TAG = 26;      // a count on a cell, a timer under a figure, a tip on a button
inline constexpr int CAPTION = 28;  // the small lines of a card: its kind, its progress
inline constexpr int SMALL_BODY = 30;   // the smallest body text: 15 pixels high on the phone
inline constexpr int NOTE = 32;         // a second line: a time, a tag, a locked reason
inline constexpr int HINT = 34;         // a hint under the figures, a list's title, a tab's name
inline constexpr int LABEL = 36;        // a refusal button, a labelled value
inline constexpr int DESCRIPTION = 38;  // what a panel or a card describes
inline constexpr int BODY = 40;         // a panel's text, a second button
inline constexpr int LEAD = 42;         // a dialog's question, a purchase button
inline constexpr int ACTION = 44;       // the main buttons, prices and the figures beside them
inline constexpr int SUBTITLE = 48;     // a header above the title, a counter, an amount
inline constexpr int HEADING = 52;      // the wave, the gold, a reward's figures
inline constexpr int TITLE_SMALL = 54;  // the title of an offer beside its close widget
inline constexpr int TITLE = 56;        // a panel's title
inline constexpr int TITLE_LARGE = 60;  // a message panel's or a page's title
inline constexpr int DISPLAY = 64;      // a page's title, a big figure
inline constexpr int BANNER = 72;       // the start button, a module's unlock, the wave timer
inline constexpr int HEADLINE = 84;     // the end of a run
}  // namespace text_size

// The look the meta game's panels share: scrap-metal boards with the dark outline of our art.
namespace panel_look {

inline constexpr engine::Color OUTLINE = engine::Color::from_rgba8(43, 37, 48);
inline constexpr engine::Color BOARD = engine::Color::from_rgba8(74, 68, 80);
inline constexpr engine::Color ACCENT = engine::Color::from_rgba8(242, 166, 60);
inline constexpr engine::Color TEXT = engine::Color::from_rgba8(234, 226, 176);
inline constexpr engine::Color BACKDROP = engine::Color::from_rgba8(16, 14, 20, 170);

// The smallest body text a panel shows; the stat lists are held to it.
inline constexpr int SMALL_BODY_FONT = text_size::SMALL_BODY;

// A rounded board with an outline; `margin` keeps the content off its edge.
inline std::shared_ptr<engine::StyleBoxFlat> board(engine::Color fill = BOARD, double margin = 36) {
    auto box = std::make_shared<engine::StyleBoxFlat>();
    box->set_bg_color(fill);
    box->set_border_color(OUTLINE);
    box->set_border_width_all(6);
    box->set_corner_radius(24);
    box->set_content_margin_all(margin);
    return box;
}

}  // namespace panel_look

}  // namespace game
