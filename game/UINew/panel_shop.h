#pragma once

#include "engine/core/node.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// The shop between waves "UINew/PanelShop", as it stands until its offers come: the wave just
// played and the materials held, and "go", which saves the run and loads the next wave. On
// entering it shows the interstitial the run asked for, when one is loaded.
class PanelShop : public engine::Node {
public:
    static constexpr const char* PATH = "UINew/PanelShop";

    PanelShop();

    engine::Button* go_button() const { return go_; }
    engine::Label* gold_label() const { return gold_; }

    // The next wave: its number, the run state saved, the run scene loaded.
    void go();

protected:
    void _ready() override;

private:
    engine::Label* title_ = nullptr;
    engine::Label* gold_ = nullptr;
    engine::Button* go_ = nullptr;
};

}  // namespace game
