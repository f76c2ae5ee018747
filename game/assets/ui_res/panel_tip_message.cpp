/*
 * Pops a short text up in a box and fades it out with one animation built in code. The constructor
 * makes the nodes and the "pop_show" animation once; each open only swaps the text and plays it
 * again. Nothing here closes the panel: between texts it stays in place with its box at zero
 * alpha.
 */
#include "game/assets/ui_res/panel_tip_message.h"

#include "engine/core/animation_player.h"
#include "engine/ui/center_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/singletons/panel_look.h"

namespace game {

using engine::Vector2;

PanelTipMessage::PanelTipMessage() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // This node and the centring container cover the full area, so they must ignore the mouse for
    // taps to reach what lies below.
    set_mouse_filter(engine::MouseFilter::IGNORE);

    auto* centre = add_new<engine::CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    centre->set_mouse_filter(engine::MouseFilter::IGNORE);
    box_ = centre->add_new<engine::PanelContainer>("TextBox");
    box_->set_mouse_filter(engine::MouseFilter::IGNORE);
    box_->add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 28));
    // Starts transparent, so no empty box shows before the first text.
    box_->set_modulate({1, 1, 1, 0});
    // The box grows with its text: it pops about its own centre whatever its size.
    box_->resized.connect(box_, [box = box_] { box->set_pivot_offset(box->get_size() / 2); });
    label_ = box_->add_new<engine::Label>("Message");
    label_->set_align(engine::HAlign::CENTER);
    label_->add_theme_font_size_override("font_size", text_size::BODY);
    label_->add_theme_color_override("font_color", panel_look::TEXT);
    label_->set_auto_translate(false);

    animation_ = add_new<engine::AnimationPlayer>("AnimationPlayer");
    auto pop = std::make_shared<engine::Animation>();
    pop->length = SHOW_TIME;
    engine::PanelContainer* box = box_;
    // Grows from 0.6 to 1.08 in 0.12 seconds, then settles at 1 by 0.2.
    pop->add_value_track<Vector2>("TextBox:scale", [box](const Vector2& s) { box->set_scale(s); },
                                  {{0.0, {0.6, 0.6}}, {0.12, {1.08, 1.08}}, {0.2, {1, 1}}});
    pop->add_value_track<double>(
        "TextBox:alpha",
        [box](const double& a) {
            box->set_modulate({1, 1, 1, a});
        },
        {{0.0, 0.0}, {0.12, 1.0}, {SHOW_TIME - 0.4, 1.0}, {SHOW_TIME, 0.0}});
    animation_->add_animation("pop_show", pop);
}

// Sets the pivot for the size the box already has; the resized handler follows later changes.
void PanelTipMessage::_enter_tree() { box_->set_pivot_offset(box_->get_size() / 2); }

void PanelTipMessage::open(const engine::Dictionary& msg) {
    if (animation_->is_playing()) animation_->stop(true);
    label_->set_text(msg.get("message_info").to_string());
    animation_->play("pop_show");
}

}  // namespace game
