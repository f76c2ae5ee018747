#pragma once

#include <cstdint>
#include <string>

#include "engine/math/color.h"
#include "engine/ui/label.h"

namespace game {

enum class CurrecyType { Gold, Diamond, Power, Talent };

// A price that shows whether the player can pay it: `normal_color` while the player's amount
// of `currecy` reaches it, `disbale_color` otherwise.
class CurrecyLabel : public engine::Label {
public:
    explicit CurrecyLabel(std::string name = "CurrecyLabel");

    engine::Color normal_color = engine::colors::WHITE;
    engine::Color disbale_color{1, 0.25, 0.25};
    CurrecyType currecy = CurrecyType::Gold;

    void refresh_label(int64_t amount);
    // The player's present amount of the label's currency.
    int64_t owned() const;

protected:
    void _enter_tree() override;
};

}  // namespace game
