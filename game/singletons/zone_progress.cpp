// The zone progress: zones unlocked by wins, the selected zone, the best waves, and the zone
// chests unlocked by the waves a run completes and claimed in order.
#include "game/singletons/zone_progress.h"

#include <string>

#include "engine/engine.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

// The player's character, which the zone record (one for every character) only passes along.
int64_t current_character_id(const engine::Node& from) {
    const auto* players = service<PlayerData>(from);
    return players ? players->getPlayer().character_id : 0;
}

}  // namespace

std::shared_ptr<ZoneItemInfo> ZoneProgress::zone_record() const {
    // The default character's id is the key whatever character is being played, which is how all
    // characters come to share one record.
    return zone_info_ ? zone_info_->get_zone_data(Characters::DEFAULT_CHARACTER_ID, true) : nullptr;
}

const GameDRGameZoneReward* ZoneProgress::zone_chest_row(int64_t zone_id) const {
    return config_ ? config_->DTGameZoneReward.get(zone_id) : nullptr;
}

void ZoneProgress::save_other_data() const {
    if (auto* other = service<OtherData>(*this)) other->save();
}

// ---- the selected zone -------------------------------------------------------------------

void ZoneProgress::game_zone_init(const Types& tables) {
    // Only the address is kept, and the chest list below points into the same tables, so the
    // tables must outlive this service and stay unchanged in memory.
    config_ = &tables;
    if (auto* other = service<OtherData>(*this)) zone_info_ = &other->get_ZoneInfo();
    for (const GameDRGameZone& zone : config_->DTGameZone.get_data_list()) {
        // Each normal zone overwrites the one before, so the table's order decides: the final
        // normal row gives the id, even if an earlier row had a higher one.
        if (zone.type == static_cast<int64_t>(Gamezone_type::NORMAL)) game_max_zone_id = zone.id;
    }
    // Emptied first, so that a repeated start-up does not list the chests twice.
    all_wave_rewards.clear();
    for (const GameDRGameZoneReward& row : config_->DTGameZoneReward.get_data_list()) {
        for (const Gamezone_reward& chest : row.rewards) all_wave_rewards.push_back(&chest);
    }
}

int64_t ZoneProgress::get_current_zone_id() const {
    if (!zone_info_) return 1;
    auto zone = zone_info_->get_zone_data(Characters::DEFAULT_CHARACTER_ID, true);
    return zone->selected_zone_id;
}

const GameDRGameZone* ZoneProgress::get_current_zone_config() const {
    return config_ ? config_->DTGameZone.get(get_current_zone_id()) : nullptr;
}

double ZoneProgress::get_current_zone_drop_rate() const {
    const GameDRGameZone* zone = get_current_zone_config();
    return zone ? zone->drop_rate : 1.0;
}

std::string ZoneProgress::get_zone_texture_path(int64_t zone_id) {
    std::string digits = std::to_string(zone_id);
    // Pads to three digits: 7 becomes 007 and 12 becomes 012, while 1000 stays whole. The test
    // also keeps the unsigned subtraction from wrapping for longer ids.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return std::string(MAP_ICON_FOLDER) + "zone_" + digits + ".png";
}

std::shared_ptr<engine::Texture> ZoneProgress::get_current_zone_texture() const {
    return engine_of(*this).textures().load(get_zone_texture_path(get_current_zone_id()));
}

int64_t ZoneProgress::get_zone_max_wave() const {
    if (!zone_info_) return 0;
    return zone_info_->get_zone_data(Characters::DEFAULT_CHARACTER_ID, true)
        ->get_max_wave(get_current_zone_id());
}

// ---- unlocking and selecting ---------------------------------------------------------------

int64_t ZoneProgress::get_max_unlocked_zoned_id() const {
    const auto zone = zone_record();
    return zone ? zone->max_zone_id : 1;
}

void ZoneProgress::set_current_zone(int64_t /*character_id*/, int64_t zone_id) {
    const auto zone = zone_record();
    // With 3 as the highest unlocked zone, ids 1 to 3 are accepted; 0 or 4 leaves the selection as
    // it was and nothing is saved.
    if (!zone || zone_id < 1 || zone_id > zone->max_zone_id) return;
    zone->selected_zone_id = zone_id;
    save_other_data();
}

bool ZoneProgress::unlock_current_character_max_zone(int64_t zone_id) {
    return unlock_max_zone(current_character_id(*this), zone_id);
}

bool ZoneProgress::unlock_max_zone(int64_t /*character_id*/, int64_t zone_id) {
    const auto zone = zone_record();
    if (!zone) return false;
    // Worked out before the record changes, since the comparison needs the old maximum. With 3 as
    // the highest unlocked zone and 10 as the last normal one, zone 4 raises the maximum and
    // returns true, while zone 2 is only selected and returns false.
    const bool unlocks = zone_id > zone->max_zone_id && zone_id <= game_max_zone_id;
    if (unlocks) zone->max_zone_id = zone_id;
    zone->selected_zone_id = zone_id;
    save_other_data();
    return unlocks;
}

