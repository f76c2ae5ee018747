#pragma once

#include <string_view>

#include "engine/ui/panel_container.h"

namespace engine {
class Control;
class Label;
}  // namespace engine

namespace game {

// The hover text over the HUD after a wave ("InfoPopup"): a board beside the hovered control.
class InfoPopup : public engine::PanelContainer {
public:
    static constexpr double WIDTH = 520;
    static constexpr double GAP = 16;

    InfoPopup();

    // Shows the text of `key` (a translation key or a ready text) below `from`.
    void display(const engine::Control* from, std::string_view key);
    engine::Label* label() const { return label_; }

private:
    engine::Label* label_ = nullptr;
};

}  // namespace game
