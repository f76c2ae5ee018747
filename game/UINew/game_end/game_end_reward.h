#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/box_container.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// The end-of-run screen's rewards: a title over a panel of four items (gold, diamonds,
// experience, talent), each a container holding the framed icon and its "x" count.
class GameEndReward : public engine::VBoxContainer {
public:
    enum Item { GOLD, DIAMOND, EXPER, TALENT, ITEM_COUNT };

    GameEndReward();

    void show_game_won(int64_t gold, int64_t diamond, int64_t exper, int64_t talent);
    // The talent item hides.
    void show_game_lost(int64_t gold, int64_t diamond, int64_t exper);

    engine::Label* title() const { return title_; }
    engine::Control* panel() const { return panel_; }
    // The item's container (what hides), the item inside it (what the entry scales) and its
    // count.
    engine::Control* container(Item item) const { return containers_[item]; }
    engine::Control* item(Item item) const { return items_[item]; }
    engine::Label* count(Item item) const { return counts_[item]; }

protected:
    void _enter_tree() override;

private:
    engine::Label* title_ = nullptr;
    engine::Control* panel_ = nullptr;
    std::array<engine::Control*, ITEM_COUNT> containers_{};
    std::array<engine::Control*, ITEM_COUNT> items_{};
    std::array<engine::TextureRect*, ITEM_COUNT> icons_{};
    std::array<engine::Label*, ITEM_COUNT> counts_{};
};

}  // namespace game
