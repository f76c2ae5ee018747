/*
 * Reads the fields that all content shares and joins the effects' texts for display. Derived
 * readers call read_json first, then add their own fields.
 */
#include "game/items/item_parent_data.h"

#include "game/data/json_fields.h"

namespace game {

std::string ItemParentData::get_effects_text(const EffectContext& context) const {
    std::string out;
    for (const auto& effect : effects) {
        std::string line = effect->get_text(context);
        // Texts "A", "" and "B" give "A\nB\n": an effect without a text leaves no blank line.
        if (!line.empty()) out += line + "\n";
    }
    return out;
}

void ItemParentData::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    my_id = f::text(d, "my_id");
    unlocked_by_default = f::flag(d, "unlocked_by_default");
    icon = f::picture(d, "icon");
    name = f::text(d, "name");
    tier = f::enumerated(d, "tier", Tier::COMMON);
    value = f::whole(d, "value", 1);
    effects = f::resources<Effect>(d, "effects", loader);
    level_effects = f::resources<Effect>(d, "level_effects", loader);
}

}  // namespace game
