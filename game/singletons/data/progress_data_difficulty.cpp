// The difficulty records of the save file: per character and zone (line 8) and the run counts
// per difficulty value (line 15).
#include <algorithm>

#include "game/singletons/data/progress_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

std::shared_ptr<ZoneDifficultyInfo> ProgressData::get_character_difficulty_info(
    std::string_view character_id, int64_t zone_id) const {
    for (const auto& character : difficulties_unlocked) {
        if (character->character_id == character_id) return character->find_zone(zone_id);
    }
    return nullptr;
}

ScoreRules ProgressData::score_rules() {
    return {settings.get("endless_score_storing").to_int(), service<RunData>(*this)};
}

DiffcultInfo& ProgressData::get_diffcult_info(double diffcult) {
    return *difficultie_info.get_or_add(diffcult_key(diffcult));
}

void ProgressData::add_end_game_times(double diffcult) {
    ++get_diffcult_info(diffcult).end_game_times;
    save();
}

void ProgressData::try_set_game_lifetime(double diffcult, int64_t lifetime) {
    DiffcultInfo& info = get_diffcult_info(diffcult);
    info.lifetime = std::max(info.lifetime, lifetime);
    save();
}

}  // namespace game
