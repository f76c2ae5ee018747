#pragma once

namespace game {

// The enumerations that content resources and the run rules share. The numbers are part of
// the content files and of the save file.

// Rarity of items, weapons, upgrades and consumables (COMMON to LEGENDARY), followed by the
// danger tiers that colour a character's tile by the best difficulty beaten with it. Content
// uses the first six; DANGER_0 marks a difficulty-0 win on the character screens only.
enum class Tier {
    COMMON = 0,
    UNCOMMON = 1,
    RARE = 2,
    LEGENDARY = 3,
    DANGER_4 = 4,
    DANGER_5 = 5,
    DANGER_0 = 6
};

// What kind of thing a card shows.
enum class Category { ITEM = 0, WEAPON = 1, CHALLENGE = 2 };

// What a challenge unlocks; selects the catalogue list and the unlock list.
enum class RewardType {
    ITEM = 0,
    WEAPON = 1,
    ZONE = 2,
    STARTING_WEAPON = 3,
    CONSUMABLE = 4,
    UPGRADE = 5,
    CHARACTER = 6,
    DIFFICULTY = 7,
};

// Melee or ranged: selects a weapon's numbers and its slot cap.
enum class WeaponType { MELEE = 0, RANGED = 1 };

// The classes that weapon sets and class bonuses count.
enum class WeaponClass {
    GUN = 0,
    PRIMITIVE = 1,
    HEAVY = 2,
    ELEMENTAL = 3,
    UNARMED = 4,
    PRECISE = 5,
    BLUNT = 6,
    SUPPORT = 7,
    MEDICAL = 8,
    ETHEREAL = 9,
    TOOL = 10,
    EXPLOSIVE = 11,
    BLADE = 12,
};

// Where an appearance sits on the character. OTHER appearances all show; any other position
// shows one at a time.
enum class Position {
    OTHER = 0,
    ABOVE_HEAD = 1,
    TOP_LEFT = 2,
    TOP_RIGHT = 3,
    HAT = 4,
    FOREHEAD = 5,
    EYES = 6,
    NOSE = 7,
    MOUTH = 8,
    BACK = 9,
    NECK = 10,
    TORSO = 11,
    POCKET_LEFT = 12,
    POCKET_RIGHT = 13,
    SKIN = 14,
    TAIL = 15,
    ACCESSORY_LEFT = 16,
    ACCESSORY_RIGHT = 17,
};

// Which appearance wins a position: a new one replaces the shown one when at least as high.
enum class Priority { VERY_LOW = 0, LOW = 1, MEDIUM = 2, HIGH = 3, VERY_HIGH = 4 };

}  // namespace game
