#pragma once

namespace game {

// The named values that configuration fields carry as numbers. Member names are those of the
// tables' own vocabulary, spelling included.

// `unlock_type` of GameDRCharacter: unlocked with pieces, or by rewarded ads.
enum class Gameunlock_enum { PIECE = 0, AD = 1 };

// `buyType` of GameDRIap and GameDRGoldIap: taken for an ad, bought in the store, or for diamonds.
enum class Gameget_type { AD = 0, IAP = 1, Diamond = 2 };

// `iap_type` of GameDRIap.
enum class Gameiap_type {
    diamond = 0,
    month_card = 1,
    daily_pack = 2,
    growth_gift = 3,
    zone_pack = 4,
    hero_pack = 5,
    noads = 6,
};

// `type` of GameDRWaveUnit; the same numbers as the spawner's entity types.
enum class Gameunit_type { PLAYER = 0, ENEMEY = 1, NEUTRAL = 2, STRUCTURE = 3, BOSS = 4 };

// `type` of GameDRGameZone.
enum class Gamezone_type { NORMAL = 0, GOLD_CHALLENGE = 1, LOCKED = 2 };

// Reward qualities; no field names it.
enum class ItemEQuality { WHITE = 1, BLUE = 2, PURPLE = 3, RED = 4 };

// Bit flags of file access (READ_WRITE is READ and WRITE together); no field names it.
enum class TestAccessFlag { WRITE = 1, READ = 2, TRUNCATE = 4, NEW = 8, READ_WRITE = 3 };

}  // namespace game
