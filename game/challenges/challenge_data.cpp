/*
 * Fills a challenge from its content object, the base class's fields first, and supplies the
 * arguments that its title and description texts are formatted with.
 */
#include "game/challenges/challenge_data.h"

#include "game/data/json_fields.h"
#include "game/effects/text_formatter.h"

namespace game {

std::vector<std::string> ChallengeData::get_title_args() const { return {std::to_string(number)}; }

std::vector<std::string> ChallengeData::get_desc_args(const TextFormatter& text) const {
    if (name.starts_with("CHARACTER_")) return {text.text(name)};
    return {std::to_string(value), text.tr(TextFormatter::upper(stat))};
}

void ChallengeData::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    ItemParentData::read_json(d, loader);
    description = f::text(d, "description");
    reward_type = f::enumerated(d, "reward_type", RewardType::ITEM);
    reward = f::resource<ItemParentData>(d, "reward", loader);
    // A fraction is cut toward zero: 3.7 in the content file becomes 3, and the title argument is
    // "3".
    number = f::whole(d, "number");
    stat = f::text(d, "stat");
    frame = f::picture(d, "frame");
}

}  // namespace game
