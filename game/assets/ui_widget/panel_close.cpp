/*
 * Shows a close button with a blinking hint and turns a press into either a call to the UI service
 * or a signal for the panel to act on. Entering the tree settles the key and the picture, and from
 * then on the blink starts and stops with the widget's visibility. The flags are read at the
 * moment of the press, so they may change while the panel is open.
 */
#include "game/assets/ui_widget/panel_close.h"

#include "engine/core/animation_player.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

PanelClose::PanelClose() : engine::Control("PanelClose") {
    set_custom_minimum_size({SIZE, SIZE});
    // Only the button inside takes presses; the area around it lets them through.
    set_mouse_filter(engine::MouseFilter::IGNORE);
    button_ = add_new<engine::TextureButton>("CloseButton");
    button_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    button_->set_expand(true);
    button_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    button_->pressed.connect(this, &PanelClose::on_pressed);

    tip_ = add_new<engine::Label>("Tip", "PANEL_CLOSE_TIP");
    tip_->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER_LEFT);
    tip_->set_position({-220, SIZE / 2 - 20});
    tip_->set_align(engine::HAlign::RIGHT);
    tip_->set_custom_minimum_size({210, 0});
    tip_->hide();

    fade_ = add_new<engine::AnimationPlayer>("TipAnimation");
    auto blink = std::make_shared<engine::Animation>();
    blink->length = 1.2;
    blink->loop = true;
    // The track holds a plain pointer to the label, which is a child of this widget just like the
    // player. Alpha falls from 1 to 0.35 at 0.6 s and is back at 1 when the loop restarts, so
    // there is no jump.
    engine::Label* tip = tip_;
    blink->add_value_track<double>("Tip:alpha",
                                   [tip](const double& a) {
                                       tip->set_modulate({1, 1, 1, a});
                                   },
                                   {{0.0, 1.0}, {0.6, 0.35}, {1.2, 1.0}});
    fade_->add_animation("fade", blink);
    visibility_changed.connect(this, &PanelClose::follow_visibility);
}

void PanelClose::_enter_tree() {
    const auto* ui = service<UI>(*this);
    const engine::Node* panel = ui ? ui->panel_of(*this) : nullptr;
    if (!panel) panel = get_parent();
    if (panel) key_ = panel->get_name();
    button_->set_normal_texture(engine_of(*this).textures().load("res://ui/panels/close.svg"));
    // Sets the blink going without waiting for a change of visibility.
    follow_visibility();
}

void PanelClose::follow_visibility() {
    if (is_inside_tree() && is_visible_in_tree()) {
        fade_->play("fade");
    } else {
        fade_->stop();
    }
}

void PanelClose::show_tip() { tip_->show(); }
void PanelClose::hide_tip() { tip_->hide(); }

void PanelClose::on_pressed() {
    if (prevent_click) return;
    // Sent before the closing below, so listeners hear it while the panel is still open.
    if (force_emit_close_signal) close_event.emit(key_);
    if (!close_handler_from_parent) {
        if (auto* ui = service<UI>(*this)) {
            // Outside any open panel, the name is all it has.
            if (engine::Node* panel = ui->panel_of(*this)) {
                // Closing by node works even if the panel was renamed after `key_` was read.
                ui->close(*panel);
            } else {
                ui->close(key_);
            }
        }
    } else {
        close_event.emit(key_);
    }
}

}  // namespace game
