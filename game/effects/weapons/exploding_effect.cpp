#include "game/effects/weapons/exploding_effect.h"

#include "engine/math/rounding.h"
#include "game/items/json_fields.h"

namespace game {

std::vector<std::string> ExplodingEffect::get_args(const Text&) const {
    return {std::to_string(engine::round_to_whole(chance * 100.0))};
}

engine::Dictionary ExplodingEffect::serialize() const {
    engine::Dictionary d = NullEffect::serialize();
    d.set("chance", chance);
    if (!explosion_scene.empty()) d.set("explosion_scene", explosion_scene);
    d.set("scale", scale);
    d.set("base_smoke_amount", base_smoke_amount);
    d.set("sound_db_mod", sound_db_mod);
    return d;
}

void ExplodingEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    NullEffect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("chance")) chance = v->to_real();
    if (const auto* v = saved.find("explosion_scene")) explosion_scene = v->to_string();
    if (const auto* v = saved.find("scale")) scale = v->to_real();
    if (const auto* v = saved.find("base_smoke_amount")) base_smoke_amount = v->to_int();
    if (const auto* v = saved.find("sound_db_mod")) sound_db_mod = v->to_int();
}

void ExplodingEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    NullEffect::read_json(d, loader);
    chance = f::real(d, "chance", 1.0);
    explosion_scene = f::text(d, "explosion_scene");
    scale = f::real(d, "scale", 1.0);
    base_smoke_amount = f::whole(d, "base_smoke_amount", 40);
    sound_db_mod = f::whole(d, "sound_db_mod", -10);
}

std::shared_ptr<Effect> ExplodingEffect::duplicate() const {
    auto copy = std::make_shared<ExplodingEffect>();
    copy_exploding_fields(*copy);
    return copy;
}

void ExplodingEffect::copy_exploding_fields(ExplodingEffect& to) const {
    copy_authored_fields(to);
    to.chance = chance;
    to.explosion_scene = explosion_scene;
    to.scale = scale;
    to.base_smoke_amount = base_smoke_amount;
    to.sound_db_mod = sound_db_mod;
}

}  // namespace game
