#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/items/item_parent_data.h"

namespace engine {
class BoxContainer;
class Label;
}  // namespace engine

namespace game {

// The look of the in-run choices (level-ups, item boxes, start picks): a board over the arena
// with a title and one card per entry, its picture and its name. Hidden until shown.
class ChoiceBoard : public engine::Control {
public:
    static constexpr double CARD_WIDTH = 300;
    static constexpr double ICON_SIZE = 150;

    ChoiceBoard(std::string name, std::string title_key);

    // Replaces the cards with one per entry (a null entry shows no card) and shows the board.
    void show_cards(const std::vector<std::shared_ptr<ItemParentData>>& entries);
    size_t card_count() const;
    engine::Control* card(size_t index) const;

private:
    engine::Label* title_ = nullptr;
    engine::BoxContainer* cards_ = nullptr;
};

}  // namespace game
