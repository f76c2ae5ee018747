#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/variant.h"
#include "game/singletons/data/keyed_records.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// A claimed (or bought) flag.
struct AchievementItemInfo {
    int64_t id = 0;
    bool gained = false;

    engine::Dictionary serialize() const;
    void deserialize_and_merge(const engine::Dictionary& stored);  // the default rule
};

// Claimed flags and counters under text keys: the general record of the meta features' claims
// and goals (challenges, sign-in, daily tasks, difficulty passes, danger packs, the growth fund,
// the seven-day event, role packs, one-time purchases). Nothing here saves; the owners save the
// file.
class AchievementInfo {
public:
    bool get_gained(std::string_view key) const;
    void set_gained(std::string_view key);  // creates the entry when absent
    void reset_gained();                    // clears every flag; the keys stay

    bool has_persist_event(std::string_view key) const { return event_Dict.has(key); }
    bool has_stat_event(std::string_view key) const { return event_Dict.has(key); }
    // Adds `num` to the counter, which starts at 0.
    void set_persist_event(std::string_view key, int64_t num);
    // The counter (from 0) becomes `num` with `force`, else the larger of the two.
    void set_stat_event(std::string_view key, int64_t num, bool force = false);
    int64_t get_persist_event(std::string_view key) const;
    int64_t get_stat_event(std::string_view key) const { return get_persist_event(key); }
    void reset_event();  // every counter to 0; the keys stay

    // The keys of the stored record, fixed (see stored_keys.h).
    static constexpr StoredKey STORED_KEYS[] = {
        {"Dict", StoredKey::Holds::MAP},
        {"event_Dict", StoredKey::Holds::MAP},
    };

    // {"Dict": each flag's object, "event_Dict": the counters}.
    engine::Dictionary serialize() const;
    // Replaces the flags and the counters with the stored ones (none when absent).
    void deserialize_and_merge(const engine::Dictionary& stored);

private:
    KeyedRecords<AchievementItemInfo> Dict;
    engine::Dictionary event_Dict;
};

}  // namespace game
