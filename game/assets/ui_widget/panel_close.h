#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class AnimationPlayer;
class Label;
class TextureButton;
}  // namespace engine

namespace game {

// The close button placed anywhere inside a panel (often in its header), with a small hint
// beside it that blinks while the panel shows. It closes the open panel that holds it, on
// whichever layer that stands, or leaves the closing to the panel, which then listens to
// `close_event`. Its key is the name the panel's scene gives its root (read when the widget
// enters the tree, before UI renames the root).
class PanelClose : public engine::Control {
public:
    static constexpr double SIZE = 96;

    PanelClose();

    // Set by the panel's scene.
    bool prevent_click = false;              // the button does nothing at all
    bool close_handler_from_parent = false;  // the panel decides what closing means
    bool force_emit_close_signal = false;    // tell the panel even when the widget closes it

    // The close button was pressed, with the panel's name.
    engine::Signal<std::string> close_event;

    void show_tip();
    void hide_tip();
    const std::string& key() const { return key_; }
    engine::TextureButton* button() const { return button_; }
    engine::Label* tip() const { return tip_; }
    engine::AnimationPlayer* tip_animation() const { return fade_; }

protected:
    void _enter_tree() override;

private:
    void on_pressed();
    void follow_visibility();

    std::string key_;
    engine::TextureButton* button_ = nullptr;
    engine::Label* tip_ = nullptr;
    engine::AnimationPlayer* fade_ = nullptr;
};

}  // namespace game
