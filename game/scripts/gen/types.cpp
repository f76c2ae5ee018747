#include "game/scripts/gen/types.h"

namespace game {

Types::Types(ConfigLoader& loader) {
    auto build = [&](std::string_view name, auto& table) {
        if (!_error) _error = table.build(name, loader.call(name));
    };
    build("item_tbitem", TbItem);
    build("item_tbmasteryitem", TbMasteryItem);
    build("item_tbrewarditem", TbRewardItem);
    build("item_tbconditionitem", TbConditionItem);
    build("game_dtdaily", DTDaily);
    build("game_dtdailyreward", DTDailyReward);
    build("game_dtiap", DTIap);
    build("game_dtpartrol", DTPartrol);
    build("global_dtglobal", DTGlobal);
    build("game_dtmastery", DTMastery);
    build("game_dtcharacter", DTCharacter);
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
    build("game_dtgamezone", DTGameZone);
    build("game_dtwavegroup", DTWaveGroup);
    build("game_dtwaveunit", DTWaveUnit);
    build("game_dtsevenday", DTSevenDay);
    build("game_dtsevendayreward", DTSevenDayReward);
    build("game_dtgamezonereward", DTGameZoneReward);
    build("game_dtchallengetier", DTChallengeTier);
}

}  // namespace game
