#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "engine/ui/control.h"

namespace engine {
class Control;
class TextureButton;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace game {

// A framed list that shows as much as its background holds and, when its list is taller than
// its window, an expand button that grows the background by the overflow and back. A list
// that changes size while expanded collapses it first.
class ScalableFrame : public engine::Control {
public:
    static constexpr double EXPAND_BUTTON_OFFSET = 86;
    static constexpr const char* COLLAPSED_ICON = "res://ui/panels/expand_more.svg";
    static constexpr const char* EXPANDED_ICON = "res://ui/panels/expand_less.svg";

    explicit ScalableFrame(std::string name = "ScalableFrame");

    bool show_expand_button = true;
    double expand_button_offset = EXPAND_BUTTON_OFFSET;
    bool expand = false;

    void reset();
    void set_init_bg_size(double width = -1, double height = -1);
    void set_target_rect_size(double width = -1, double height = -1);

    engine::Control* bg() const { return bg_; }
    engine::TextureButton* expand_button() const { return btn_expand_; }
    engine::Control* content() const { return content_; }
    engine::VBoxContainer* layout() const { return vlayout_; }
    engine::Vector2 init_bg_size() const { return init_bg_size_; }
    engine::Vector2 target_rect_size() const { return target_rect_size_; }

    // After the expand button grew or shrank the frame.
    engine::Signal<> expand_toggled;

protected:
    void _ready() override;

private:
    void on_expand_pressed();
    void on_layout_resized();
    void show_icons();

    engine::Control* bg_ = nullptr;
    engine::TextureButton* btn_expand_ = nullptr;
    engine::TextureRect* collapsed_icon_ = nullptr;
    engine::TextureRect* expanded_icon_ = nullptr;
    engine::Control* content_ = nullptr;
    engine::VBoxContainer* vlayout_ = nullptr;
    engine::Vector2 init_bg_size_;
    engine::Vector2 target_rect_size_;
};

}  // namespace game
