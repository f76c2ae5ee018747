#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/scripts/gen/types.h"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

struct ZoneItemInfo;
class ZoneInfo;

// The zone progress: one record for every character, kept in the other data and saved at each
// change. A win unlocks the next zone; the player selects one of the unlocked zones; each zone
// keeps its best wave and a row of chests unlocked by the waves a run completes (its last chest
// only by a win) and claimed in order. App starts it (`game_zone_init`) with its tables.
class ZoneProgress : public engine::Node {
public:
    // The map icons of the zones: "zone_" and the id in three digits (zone_002.png).
    static constexpr std::string_view MAP_ICON_FOLDER = "res://resources/map_icons/";
    // The best wave of a zone once it was passed.
    static constexpr int64_t PASS_WAVE_FLAG = 999;

    ZoneProgress() : engine::Node("ZoneProgress") {}

    // Start-up step: keeps the tables, binds the shared zone progress record, finds the last
    // normal zone and gathers every zone chest of the zone reward table.
    void game_zone_init(const Types& tables);
    // The id of the last normal zone of the zone table; 1 until start-up.
    int64_t game_max_zone_id = 1;
    // The zone chests of every zone, in table order.
    std::vector<const Gamezone_reward*> all_wave_rewards;
    // The zone the last run unlocked, above 0 until the title's popups have announced it.
    int64_t unlocked_zone_id = -1;
    // The unlock popup has announced `unlocked_zone_id`.
    engine::Signal<> zone_unlocked;

    // ---- the selected zone
    // The selected zone; 1 before start-up.
    int64_t get_current_zone_id() const;
    const GameDRGameZone* get_current_zone_config() const;
    // The zone's chance that a killed enemy drops materials; 1 without a row.
    double get_current_zone_drop_rate() const;
    // The selected zone's map icon (a placeholder, with one warning, when it is missing).
    std::shared_ptr<engine::Texture> get_current_zone_texture() const;
    static std::string get_zone_texture_path(int64_t zone_id);
    // The best wave reached in the selected zone; PASS_WAVE_FLAG once the zone was passed.
    int64_t get_zone_max_wave() const;

    // ---- unlocking and selecting
    int64_t get_max_unlocked_zoned_id() const;
    // Selects an unlocked zone and saves; any other zone is ignored.
    void set_current_zone(int64_t character_id, int64_t zone_id);
    bool unlock_current_character_max_zone(int64_t zone_id);
    // Selects the zone and saves; it also unlocks it, answering true, when it lies above the
    // highest unlocked zone and not beyond the last normal zone.
    bool unlock_max_zone(int64_t character_id, int64_t zone_id);
    // Keeps `wave` as the selected zone's best when it beats the stored one, and saves.
    void set_zone_max_wave(int64_t wave);

    // ---- zone chests
    // Unlocks the zone's chests that a run earned: after a win all of them, after a loss those
    // (but the last) whose wave the completed `wave` reaches; nothing is ever locked again. Then
    // the chests' red point is refreshed. A zone without a chest row: a line, nothing else.
    void unlock_zone_reward(int64_t zone_id, bool won, int64_t wave);
    // A chest not yet claimed: its zone id as text, its place in the zone's row (from 1), and
    // 1 while it is unlocked, else 0.
    struct ZoneChestStatus {
        std::string zone_id;
        int64_t index = 0;
        int64_t status = 0;
        bool operator==(const ZoneChestStatus&) const = default;
    };
    // Every chest not yet claimed, in table order; the red point "main,zone_reward" becomes
    // the number of those unlocked.
    std::vector<ZoneChestStatus> check_has_zone_reward(int64_t character_id);
    // Claims the zone's chest at `index` (from 1): its rewards are granted and saved first, then
    // the chest is written claimed and the other data saved, so that a claim cut short loses
    // nothing; the reward tip shows the rewards and the red point is refreshed. A chest already
    // claimed, or one the table lacks, is refused with a line.
    void collect_zone_reward(int64_t character_id, int64_t zone_id, int64_t index);
    // The chest screen's claimed check, which answers false for every chest.
    bool is_zone_reward_gained(int64_t /*zone_id*/, int64_t /*reward_index*/) const {
        return false;
    }

private:
    // The shared zone progress record (made on first use); null before start-up.
    std::shared_ptr<ZoneItemInfo> zone_record() const;
    const GameDRGameZoneReward* zone_chest_row(int64_t zone_id) const;
    void save_other_data() const;

    const Types* config_ = nullptr;  // App's tables, from the start-up on
    ZoneInfo* zone_info_ = nullptr;
};

}  // namespace game
