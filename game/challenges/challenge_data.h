#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/items/item_parent_data.h"

namespace game {

class TextFormatter;

// One challenge of the older challenge list: `value` is its goal (kills, materials, trees or a
// stat threshold), `name` the text key of its title, `description` that of its description.
class ChallengeData : public ItemParentData {
public:
    std::string description;
    RewardType reward_type = RewardType::ITEM;
    std::shared_ptr<ItemParentData> reward;  // what completing it unlocks, or none
    int64_t number = 0;                      // argument of the title
    std::string stat;                        // stat key named in the description
    std::string frame;                       // picture path of the card's frame

    int get_category() const override { return static_cast<int>(Category::CHALLENGE); }
    std::vector<std::string> get_title_args() const;
    // A character challenge ("CHARACTER_..." names) gets the formatted name; any other the goal
    // and the translated stat.
    std::vector<std::string> get_desc_args(const TextFormatter& text) const;

    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
};

}  // namespace game
