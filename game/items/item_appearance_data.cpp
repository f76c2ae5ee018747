/*
 * Moves an appearance between its fields and a dictionary, in two ways: read_json replaces every
 * field, falling back to defaults, while deserialize_and_merge changes only the fields that the
 * saved dictionary holds.
 */
#include "game/items/item_appearance_data.h"

#include "game/data/json_fields.h"

namespace game {

engine::Dictionary ItemAppearanceData::serialize() const {
    engine::Dictionary out{{"position", static_cast<int64_t>(position)},
                           {"display_priority", static_cast<int64_t>(display_priority)},
                           {"depth", depth}};
    // An empty sprite is left out, so merging this dictionary into another appearance keeps that
    // one's picture.
    if (!sprite.empty()) out.set("sprite", sprite);
    return out;
}

void ItemAppearanceData::deserialize_and_merge(const engine::Dictionary& saved) {
    // The enumerations are saved as their numbers: HAT is written as 4 and read back from 4.
    if (const auto* v = saved.find("position")) position = static_cast<Position>(v->to_int());
    if (const auto* v = saved.find("display_priority")) {
        display_priority = static_cast<Priority>(v->to_int());
    }
    if (const auto* v = saved.find("depth")) depth = v->to_real();
    if (saved.has("sprite")) sprite = json_fields::picture(saved, "sprite");
}

void ItemAppearanceData::read_json(const engine::Dictionary& d, engine::ResourceLoader&) {
    namespace f = json_fields;
    sprite = f::picture(d, "sprite");
    position = f::enumerated(d, "position", Position::OTHER);
    display_priority = f::enumerated(d, "display_priority", Priority::VERY_LOW);
    depth = f::real(d, "depth", 1.0);
}

}  // namespace game
