/*
 * Keeps two records inside OtherData: one with the bought flags and a counter under each pack id,
 * the other with the losses per zone, the last result and the last zone. Both are looked up again
 * on each call, and without OtherData the changes do nothing. The offer check reads the losses
 * that danger_lost counts, so a loss must be recorded before the check can include it.
 */
#include "game/singletons/danger_pack_manager.h"

#include <algorithm>

#include "game/scripts/gen/config_enums.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

// Each zone has its own loss counter: zone 3 uses "iap_danger_pack_lost3".
std::string lost_key(int64_t zone) {
    return std::string(DangerPackManager::LOST_KEY) + std::to_string(zone);
}

}  // namespace

AchievementInfo* DangerPackManager::packs() const {
    auto* other = service<OtherData>(*this);
    return other ? &other->get_DangerPackInfo() : nullptr;
}

AchievementInfo* DangerPackManager::outcomes() const {
    auto* other = service<OtherData>(*this);
    return other ? &other->get_DangerLostInfo() : nullptr;
}

void DangerPackManager::save() const {
    if (auto* other = service<OtherData>(*this)) other->save();
}

int64_t DangerPackManager::get_max_difficult() const {
    auto& other = required_service<OtherData>(*this);
    // Every character shares one zone progress record.
    auto shared = other.get_ZoneInfo().get_zone_data(0, false);
    // The floor of 0 matters to get_all_unlock_danger_pack_config: a negative zone cast to size_t
    // would become huge and unlock every pack.
    return shared ? std::max<int64_t>(0, shared->max_zone_id) : 0;
}

std::vector<const GameDRIap*> DangerPackManager::get_all_danger_pack_config() const {
    std::vector<const GameDRIap*> rows;
    const auto* app = service<App>(*this);
    if (!app || !app->config()) return rows;
    // The rows are not copied; the result points into the app's config and owns nothing.
    for (const GameDRIap& row : app->config()->DTIap.get_data_list())
        if (row.iap_type == static_cast<int64_t>(Gameiap_type::zone_pack)) rows.push_back(&row);
    return rows;
}

std::vector<const GameDRIap*> DangerPackManager::get_all_unlock_danger_pack_config() const {
    std::vector<const GameDRIap*> rows = get_all_danger_pack_config();
    // Relies on table order. With 10 rows and highest zone 3 the first three stay; with zone 12
    // all ten stay, as the minimum keeps resize from appending null pointers.
    rows.resize(std::min(rows.size(), static_cast<size_t>(get_max_difficult())));
    return rows;
}

int64_t DangerPackManager::get_enable_danger_pack_count() const {
    int64_t count = 0;
    // Asks by the row's own id, while the popup check builds the id from the zone number; the two
    // agree only while table ids follow zone_pack_id.
    for (const GameDRIap* row : get_all_unlock_danger_pack_config())
        if (!isGained_danger_pack_by_key(row->id)) ++count;
    return count;
}

bool DangerPackManager::isGained_danger_pack_by_key(std::string_view key) const {
    const AchievementInfo* record = packs();
    return record && record->get_gained(key);
}

void DangerPackManager::gain_danger_pack(std::string_view key) {
    AchievementInfo* record = packs();
    if (!record) return;
    // Set and saved before the signal, so a listener already finds the pack bought. Repeating a
    // key emits again.
    record->set_gained(key);
    save();
    danger_pack_purchase.emit(std::string(key));
}

void DangerPackManager::danger_lost(int64_t zone) {
    AchievementInfo* record = outcomes();
    if (!record) return;
    record->set_persist_event(lost_key(zone), 1);
    // Force is needed: without it the larger value wins, so LOST (0) could never replace WON (1),
    // nor zone 2 follow zone 5.
    record->set_stat_event(WON_KEY, LOST, true);
    record->set_stat_event(LAST_KEY, zone, true);
    save();
}

void DangerPackManager::danger_won(int64_t zone) {
    AchievementInfo* record = outcomes();
    if (!record) return;
    record->set_stat_event(WON_KEY, WON, true);
    record->set_stat_event(LAST_KEY, zone, true);
    save();
}

void DangerPackManager::trigger_danger_pack(int64_t zone) {
    AchievementInfo* record = packs();
    if (!record) return;
    // Shares its key with the bought flag but lives in the counter map, so the pack does not
    // become bought.
    record->set_persist_event(zone_pack_id(zone), 1);
    save();
}

void DangerPackManager::danger_cancel() {
    AchievementInfo* record = outcomes();
    if (!record) return;
    record->set_stat_event(WON_KEY, CANCELLED, true);
    save();
}

int64_t DangerPackManager::get_last_danger() const {
    const AchievementInfo* record = outcomes();
    return record ? record->get_stat_event(LAST_KEY) : 0;
}

bool DangerPackManager::is_last_danger_lost() const {
    const AchievementInfo* record = outcomes();
    // A result never stored reads as 0, which equals LOST.
    return !record || record->get_stat_event(WON_KEY) == LOST;
}

bool DangerPackManager::Check_popup_danger_pack(int64_t zone) {
    const AchievementInfo* record = outcomes();
    const int64_t losses = record ? record->get_persist_event(lost_key(zone)) : 0;
    // Zero is tested apart because 0 % 2 is also 0. Losses 1 and 3 stop here, 2 and 4 go on.
    if (losses == 0 || losses % 2 != 0) return false;
    // The offered zone need not be the lost one: with zones up to 3 unlocked and pack 3 bought,
    // pack 2 is offered.
    for (int64_t z = get_max_difficult(); z >= 1; --z) {
        if (isGained_danger_pack(z)) continue;
        if (auto* ui = service<UI>(*this))
            ui->enqueue_or_open_ui(panel_names::CHAPTER_GIFT, {{"pageNo", z}});
        return true;
    }
    return false;
}

}  // namespace game
