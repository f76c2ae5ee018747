#include "game/effects/burn_chance_effect.h"

#include "engine/core/number_format.h"
#include "engine/engine.h"
#include "game/items/json_fields.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"
#include "game/singletons/weapon_service.h"

namespace game {

BurningData* BurnChanceEffect::global_burning(RunData& run) {
    auto record = run.effects.get("burn_chance").as<BurningData>();
    if (!record) engine_of(run).log().error("effects table: \"burn_chance\" holds no burning");
    return record.get();
}

void BurnChanceEffect::apply(RunData& run) {
    if (!burning_data) return;
    if (BurningData* global = global_burning(run)) global->merge(*burning_data);
}

void BurnChanceEffect::unapply(RunData& run) {
    if (!burning_data) return;
    if (BurningData* global = global_burning(run)) global->remove(*burning_data);
}

std::vector<std::string> BurnChanceEffect::get_args(const Text& text) const {
    const auto* weapons = service<WeaponService>(text);
    const auto* utils = service<Utils>(text);
    const BurningData none;
    const BurningData& own = burning_data ? *burning_data : none;
    const std::shared_ptr<BurningData> shown =
        weapons ? weapons->init_burning_data(&own, true) : own.duplicate();
    return {engine::format_number(shown->chance * 100.0), engine::format_number(shown->damage),
            std::to_string(shown->duration),
            utils ? utils->get_scaling_stat_text("stat_elemental_damage") : ""};
}

engine::Dictionary BurnChanceEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    if (burning_data) d.set("burning_data", burning_data->serialize());
    return d;
}

void BurnChanceEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("burning_data")) {
        burning_data = std::make_shared<BurningData>();
        burning_data->deserialize_and_merge(v->as_dict());
    }
}

void BurnChanceEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    Effect::read_json(d, loader);
    burning_data = json_fields::resource<BurningData>(d, "burning_data", loader);
}

std::shared_ptr<Effect> BurnChanceEffect::duplicate() const {
    auto copy = std::make_shared<BurnChanceEffect>();
    copy_authored_fields(*copy);
    copy->burning_data = burning_data;
    return copy;
}

}  // namespace game
