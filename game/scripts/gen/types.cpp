/*
 * Builds the configuration tables in a fixed order, then looks up the ids their rows name in one
 * another. The builds add to one shared reference list, while `holds` offers a look-up by base
 * name. The look-up waits until the last table is built and is skipped after an error, since a
 * table left empty would make good ids look unknown.
 */
#include "game/scripts/gen/types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace game {

using namespace config_table;

Types::Types(ConfigLoader& loader) {
    std::vector<ConfigReference> references;
    // Whether a table of whole-number ids holds a row of an id, by the table's base name.
    std::unordered_map<std::string_view, std::function<bool(int64_t)>> holds;
    auto build = [&](std::string_view name, auto& table) {
        // The test comes before `loader.call`, so after a failure the loader is asked for nothing
        // more.
        if (!_error) _error = table.build(name, loader.call(name), references);
        using Id = typename std::decay_t<decltype(table)>::Id;
        // A table with text ids is left out, as its `get` takes no whole number. The lambda refers
        // to the member table itself, so it sees the rows built.
        if constexpr (std::is_same_v<Id, int64_t>)
            holds[name] = [&table](int64_t id) { return table.get(id) != nullptr; };
    };
    build(ITEMS, TbItem);
    build(MASTERY_ITEMS, TbMasteryItem);
    build(REWARD_ITEMS, TbRewardItem);
    build(CONDITION_ITEMS, TbConditionItem);
    build("game_dtdaily", DTDaily);
    build("game_dtdailyreward", DTDailyReward);
    build("game_dtiap", DTIap);
    build("game_dtpartrol", DTPartrol);
    // Built outside the lambda, because this table has no `Id` type and takes no reference list.
    if (!_error) _error = DTGlobal.build("global_dtglobal", loader.call("global_dtglobal"));
    build("game_dtmastery", DTMastery);
    build(CHARACTERS, DTCharacter);
    build("game_dtcharacterlevel", DTCharacterLevel);
    build("game_dtcharacterlevelcost", DTCharacterLevelCost);
    build("game_dtgift", DTGift);
    build("game_dtquality", DTQuality);
    build("game_dtchallenge", DTChallenge);
    build("game_dttaskdaily", DTTaskDaily);
    build("game_dttaskdailyreward", DTTaskDailyReward);
    build("game_dtshopchest", DTShopChest);
    build("game_dtdifficulty", DTDifficulty);
    build("game_dtgoldiap", DTGoldIap);
    build("game_dtroleiap", DTRoleIap);
    build("game_dtdiamondgainrolepercent", DTDiamondGainRolePercent);
    build("game_dtredpoint", DTRedPoint);
    build("game_dtfund", DTFund);
    build(ZONES, DTGameZone);
    build(WAVE_GROUPS, DTWaveGroup);
    build(WAVE_UNITS, DTWaveUnit);
    build("game_dtsevenday", DTSevenDay);
    build("game_dtsevendayreward", DTSevenDayReward);
    build("game_dtgamezonereward", DTGameZoneReward);
    build("game_dtchallengetier", DTChallengeTier);
    if (_error) return;
    for (const ConfigReference& ref : references) {
        auto table = holds.find(ref.table);
        // A base name absent from `holds` is reported just like an id without a row.
        if (table != holds.end() && table->second(ref.id)) continue;
        _unknown_id = ConfigError{std::string(ref.file), ref.row, ref.row_id, ref.key,
                                  "is " + std::to_string(ref.id) + ", which names no row of " +
                                      std::string(ref.table) + ".json"};
        return;
    }
}

}  // namespace game
