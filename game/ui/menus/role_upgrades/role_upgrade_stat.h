#pragma once

#include <string>
#include <string_view>

#include "engine/ui/box_container.h"

namespace engine {
class RichTextLabel;
class TextureRect;
}  // namespace engine

namespace game {

// A stat of the information block with what the robot's next level adds to it:
// " 12 ([color=#00ff00]+3[/color])".
class RoleUpgradeStat : public engine::HBoxContainer {
public:
    explicit RoleUpgradeStat(std::string name);

    void show_stat(std::string_view stat_key, double key_value, double tmp_value);
    static std::string stat_text(double key_value, double tmp_value);

    engine::RichTextLabel* label() const { return label_; }

private:
    engine::TextureRect* icon_ = nullptr;
    engine::RichTextLabel* label_ = nullptr;
};

}  // namespace game
