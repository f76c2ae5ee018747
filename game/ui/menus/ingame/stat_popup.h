#pragma once

#include <string>

#include "game/ui/menus/ingame/base_popup.h"

namespace engine {
class Label;
class RichTextLabel;
class TextureRect;
}  // namespace engine

namespace game {

// The explanation of the stat under the finger, beside its row: above it in the screen's lower
// half, below it in the upper half.
class StatPopup : public BasePopup {
public:
    static constexpr double WIDTH = 560;
    static constexpr double BELOW_ROW = 40;

    StatPopup();

    // `value` arrives cut to a whole number, as the rows give it.
    void display_stat(engine::Control* button, const std::string& title, double value);
    engine::Vector2 get_pos_from(const engine::Control& new_element) const override;

    engine::TextureRect* icon() const { return icon_; }
    engine::Label* title() const { return title_; }
    engine::RichTextLabel* description() const { return description_; }

private:
    engine::TextureRect* icon_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::RichTextLabel* description_ = nullptr;
};

}  // namespace game
