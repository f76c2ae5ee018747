// The stats of RunData: the run's own values with their gains, and the numbers derived from
// stats (damage, armour, regeneration).
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "game/effects/effects_table.h"
#include "game/singletons/run_data.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/utils.h"

namespace game {

namespace {

// A prefix and a key in lower case, kept on the stack when short: stats are read many times a
// frame, so the usual reading makes no string.
class LowerKey {
public:
    // Only the key is lowered; the prefix is copied as it stands, so callers pass it in lower case
    // already.
    LowerKey(std::string_view prefix, std::string_view key) {
        const size_t size = prefix.size() + key.size();
        // Up to 48 characters in total stay in small_; a longer name takes one allocation in
        // large_.
        char* out = size <= small_.size() ? small_.data() : (large_.resize(size), large_.data());
        std::memcpy(out, prefix.data(), prefix.size());
        for (size_t i = 0; i < key.size(); ++i) {
            // tolower is undefined for a negative char, hence the step through unsigned char.
            out[prefix.size() + i] =
                static_cast<char>(std::tolower(static_cast<unsigned char>(key[i])));
        }
        view_ = std::string_view(out, size);
    }
    // view_ points into this object's own buffer, so a copied view would still point at the
    // source's.
    LowerKey(const LowerKey&) = delete;
    LowerKey& operator=(const LowerKey&) = delete;
    std::string_view view() const { return view_; }

private:
    std::array<char, 48> small_{};
    std::string large_;
    std::string_view view_;
};

}  // namespace

double RunData::get_stat(std::string_view stat_name) const {
    const LowerKey key("", stat_name);
    const engine::Variant* v = effects.find(key.view());
    if (!v) engine_of(*this).log().print(key.view());
    // A missing stat is logged and counts as 0. A stored 20 with a gain of 50 reads as 20 * 1.5 =
    // 30.
    return (v ? v->to_real() : 0.0) * get_stat_gain(key.view());
}

double RunData::get_stat_gain(std::string_view stat_name) const {
    const LowerKey gain_key("gain_", stat_name);
    const engine::Variant* v = effects.find(gain_key.view());
    if (!v) engine_of(*this).log().print(gain_key.view());
    // The gain is a percentage: 25 gives 1.25, -100 gives 0, and a missing gain leaves the factor
    // at 1.
    return 1.0 + (v ? v->to_real() : 0.0) / 100.0;
}

// The name is used as given, while get_stat lowers it first, so pass it in lower case. Listeners
// run after the value has changed.
void RunData::add_stat(const std::string& stat_name, int64_t value) {
    add_to_number(effects[stat_name], value);  // a missing key starts at 0
    stat_added.emit(stat_name, value);
    check_stat_challenges();
}

// The signal carries the amount taken away, not its negative.
void RunData::remove_stat(const std::string& stat_name, int64_t value) {
    add_to_number(effects[stat_name], -value);
    stat_removed.emit(stat_name, value);
    check_stat_challenges();
}

int64_t RunData::get_dmg(int64_t value) const {
    const auto* utils = service<Utils>(*this);
    const double percent =
        utils ? utils->get_stat("stat_percent_damage") : get_stat("stat_percent_damage");
    // A value of 10 with 50 percent gives 15. At -100 percent or lower the floor of 1 applies.
    const double damage = static_cast<double>(value) * (1.0 + percent / 100.0);
    return engine::to_whole(std::max(1.0, damage));
}

double RunData::get_armor_coef(int64_t armor) {
    // Armour 15 gives 10 / (10 + 10) = 0.5, and -15 mirrors it to 1.5. Armour 0 gives 1, and the
    // result stays between 0 and 2.
    const double f = 10.0 / (10.0 + static_cast<double>(std::llabs(armor)) / 1.5);
    return armor < 0 ? 2.0 - f : f;
}

double RunData::get_hp_regeneration_timer(int64_t hp_regen) {
    if (hp_regen <= 0) return 99.0;
    // A regeneration of 1 gives 5.0, and 10 gives 5 / (1 + 9 / 2.25) = 1.0.
    return 5.0 / (1.0 + static_cast<double>(std::llabs(hp_regen - 1)) / 2.25);
}

double RunData::temporary_stat(std::string_view stat_name) const {
    const auto* temp = service<TempStats>(*this);
    return temp ? static_cast<double>(temp->get_stat(stat_name)) : 0.0;
}

engine::Log& RunData::log() const { return engine_of(*this).log(); }

}  // namespace game
