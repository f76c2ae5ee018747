#pragma once

#include "engine/core/node.h"

namespace game {

// The gold challenge's pass-through scene between waves "UINew/PanelTranslation": it stores the
// run with an empty shop, moves to the next wave, brings the music back up and loads the run
// scene again.
class PanelTranslation : public engine::Node {
public:
    static constexpr const char* PATH = "UINew/PanelTranslation";

    PanelTranslation() : engine::Node("PanelTranslation") {}

protected:
    void _ready() override;
};

}  // namespace game
