#include "game/effects/item_exploding_effect.h"

#include "engine/core/number_format.h"
#include "game/effects/effect_table_entries.h"
#include "game/items/json_fields.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/weapon_service.h"

namespace game {

void ItemExplodingEffect::apply(RunData& run) { effect_table::push_self(run, key, *this); }

void ItemExplodingEffect::unapply(RunData& run) { effect_table::erase_self(run, key, *this); }

std::vector<std::string> ItemExplodingEffect::get_args(const Text& text) const {
    std::vector<std::string> args{engine::format_number(chance * 100.0)};
    const auto* weapons = service<WeaponService>(text);
    if (!weapons || !stats) return args;
    // As an exploding attack, so that the explosion-damage stat counts.
    const auto effective =
        weapons->init_base_stats(*stats, "", {}, {std::make_shared<ExplodingEffect>()});
    args.push_back(std::to_string(effective->damage));
    args.push_back(weapons->get_scaling_stats_icons(stats->scaling_stats));
    return args;
}

engine::Dictionary ItemExplodingEffect::serialize() const {
    engine::Dictionary d = ExplodingEffect::serialize();
    if (stats) d.set("stats", stats->serialize());
    return d;
}

void ItemExplodingEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    ExplodingEffect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("stats")) {
        stats = std::make_shared<RangedWeaponStats>();
        stats->deserialize_and_merge(v->as_dict());
    }
}

void ItemExplodingEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    ExplodingEffect::read_json(d, loader);
    stats = json_fields::resource<RangedWeaponStats>(d, "stats", loader);
}

std::shared_ptr<Effect> ItemExplodingEffect::duplicate() const {
    auto copy = std::make_shared<ItemExplodingEffect>();
    copy_exploding_fields(*copy);
    copy->stats = stats;
    return copy;
}

}  // namespace game
