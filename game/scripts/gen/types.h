#pragma once

#include <optional>

#include "game/scripts/gen/config_enums.h"
#include "game/scripts/gen/config_error.h"
#include "game/scripts/gen/config_loader.h"
#include "game/scripts/gen/config_records.h"
#include "game/scripts/gen/config_table.h"
#include "game/scripts/gen/global_dt_global.h"

namespace game {

using ItemTbItem = ConfigTable<ItemItem>;
using ItemTbMasteryItem = ConfigTable<ItemMasteryItem>;
using ItemTbRewardItem = ConfigTable<ItemRewardItem>;
using ItemTbConditionItem = ConfigTable<ItemConditionItem>;
using GameDTDaily = ConfigTable<GameDRDaily>;
using GameDTDailyReward = ConfigTable<GameDRDailyReward>;
using GameDTIap = ConfigTable<GameDRIap>;
using GameDTPartrol = ConfigTable<GameDRPartrol>;
using GameDTMastery = ConfigTable<GameDRMastery>;
using GameDTCharacter = ConfigTable<GameDRCharacter>;
using GameDTCharacterLevel = ConfigTable<GameDRCharacterLevel>;
using GameDTCharacterLevelCost = ConfigTable<GameDRCharacterLevelCost>;
using GameDTGift = ConfigTable<GameDRGift>;
using GameDTQuality = ConfigTable<GameDRQuality>;
using GameDTChallenge = ConfigTable<GameDRChallenge>;
using GameDTTaskDaily = ConfigTable<GameDRTaskDaily>;
using GameDTTaskDailyReward = ConfigTable<GameDRTaskDailyReward>;
using GameDTShopChest = ConfigTable<GameDRShopChest>;
using GameDTDifficulty = ConfigTable<GameDRDifficulty>;
using GameDTGoldIap = ConfigTable<GameDRGoldIap>;
using GameDTRoleIap = ConfigTable<GameDRRoleIap>;
using GameDTDiamondGainRolePercent = ConfigTable<GameDRDiamondGainRolePercent>;
using GameDTRedPoint = ConfigTable<GameDRRedPoint>;
using GameDTFund = ConfigTable<GameDRFund>;
using GameDTGameZone = ConfigTable<GameDRGameZone>;
using GameDTWaveGroup = ConfigTable<GameDRWaveGroup>;
using GameDTWaveUnit = ConfigTable<GameDRWaveUnit>;
using GameDTSevenDay = ConfigTable<GameDRSevenDay>;
using GameDTSevenDayReward = ConfigTable<GameDRSevenDayReward>;
using GameDTGameZoneReward = ConfigTable<GameDRGameZoneReward>;
using GameDTChallengeTier = ConfigTable<GameDRChallengeTier>;

// The configuration record module: the game's 32 balance and meta-game tables, built once at
// start-up from what a loader hands over, then only read. Its owner (App) keeps the one
// instance; readers reach a table as a member.
//
// Construction asks the loader for each table by its file's base name, in the order of the
// members below, and builds each before asking for the next. A table that cannot be built
// (no array, a row that is not an object, a missing key, a value of the wrong type, a global
// file without exactly one row) stops the build there: `error` names it, and the tables from
// it on stay empty. Once all are built, every id that a row names in another table is looked
// up there; `unknown_id` names the first that finds no row. The tables stay usable then (the
// game's readers fall back on a missing row), but start-up refuses them.
class Types {
public:
    explicit Types(ConfigLoader& loader);
    Types(const Types&) = delete;
    Types& operator=(const Types&) = delete;

    // The table that stopped the build, or nothing when all 32 were built.
    const std::optional<ConfigError>& error() const { return _error; }
    // The first id named in another table that has no row of it, checked when all 32 were built.
    const std::optional<ConfigError>& unknown_id() const { return _unknown_id; }

    ItemTbItem TbItem;                                      // "item_tbitem"
    ItemTbMasteryItem TbMasteryItem;                        // "item_tbmasteryitem"
    ItemTbRewardItem TbRewardItem;                          // "item_tbrewarditem"
    ItemTbConditionItem TbConditionItem;                    // "item_tbconditionitem"
    GameDTDaily DTDaily;                                    // "game_dtdaily"
    GameDTDailyReward DTDailyReward;                        // "game_dtdailyreward"
    GameDTIap DTIap;                                        // "game_dtiap", keyed by product id
    GameDTPartrol DTPartrol;                                // "game_dtpartrol"
    GlobalDTGlobal DTGlobal;                                // "global_dtglobal", one row
    GameDTMastery DTMastery;                                // "game_dtmastery"
    GameDTCharacter DTCharacter;                            // "game_dtcharacter"
    GameDTCharacterLevel DTCharacterLevel;                  // "game_dtcharacterlevel"
    GameDTCharacterLevelCost DTCharacterLevelCost;          // "game_dtcharacterlevelcost"
    GameDTGift DTGift;                                      // "game_dtgift"
    GameDTQuality DTQuality;                                // "game_dtquality"
    GameDTChallenge DTChallenge;                            // "game_dtchallenge"
    GameDTTaskDaily DTTaskDaily;                            // "game_dttaskdaily"
    GameDTTaskDailyReward DTTaskDailyReward;                // "game_dttaskdailyreward"
    GameDTShopChest DTShopChest;                            // "game_dtshopchest"
    GameDTDifficulty DTDifficulty;                          // "game_dtdifficulty"
    GameDTGoldIap DTGoldIap;                                // "game_dtgoldiap"
    GameDTRoleIap DTRoleIap;                                // "game_dtroleiap"
    GameDTDiamondGainRolePercent DTDiamondGainRolePercent;  // "game_dtdiamondgainrolepercent"
    GameDTRedPoint DTRedPoint;                              // "game_dtredpoint"
    GameDTFund DTFund;                                      // "game_dtfund"
    GameDTGameZone DTGameZone;                              // "game_dtgamezone"
    GameDTWaveGroup DTWaveGroup;                            // "game_dtwavegroup"
    GameDTWaveUnit DTWaveUnit;                              // "game_dtwaveunit"
    GameDTSevenDay DTSevenDay;                              // "game_dtsevenday"
    GameDTSevenDayReward DTSevenDayReward;                  // "game_dtsevendayreward"
    GameDTGameZoneReward DTGameZoneReward;                  // "game_dtgamezonereward"
    GameDTChallengeTier DTChallengeTier;                    // "game_dtchallengetier"

private:
    std::optional<ConfigError> _error;
    std::optional<ConfigError> _unknown_id;
};

}  // namespace game
