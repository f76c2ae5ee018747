#include "game/effects/weapons/gain_stat_every_killed_enemies_effect.h"

#include "game/items/json_fields.h"
#include "game/singletons/text.h"

namespace game {

std::vector<std::string> GainStatEveryKilledEnemiesEffect::get_args(const Text& text) const {
    return {std::to_string(stat_nb), text.tr(Text::upper(stat)), std::to_string(value)};
}

engine::Dictionary GainStatEveryKilledEnemiesEffect::serialize() const {
    engine::Dictionary d = NullEffect::serialize();
    d.set("stat", stat);
    d.set("stat_nb", stat_nb);
    return d;
}

void GainStatEveryKilledEnemiesEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    NullEffect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("stat")) stat = v->to_string();
    if (const auto* v = saved.find("stat_nb")) stat_nb = v->to_int();
}

void GainStatEveryKilledEnemiesEffect::read_json(const engine::Dictionary& d,
                                                 engine::ResourceLoader& loader) {
    NullEffect::read_json(d, loader);
    stat = json_fields::text(d, "stat");
    stat_nb = json_fields::whole(d, "stat_nb", 1);
}

std::shared_ptr<Effect> GainStatEveryKilledEnemiesEffect::duplicate() const {
    auto copy = std::make_shared<GainStatEveryKilledEnemiesEffect>();
    copy_authored_fields(*copy);
    copy->stat = stat;
    copy->stat_nb = stat_nb;
    return copy;
}

}  // namespace game
