/*
 * Lays out the frame that panels share: an optional backdrop over the whole area, a centring
 * container, the board inside it and a column for the content. The backdrop is added first so that
 * it lies behind the board. `pop_in` is separate and animates a board that is already built.
 */
#include "game/assets/ui_res/panel_board.h"

#include "engine/core/waits.h"
#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"

namespace game {

PanelBoard add_centred_board(engine::Control& panel, const BoardFrame& frame) {
    panel.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    if (frame.backdrop) {
        auto* backdrop = panel.add_new<engine::ColorRect>("Backdrop", panel_look::BACKDROP);
        backdrop->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    }
    auto* centre = panel.add_new<engine::CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    PanelBoard parts;
    parts.board = centre->add_new<engine::PanelContainer>(frame.name);
    parts.board->add_theme_stylebox_override("panel", panel_look::board(frame.fill, frame.margin));
    // This is only a minimum, so wider content still widens the board; the height is left to the
    // content.
    if (frame.width > 0) parts.board->set_custom_minimum_size({frame.width, 0});
    // `ALL` leaves both nodes as they are. Any other value lets taps beside the board pass through
    // the container, and `NONE` lets them through the board's own area too.
    if (frame.taps != FrameTaps::ALL) centre->set_mouse_filter(engine::MouseFilter::IGNORE);
    if (frame.taps == FrameTaps::NONE) parts.board->set_mouse_filter(engine::MouseFilter::IGNORE);
    parts.column = parts.board->add_new<engine::VBoxContainer>("Column");
    parts.column->add_theme_constant_override("separation", frame.separation);
    return parts;
}

engine::Label* add_board_label(engine::Node* parent, const char* name, int size,
                               engine::Color color) {
    auto* label = parent->add_new<engine::Label>(name);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", color);
    label->set_align(engine::HAlign::CENTER);
    // Callers have to set finished text, since a key would be shown as it stands.
    label->set_auto_translate(false);
    return label;
}

engine::Task<> pop_in(engine::Control* panel, engine::Control* board) {
    // Shrunk before the wait, so the board is not seen at full size first. It is used again after
    // the wait and must still exist then.
    board->set_scale({0.6, 0.6});
    co_await engine::wait_idle_frame(panel);
    if (auto* tweens = service<TweenManager>(*panel)) {
        tweens->do_panel_show(board);
    } else {
        // Without the tween manager nothing would grow the board back from 0.6.
        board->set_scale({1, 1});
    }
}

}  // namespace game
