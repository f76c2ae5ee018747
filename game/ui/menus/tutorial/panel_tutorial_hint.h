#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class DimRect;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class TutorialManager;

// The in-run tutorial's hint "PanelTutorialHint": it takes the tutorial service's waiting
// requests that point at a control, one at a time in their order, and after each one's delay
// dims the screen but for the control, points a hand at it and shows the step's text. A tap on
// the control completes the step (saved) and does what the step leads to: the buying hint buys
// the offer, the first combine hint opens the weapon's popup. A request whose control is gone,
// or whose step was completed meanwhile, is dropped. The tutorial service opens it through UI
// (on "Middle", above the screens it points into); it hides while nothing is to show.
class PanelTutorialHint : public engine::Control, public MessagePanel {
public:
    static constexpr const char* NAME = "PanelTutorialHint";
    static constexpr const char* HAND_ICON = "res://ui/panels/hand.svg";
    static constexpr double HAND_SIZE = 128;
    static constexpr double TEXT_WIDTH = 900;
    static constexpr engine::Color DIM = engine::Color::from_rgba8(8, 6, 12, 180);

    PanelTutorialHint();

    void open(const engine::Dictionary& msg) override;
    // Shows the next waiting hint unless one waits out its delay or shows.
    void go_on();
    // The tap on the highlighted control.
    void tap();
    // The translation key of a step's text.
    static std::string hint_text_key(int64_t type);

    bool is_showing() const { return showing_; }
    int64_t current_type() const { return type_; }
    const engine::Node* current_control() const { return control_.get(); }
    engine::DimRect* dim() const { return dim_; }
    engine::TextureRect* hand() const { return hand_; }
    engine::Label* text() const { return text_; }
    engine::Button* tap_area() const { return tap_area_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    engine::Task<> show_after(engine::Handle<const engine::Node> control, int64_t type,
                              double delay);
    // Places the hole, the tap area, the hand and the text around the control's rectangle.
    void place(const engine::Control& control);
    void drop(int64_t type);
    void finish_showing();
    TutorialManager* manager() const;

    engine::DimRect* dim_ = nullptr;
    engine::Button* tap_area_ = nullptr;
    engine::TextureRect* hand_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::Handle<const engine::Node> control_;
    int64_t type_ = -1;
    bool busy_ = false;
    bool showing_ = false;
};

}  // namespace game
