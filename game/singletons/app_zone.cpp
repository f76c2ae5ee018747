// App's zones: the selected zone and its row, and the zone records built for a run.
#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/service_access.h"
#include "game/zones/game_zone_builder.h"

namespace game {

void App::game_zone_init() {
    if (auto* other = service<OtherData>(*this)) zone_info_ = &other->get_ZoneInfo();
    for (const GameDRGameZone& zone : config_->DTGameZone.get_data_list()) {
        if (zone.type == static_cast<int64_t>(Gamezone_type::NORMAL)) game_max_zone_id = zone.id;
    }
    all_wave_rewards.clear();
    for (const GameDRGameZoneReward& row : config_->DTGameZoneReward.get_data_list()) {
        for (const Gamezone_reward& chest : row.rewards) all_wave_rewards.push_back(&chest);
    }
}

std::string App::get_zone_texture_path(int64_t zone_id) {
    std::string digits = std::to_string(zone_id);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return std::string(MAP_ICON_FOLDER) + "zone_" + digits + ".png";
}

std::shared_ptr<engine::Texture> App::get_current_zone_texture() const {
    return engine_of(*this).textures().load(get_zone_texture_path(get_current_zone_id()));
}

int64_t App::get_current_zone_id() const {
    if (!zone_info_) return 1;
    auto zone = zone_info_->get_zone_data(DEFAULT_CHARACTER_ID, true);
    return zone->selected_zone_id;
}

int64_t App::get_zone_max_wave() const {
    if (!zone_info_) return 0;
    return zone_info_->get_zone_data(DEFAULT_CHARACTER_ID, true)
        ->get_max_wave(get_current_zone_id());
}

const GameDRGameZone* App::get_current_zone_config() const {
    return config_ ? config_->DTGameZone.get(get_current_zone_id()) : nullptr;
}

double App::get_current_zone_drop_rate() const {
    const GameDRGameZone* zone = get_current_zone_config();
    return zone ? zone->drop_rate : 1.0;
}

std::shared_ptr<ZoneData> App::create_game_zone(int64_t zone_id) const {
    if (!config_) return nullptr;
    engine::Engine& eng = engine_of(*this);
    return GameZoneBuilder(*config_, eng.scenes(), eng.log()).create_game_zone(zone_id);
}

std::shared_ptr<ZoneData> App::create_selected_game_zone() const {
    return create_game_zone(get_current_zone_id());
}

std::shared_ptr<ZoneData> App::create_gold_challenge_game_zone() const {
    return create_game_zone(GOLD_CHALLENGE_ZONE_ID);
}

const GameDRWaveUnit* App::get_wave_unit_config(int64_t wave_unit_id) const {
    return config_ ? config_->DTWaveUnit.get(wave_unit_id) : nullptr;
}

const GameDRWaveGroup* App::get_wave_group_config(int64_t wave_groupt_id) const {
    return config_ ? config_->DTWaveGroup.get(wave_groupt_id) : nullptr;
}

}  // namespace game
