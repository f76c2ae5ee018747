#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/variant.h"

namespace game {

// The player's unlocks, settings and lifetime counters, in memory. At start-up it lists what
// the catalogue unlocks by default, resets the run state and applies the settings.
class ProgressData : public engine::Node {
public:
    ProgressData();

    // Ids in the order they were added: items and consumables by `my_id`, weapons by
    // `weapon_id`, upgrades by `upgrade_id` (one id opens every tier).
    std::vector<std::string> characters_unlocked;
    std::vector<std::string> upgrades_unlocked;
    std::vector<std::string> consumables_unlocked;
    std::vector<std::string> weapons_unlocked;
    std::vector<std::string> items_unlocked;
    std::vector<std::string> challenges_completed;

    // Settings with their defaults ("enemy_scaling", "language", "manual_aim", ...).
    engine::Dictionary settings;
    // Lifetime counters: "enemies_killed", "materials_collected", "trees_killed".
    engine::Dictionary data;
    // Selectable languages: name and locale, in the order the options list them.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> LANGUAGES = {{
        {"english", "en"}, {"french", "fr"}, {"schinese", "zh"}, {"tchinese", "zh_TW"},
        {"japanese", "ja"}, {"koreana", "ko"}, {"russian", "ru"}, {"polish", "pl"},
        {"spanish", "es"}, {"brazilian", "pt"}, {"german", "de"},
    }};

    // Appends every catalogue entry marked unlocked by default to its list, each id once.
    void add_unlocked_by_default();
    // Sets the translation locale and resets the run's background.
    void apply_settings();
    // Adds one to a lifetime counter; kept until the next save.
    void add_data(std::string_view key);

protected:
    void _ready() override;
};

}  // namespace game
