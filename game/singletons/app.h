#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "game/effects/effect.h"
#include "game/items/character_data.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/data/player_info.h"

namespace game {

struct ZoneItemInfo;
class ZoneInfo;

// A character's configuration row and the player's progress with it; either may be missing.
struct CharacterRecord {
    const GameDRCharacter* config = nullptr;
    std::shared_ptr<CharacterGrow> store;
};

// The meta game's central service. This part of it owns the configuration tables, turns a
// character's level and quality rows into the effects of its runs, and answers the current
// zone.
class App : public engine::Node {
public:
    using Effects = std::vector<std::shared_ptr<Effect>>;

    static constexpr double DEFAULT_CHARACTER_ID = 10001;
    static constexpr int64_t MAX_CHARACTER_LEVEL = 50;
    static constexpr int64_t MAX_CHARACTER_QUALITY = 5;

    App() : engine::Node("App") {}

    // The configuration tables, null when they could not be built (then `config_problem` says
    // which file, row and key, and the game does not start).
    const Types* config() const { return config_.get(); }
    const std::string& config_problem() const { return config_problem_; }

    // ---- characters
    // First launch: selects character 10001 and unlocks it at quality 1, level 0.
    void character_init();
    int64_t get_current_character_id() const;
    // The cached pair of a character id.
    CharacterRecord get_character_by_id(double id);
    std::shared_ptr<CharacterGrow> get_character_store(double id);
    // The character resource whose `my_id` is the row's `key`; null when none.
    std::shared_ptr<CharacterData> get_character_res(const GameDRCharacter& row) const;
    std::shared_ptr<CharacterData> get_character_res_by_id(double id) const;
    // Prepares the run state for a character: reset, the zone's drop rate, the character.
    void add_temp_character(double id);

    // ---- character effects
    static double get_character_effect_id(double character_id, int64_t level) {
        return character_id * 100 + static_cast<double>(level);
    }
    // The effect of one entry of a level or quality row (`index` counts from 0).
    std::shared_ptr<Effect> createEffect(double effect_id, size_t index, const Gamestat_effect& entry) const;
    // Whether an entry's effect file names that resource (".json" is added to a bare name).
    static bool is_effect_file_euqal(std::string_view effect_file, std::string_view resource_path);
    Effects get_character_effects_of_level(double character_id, int64_t level) const;
    // Every effect of the level rows 1 to the character's level, in level and row order.
    Effects get_character_all_level_effects(double character_id);
    // The effects of one quality row; nothing when the row is missing.
    std::optional<Effects> get_character_quality_effects(double character_id, int64_t quality) const;
    // The quality effects in force at `quality`: later qualities replace earlier effects filed
    // under the same name (`replace_file`, else `effect_file`).
    Effects get_character_quality_effects_to_level(double character_id, int64_t quality) const;
    Effects get_character_all_quailty_effects(double character_id);

    // ---- zones
    // Binds the shared zone progress record.
    void game_zone_init();
    // The selected zone; 1 before start-up.
    int64_t get_current_zone_id() const;
    const GameDRGameZone* get_current_zone_config() const;
    // The zone's chance that a killed enemy drops materials; 1 without a row.
    double get_current_zone_drop_rate() const;

    // ---- flow
    // Whether the menus are entered from a finished run.
    void change_from_game(bool from_game) { from_game_ = from_game; }
    bool is_from_game() const { return from_game_; }

protected:
    void _ready() override;

private:
    std::unique_ptr<Types> config_;
    std::string config_problem_;
    std::vector<std::pair<double, CharacterRecord>> character_map_;
    ZoneInfo* zone_info_ = nullptr;
    bool from_game_ = false;
};

}  // namespace game
