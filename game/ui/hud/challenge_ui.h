#pragma once

#include "engine/ui/panel_container.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

struct ItemConditionItem;

// The card of a reached goal ("ChallengeUI"): an icon, the goal's name and its description.
class ChallengeUI : public engine::PanelContainer {
public:
    ChallengeUI();

    // Shows a goal's name and description as its row has them (translation keys).
    void set_data2(const ItemConditionItem& condition_config);
    const ItemConditionItem* achievement_data() const { return achievement_data_; }

    engine::Label* name_label() const { return name_; }
    engine::Label* desc_label() const { return desc_; }

private:
    const ItemConditionItem* achievement_data_ = nullptr;
    engine::TextureRect* icon_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* desc_ = nullptr;
};

}  // namespace game
