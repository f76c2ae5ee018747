#include "game/singletons/mastery_manager.h"

#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

void MasteryManager::_ready() {
    auto& other = required_service<OtherData>(*this);
    for (const auto& [key, item] : other.get_MasteryInfo().get_all_mastery_item()) {
        int64_t num = 0;
        const ItemMasteryItem* talent =
            item->gained ? matching_talent(item->id, item->mastery_id, item->index, num) : nullptr;
        if (talent) add_out_of_game(*talent, num);
    }
}

void MasteryManager::add_out_of_game(const ItemMasteryItem& talent, int64_t num) {
    if (talent.in_game.to_bool()) return;
    const std::string type = talent.mastery_type.to_string();
    out_of_game_effects_.set(type, out_of_game_effects_.get(type).to_int() + num);
}

const GameDRMastery* MasteryManager::get_mastery_config(double id) const {
    const auto* app = service<App>(*this);
    return app && app->config() ? app->config()->DTMastery.get(id) : nullptr;
}

const ItemMasteryItem* MasteryManager::get_MasteryItem_config(double id) const {
    const auto* app = service<App>(*this);
    return app && app->config() ? app->config()->TbMasteryItem.get(id) : nullptr;
}

const ItemMasteryItem* MasteryManager::matching_talent(int64_t id, int64_t mastery_id,
                                                       int64_t index, int64_t& num) const {
    const GameDRMastery* row = get_mastery_config(static_cast<double>(id));
    if (!row || index < 0 || static_cast<size_t>(index) >= row->exchange.size()) return nullptr;
    const ItemItemExchange& entry = row->exchange[static_cast<size_t>(index)];
    if (entry.id.to_int() != mastery_id) return nullptr;
    num = entry.num.to_int();
    return get_MasteryItem_config(static_cast<double>(mastery_id));
}

bool MasteryManager::get_gain_mastery(int64_t id, int64_t mastery_id, int64_t index) {
    auto& other = required_service<OtherData>(*this);
    other.get_MasteryInfo().check_mastery_item(id, mastery_id, index);
    return other.get_MasteryInfo().get_gained(id, mastery_id, index);
}

void MasteryManager::set_gain_mastery(int64_t id, int64_t mastery_id, int64_t index) {
    auto& other = required_service<OtherData>(*this);
    other.get_MasteryInfo().check_mastery_item(id, mastery_id, index);
    other.get_MasteryInfo().set_gained(id, mastery_id, index, true);
    int64_t num = 0;
    const ItemMasteryItem* talent = matching_talent(id, mastery_id, index, num);
    if (talent) add_out_of_game(*talent, num);
}

void MasteryManager::add_stat_to_run_data() const {
    auto* other = service<OtherData>(*this);
    auto* run = service<RunData>(*this);
    if (!other || !run) return;
    for (const auto& [key, item] : other->get_MasteryInfo().get_all_mastery_item()) {
        if (!item->gained) continue;
        int64_t num = 0;
        const ItemMasteryItem* talent =
            matching_talent(item->id, item->mastery_id, item->index, num);
        if (talent && talent->in_game.to_bool())
            run->add_stat(talent->mastery_type.to_string(), num);
    }
}

int64_t MasteryManager::get_stat_to_outof_game_effect(std::string_view key) const {
    return out_of_game_effects_.get(key).to_int();
}

void MasteryManager::check_unlock_talent(bool /*refresh*/) {
    const auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    const auto* players = service<PlayerData>(*this);
    auto* red_points = service<RedPointManager>(*this);
    if (!app || !app->config() || !other || !players || !red_points) return;
    const PlayerInfo& player = players->getPlayer();
    int64_t open_rows = 0;
    for (const GameDRMastery& row : app->config()->DTMastery.get_data_list()) {
        if (player.level < row.unlockLevel.to_int()) continue;
        // The low chain is paid in gold, the high one in talent points.
        const int64_t purse = row.quality.to_int() == 1 ? player.gold : player.talent;
        const int64_t id = row.id.to_int();
        for (size_t i = 0; i < row.consume.size() && i < row.exchange.size(); ++i) {
            const auto index = static_cast<int64_t>(i);
            const int64_t talent = row.exchange[i].id.to_int();
            if (other->get_MasteryInfo().get_gained(id, talent, index)) continue;
            if (row.consume[i].num.to_int() <= purse) {
                ++open_rows;
                break;
            }
        }
    }
    red_points->set_red_point_num(RedPointManager::MAIN_TALENT_BUTTON, open_rows);
}

}  // namespace game