void ZoneProgress::set_zone_max_wave(int64_t wave) {
    const auto zone = zone_record();
    if (!zone) return;
    const int64_t selected = zone->selected_zone_id;
    // An equal wave also stops here, which spares a save. A stored PASS_WAVE_FLAG of 999 likewise
    // holds against any lower wave, so replaying a passed zone does not undo the mark.
    if (zone->get_max_wave(selected) >= wave) return;
    zone->set_max_wave(selected, wave);
    save_other_data();
}

void ZoneProgress::unlock_zone_reward(int64_t zone_id, bool won, int64_t wave) {
    const auto zone = zone_record();
    const GameDRGameZoneReward* row = zone_chest_row(zone_id);
    if (!zone || !row || row->rewards.empty()) {
        engine_of(*this).log().error("zones: zone " + std::to_string(zone_id) +
                                     " has no chests; none is unlocked");
        return;
    }
    if (won) {
        // Unlocking is stored as one number per zone, the highest unlocked index, so writing the
        // last chest's index opens the whole row at once.
        zone->set_unlocked(zone_id, row->rewards.back().index);
        save_other_data();
    } else {
        // The bound leaves out the last chest. Take chests 1, 2 and 3 at waves 5, 10 and 20, none
        // unlocked yet, and a loss after wave 12: the mark rises to 1, then to 2, and chest 3 is
        // not looked at.
        for (size_t i = 0; i + 1 < row->rewards.size(); ++i) {
            const Gamezone_reward& chest = row->rewards[i];
            // Chests at or below the stored mark are passed over, so a poorer later run cannot
            // lower it.
            if (wave < chest.wave || chest.index <= zone->get_unlocked(zone_id)) continue;
            zone->set_unlocked(zone_id, chest.index);
            save_other_data();
        }
    }
    // Runs even when no chest was newly unlocked; the returned list is not needed here, only the
    // refresh of the red point.
    check_has_zone_reward(current_character_id(*this));
}

std::vector<ZoneProgress::ZoneChestStatus> ZoneProgress::check_has_zone_reward(
    int64_t /*character_id*/) {
    std::vector<ZoneChestStatus> pending;
    const auto zone = zone_record();
    if (!zone || !config_) return pending;
    int64_t claimable = 0;
    for (const GameDRGameZoneReward& row : config_->DTGameZoneReward.get_data_list()) {
        const int64_t id = row.id;
        const int64_t gained = zone->get_gained(id);
        const int64_t unlocked = zone->get_unlocked(id);
        for (const Gamezone_reward& chest : row.rewards) {
            const int64_t index = chest.index;
            // Claims too are stored as one highest index, so a chest at or below it counts as
            // claimed.
            if (index <= gained) continue;
            // With chest 1 claimed and chests up to 2 unlocked in a row of three, chest 1 is left
            // out, chest 2 gets status 1 and chest 3 status 0. The status is also what is added to
            // the count, so this row adds 1.
            const int64_t status = index <= unlocked ? 1 : 0;
            claimable += status;
            pending.push_back({std::to_string(id), index, status});
        }
    }
    // The number is set even when it is 0, so that the old count does not linger after the last
    // claim.
    if (auto* red_points = service<RedPointManager>(*this))
        red_points->set_red_point_num(RedPointManager::MAIN_ZONE_REWARD, claimable);
    return pending;
}

void ZoneProgress::collect_zone_reward(int64_t character_id, int64_t zone_id, int64_t index) {
    const auto zone = zone_record();
    const GameDRGameZoneReward* row = zone_chest_row(zone_id);
    engine::Engine& eng = engine_of(*this);
    const std::string chest_name =
        "chest " + std::to_string(index) + " of zone " + std::to_string(zone_id);
    // The bounds are tested before the row is indexed: an index of 0 would turn into a huge
    // unsigned position in the lookup below.
    if (!zone || !row || index < 1 || index > static_cast<int64_t>(row->rewards.size())) {
        eng.log().error("zones: no " + chest_name + " to claim");
        return;
    }
    if (index <= zone->get_gained(zone_id)) {
        eng.log().error("zones: " + chest_name + " was claimed already");
        return;
    }
    // The chest is found by its place in the row, but the claimed mark is written from its own
    // index, so the table has to number each row's chests 1, 2, 3 in order.
    const Gamezone_reward& chest = row->rewards[static_cast<size_t>(index - 1)];
    // The rewards are granted and saved, and shown in the reward tip, before the chest counts
    // as claimed.
    if (auto* rewards = service<RewardManger>(*this)) rewards->ShowExchangesTip(chest.rewards);
    // Both fields are changed before the one save that follows, so they reach the saved data
    // together.
    zone->reward_total_index = chest.total_index;
    zone->set_gained(zone_id, chest.index);
    save_other_data();
    check_has_zone_reward(character_id);
}

}  // namespace game
