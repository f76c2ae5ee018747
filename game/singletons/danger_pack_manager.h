#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

class AchievementInfo;
struct GameDRIap;

// The zone packs (one store pack per zone) and the outcome of the last run that the pack offer
// follows: which packs were bought, how often each zone was lost, whether the last run was won,
// lost or left. Every change saves the other data at once.
class DangerPackManager : public engine::Node {
public:
    static constexpr std::string_view ZONE_PACK_PREFIX = "com.morquell.games.kelb.zonepack";
    static constexpr std::string_view LOST_KEY = "iap_danger_pack_lost";
    static constexpr std::string_view WON_KEY = "iap_danger_pack_won";
    static constexpr std::string_view LAST_KEY = "iap_danger_pack_last";
    // Outcomes of the last run.
    static constexpr int64_t LOST = 0;
    static constexpr int64_t WON = 1;
    static constexpr int64_t CANCELLED = 2;

    DangerPackManager() : engine::Node("DangerPackManager") {}

    static std::string zone_pack_id(int64_t zone) {
        return std::string(ZONE_PACK_PREFIX) + std::to_string(zone);
    }
    // The highest unlocked zone over the zone progress records; 0 when there is none.
    int64_t get_max_difficult() const;
    // The zone packs of the store table in table order: the k-th is zone k's.
    std::vector<const GameDRIap*> get_all_danger_pack_config() const;
    // Those of the unlocked zones, bought or not.
    std::vector<const GameDRIap*> get_all_unlock_danger_pack_config() const;
    // How many of the unlocked zones' packs are not bought.
    int64_t get_enable_danger_pack_count() const;
    bool isGained_danger_pack(int64_t zone) const {
        return isGained_danger_pack_by_key(zone_pack_id(zone));
    }
    bool isGained_danger_pack_by_key(std::string_view key) const;
    // Marks the pack bought, saves and emits `danger_pack_purchase`.
    void gain_danger_pack(std::string_view key);

    void danger_lost(int64_t zone);
    void danger_won(int64_t zone);
    // One more won run toward the zone's pack.
    void trigger_danger_pack(int64_t zone);
    // The last run was left without earnings; the zone stays.
    void danger_cancel();
    int64_t get_last_danger() const;
    // True before any run was recorded.
    bool is_last_danger_lost() const;
    // On the 2nd, 4th, ... loss in `zone`: queues the offer of the highest unlocked zone whose
    // pack is not bought ("PanelChapterGift" with its "pageNo") and answers true.
    bool Check_popup_danger_pack(int64_t zone);

    engine::Signal<std::string> danger_pack_purchase;

private:
    AchievementInfo* packs() const;
    AchievementInfo* outcomes() const;
    void save() const;
};

}  // namespace game
