#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/variant.h"
#include "game/singletons/data/keyed_records.h"
#include "game/singletons/data/other_data_host.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// The zone progress that every character shares: unlocked and selected zones, best waves and
// the zone chests. The per-zone maps are keyed by the zone id as text ("3").
struct ZoneItemInfo {
    int64_t character_id = 0;  // the character the record was made for
    int64_t max_zone_id = 1;
    int64_t selected_zone_id = 1;
    int64_t reward_total_index = 0;
    engine::Dictionary reward_unlocked;  // zone id text to the highest unlocked chest
    engine::Dictionary reward_gained;    // zone id text to the highest claimed chest
    engine::Dictionary max_waves;        // zone id text to the best wave

    // The zone's entries; 0 when absent. None of these saves.
    int64_t get_gained(int64_t zone_id) const;
    int64_t get_unlocked(int64_t zone_id) const;
    int64_t get_max_wave(int64_t zone_id) const;
    void set_gained(int64_t zone_id, int64_t index);
    void set_unlocked(int64_t zone_id, int64_t index);
    void set_max_wave(int64_t zone_id, int64_t wave);

    engine::Dictionary serialize() const;
    // The numbers take the stored values (a missing one its default; the selection is kept
    // within the unlocked zones, zone 1 when missing); the stored entries of the maps are added
    // over the held ones.
    void deserialize_and_merge(const engine::Dictionary& stored);
};

// Line 16 of the other-data file.
class ZoneInfo {
public:
    // Where the one shared record is kept, whatever character asks.
    static constexpr const char* SHARED_KEY = "10001";

    explicit ZoneInfo(OtherDataHost* host = nullptr) : host_(host) {}

    // The one shared record. When there is none and `create` is set, a new one for
    // `character_id` at zone 1, kept and saved; else null.
    std::shared_ptr<ZoneItemInfo> get_zone_data(int64_t character_id, bool create = true);

    // The keys of the stored record, fixed (see stored_keys.h).
    static constexpr StoredKey STORED_KEYS[] = {
        {"zone_map", StoredKey::Holds::MAP},
    };

    engine::Dictionary serialize() const;  // {"zone_map": each record under its key}
    // A stored "zone_map" replaces the records.
    void deserialize_and_merge(const engine::Dictionary& stored);

private:
    KeyedRecords<ZoneItemInfo> zone_map;
    OtherDataHost* host_;
};

}  // namespace game
