#pragma once

#include <memory>

#include "engine/ui/box_container.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class ChallengeData;
class ItemPanelUI;

// The progress page's card of one challenge: its picture, title and goal, and once it is
// completed what it gave. It stays see-through until the first challenge is shown.
class ChallengeAndRewardUI : public engine::VBoxContainer {
public:
    ChallengeAndRewardUI();

    void set_challenge(const std::shared_ptr<ChallengeData>& challenge);

    engine::Label* title() const { return title_; }
    engine::Label* description() const { return description_; }
    engine::Label* reward_label() const { return reward_label_; }
    ItemPanelUI* item_card() const { return item_card_; }

private:
    engine::TextureRect* icon_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Label* reward_label_ = nullptr;
    ItemPanelUI* item_card_ = nullptr;
};

}  // namespace game
