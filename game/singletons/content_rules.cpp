/*
 * Holds the table of rules for the keys of the project's settings, the catalogues and the content
 * files, and answers lookups in it. Small constexpr helpers build the rows, so the table is fixed
 * at compile time and has no start-up order to respect. A rule belongs to a catalogue path, to one
 * resource type, or to no owner, in which case it is shared. `content_field` picks between an
 * owner's rule and a shared one; `content_fields` hands out the whole table. Views and pointers
 * given to callers stay valid for the whole run, since the table is static and its texts are
 * literals or constants.
 */
#include "game/singletons/content_rules.h"

#include <array>

#include "game/singletons/challenge_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/zone_service.h"

namespace game {

namespace {

using K = ContentKind;

constexpr double PRICE_MAX = 1'000'000;  // far above any price the shop shows
constexpr double AMOUNT_MAX = 1'000'000;
// This bound and the three below are plain numbers, not taken from the enums their notes mention.
// When an enum gains a new last entry, the number must be raised by hand, or content using that
// entry falls outside its range.
constexpr double LAST_TIER = 6;       // Tier::DANGER_0
// Bounds three rules: a weapon's list of classes, a set's class and the shared "weapon_class".
// With 12 as the last index, 13 classes are accepted, 0 to 12.
constexpr double LAST_CLASS = 12;     // WeaponClass::BLADE
constexpr double LAST_POSITION = 17;  // the last place an appearance takes on a character
constexpr double LAST_SIGN = 3;       // Sign::FROM_VALUE
// Arena sides in tiles: the smallest leaves room to walk, the largest stays drawable.
constexpr double ARENA_MIN = 8;
constexpr double ARENA_MAX = 128;

// The owner of a catalogue's rules is the very path its service declares, so moving a catalogue in
// the service's header moves its rules too. Owners are compared as plain text, so a lookup must
// spell the path exactly this way.
constexpr std::string_view ITEMS = ItemService::CATALOGUE_PATH;
constexpr std::string_view RUN = RunData::CONFIG_PATH;
constexpr std::string_view ZONES = ZoneService::CONFIG_PATH;
constexpr std::string_view CHALLENGES = ChallengeService::LIST_PATH;
constexpr std::string_view MUSIC = MusicManager::PLAYLIST_PATH;

// Both ends belong to the range: a "chance" from 0 to 1 may be 0 or 1 itself.
constexpr ContentField number(std::string_view owner, std::string_view key, double min,
                              double max) {
    return {owner, key, K::NUMBER, min, max};
}
// Same bounds as `number`, but for a value without a fraction. The bounds are still doubles, which
// hold whole numbers of this size exactly.
constexpr ContentField whole(std::string_view owner, std::string_view key, double min, double max) {
    return {owner, key, K::WHOLE, min, max};
}
// For kinds that need no range. `min` and `max` stay 0, so a NUMBER, WHOLE or WHOLES row made here
// would admit 0 alone; use `number`, `whole` or a full row for those.
constexpr ContentField of(std::string_view owner, std::string_view key, ContentKind kind) {
    return {owner, key, kind};
}
// A resource, or a list of them, of one type ("" for any); `required`: the service cannot do
// without it.
constexpr ContentField named(std::string_view owner, std::string_view key, ContentKind kind,
                             std::string_view type, bool required = false) {
    // The two zeros only fill the places of `min` and `max`, which mean nothing for a resource, to
    // reach the type and the required flag behind them.
    return {owner, key, kind, 0.0, 0.0, type, required};
}
// The required counterpart of `of`, for kinds that name no resource type. In this table the
// required rows all belong to the settings or a catalogue; the keys of resource types are
// optional.
constexpr ContentField needed(std::string_view owner, std::string_view key, ContentKind kind) {
    return {owner, key, kind, 0.0, 0.0, {}, true};
}

// The price of everything that is owned or chosen in a run.
constexpr ContentField price(std::string_view owner) { return whole(owner, "value", 0, PRICE_MAX); }

// `to_array` counts the rows, so one can be added without touching a size. A key may appear under
// several owners with different rules: "my_id" is a number from 1 to 99'999 in a ZoneData and a
// text elsewhere, and "chance" runs to 1 in a BurningData but to 100 in the shared rule. Keep one
// row per owner and key, because a lookup returns the first match. The settings' path is written
// out here and must stay the same text as `ContentCheck::PROJECT_PATH`, or their keys find no
// rule.
constexpr auto FIELDS = std::to_array<ContentField>({
    // The project's settings.
    needed("res://project.json", "input", K::INPUT_MAP),
    of("res://project.json", "name", K::TEXT),
    whole("res://project.json", "logical_width", 100, 10'000),
    whole("res://project.json", "logical_height", 100, 10'000),

    // The services' catalogues: what every run draws from.
    named(ITEMS, "items", K::RESOURCES, "ItemData", true),
    named(ITEMS, "weapons", K::RESOURCES, "WeaponData", true),
    named(ITEMS, "consumables", K::RESOURCES, "ConsumableData", true),
    named(ITEMS, "upgrades", K::RESOURCES, "UpgradeData", true),
    named(ITEMS, "characters", K::RESOURCES, "CharacterData", true),
    named(ITEMS, "sets", K::RESOURCES, "SetData", true),
    named(ITEMS, "difficulties", K::RESOURCES, "DifficultyData", true),
    named(ITEMS, "stats", K::RESOURCES, "StatData", true),
    named(ITEMS, "res_effects", K::RESOURCES, "", true),
    named(ITEMS, "quailtyRes", K::RESOURCES, "QuailtyResConfig", true),
    needed(ITEMS, "roleQualityRes", K::FILES),
    named(ITEMS, "item_box", K::RESOURCE, "ConsumableData", true),
    named(ITEMS, "diamond_box", K::RESOURCE, "ConsumableData", true),
    needed(ITEMS, "upgrade_to_process_icon", K::FILE),
    named(RUN, "backgrounds", K::RESOURCES, "BackgroundData", true),
    needed(RUN, "background_colors", K::COLOURS),
    named(ZONES, "zones", K::RESOURCES, "ZoneData", true),
    named(ZONES, "challenge_zone", K::RESOURCE, "ZoneData", true),
    named(CHALLENGES, "challenges", K::RESOURCES, "ChallengeData", true),
    needed(MUSIC, "music_tracks", K::FILES),

    // Owned and chosen things.
    price("ItemData"),
    price("CharacterData"),
    price("UpgradeData"),
    price("ConsumableData"),
    price("WeaponData"),
    price("DifficultyData"),
    whole("ChallengeData", "value", 0, AMOUNT_MAX),
    whole("ItemData", "max_nb", -1, 1000),  // -1: no cap
    of("ItemData", "unique", K::FLAG),
    named("ItemData", "item_appearances", K::RESOURCES, "ItemAppearanceData"),
    named("CharacterData", "item_appearances", K::RESOURCES, "ItemAppearanceData"),
    of("CharacterData", "piece_icon", K::FILE),
    of("CharacterData", "wanted_tags", K::TEXTS),
    named("CharacterData", "starting_weapons", K::RESOURCES, "WeaponData"),
    named("CharacterData", "starting_ad_weapon", K::RESOURCE, "WeaponData"),
    of("ConsumableData", "to_be_processed_at_end_of_wave", K::FLAG),
    of("ConsumableData", "pickup_sounds", K::FILES),
    of("UpgradeData", "upgrade_id", K::TEXT),
    of("WeaponData", "weapon_id", K::TEXT),
    whole("WeaponData", "weapon_type", 0, 1),
    {"WeaponData", "weapon_classes", K::WHOLES, 0, LAST_CLASS},
    of("WeaponData", "scene", K::SCENE),
    named("WeaponData", "stats", K::RESOURCE, ""),
    named("WeaponData", "upgrades_into", K::RESOURCE, "WeaponData"),
    of("DifficultyData", "frame", K::FILE),
    of("ChallengeData", "frame", K::FILE),
    of("ChallengeData", "stat", K::TEXT),
    of("ItemAppearanceData", "sprite", K::FILE),
    whole("ItemAppearanceData", "position", 0, LAST_POSITION),
    whole("ItemAppearanceData", "display_priority", 0, 4),
    number("ItemAppearanceData", "depth", -100, 100),
    whole("SetData", "weapon_class", 0, LAST_CLASS),
    of("SetData", "set_bonuses", K::RESOURCE_LISTS),
    of("StatData", "stat_name", K::TEXT),
    of("StatData", "small_icon", K::FILE),
    whole("QuailtyResConfig", "tier", 0, 5),
    of("QuailtyResConfig", "frame_bg", K::FILE),
    of("QuailtyResConfig", "hub_bg", K::FILE),
    of("QuailtyResConfig", "icon_bg", K::FILE),
    of("QuailtyResConfig", "item_frame_bg", K::FILE),
    of("BackgroundData", "outline_color", K::COLOUR),
    of("BackgroundData", "tiles_sprite", K::FILE),
    whole("ZoneData", "my_id", 1, 99'999),
    whole("ZoneData", "width", ARENA_MIN, ARENA_MAX),
    whole("ZoneData", "height", ARENA_MIN, ARENA_MAX),
    number("BurningData", "chance", 0, 1),
    number("BurningData", "damage", 0, AMOUNT_MAX),
    whole("BurningData", "duration", 0, 3600),

    // A weapon's numbers (cooldowns in physics frames, ranges in screen units).
    number("", "cooldown", 1, 36'000),
    number("", "damage", 0, AMOUNT_MAX),
    number("", "accuracy", 0, 1),
    number("", "crit_chance", 0, 1),
    number("", "crit_damage", 0, 100),
    number("", "min_range", 0, 10'000),
    number("", "max_range", 0, 10'000),
    number("", "knockback", 0, 10'000),
    number("", "lifesteal", 0, 1),
    number("", "recoil", 0, 10'000),
    number("", "recoil_duration", 0, 10),
    of("", "shooting_sounds", K::FILES),
    of("", "scaling_stats", K::STAT_SCALES),
    of("", "deal_dmg_on_return", K::FLAG),
    whole("", "attack_type", 0, 1),
    of("", "alternate_attack_type", K::FLAG),
    whole("", "nb_projectiles", 1, 100),
    number("", "projectile_spread", 0, 6.3),
    whole("", "piercing", 0, 100),
    number("", "piercing_dmg_reduction", 0, 1),
    whole("", "bounce", 0, 100),
    number("", "bounce_dmg_reduction", 0, 1),
    number("", "projectile_speed", 0, 100'000),
    of("", "increase_projectile_speed_with_range", K::FLAG),
    of("", "projectile_scene", K::SCENE),

    // Effects.
    of("", "key", K::TEXT),
    of("", "text_key", K::TEXT),
    number("", "value", -AMOUNT_MAX, AMOUNT_MAX),
    whole("", "effect_sign", 0, LAST_SIGN),
    of("", "is_special_effect", K::FLAG),
    number("", "chance", 0, 100),
    number("", "scale", 0, 100),
    of("", "explosion_scene", K::SCENE),
    of("", "scene", K::SCENE),
    number("", "spawn_cooldown", -1, 36'000),  // -1: never again
    named("", "stats", K::RESOURCE, ""),
    named("", "weapon_stats", K::RESOURCE, ""),
    named("", "burning_data", K::RESOURCE, "BurningData"),
    named("", "item", K::RESOURCE, "ItemData"),
    of("", "auto_target_enemy", K::FLAG),
    of("", "percent", K::FLAG),
    of("", "set_cap_to_current_max_hp", K::FLAG),
    number("", "max_removed", 0, AMOUNT_MAX),
    number("", "nb_stat_scaled", 1, AMOUNT_MAX),  // divides
    number("", "pct_converted", 0, 100),
    number("", "to_value", -AMOUNT_MAX, AMOUNT_MAX),
    whole("", "stat_nb", 1, AMOUNT_MAX),
    whole("", "weapon_class", 0, LAST_CLASS),
    of("", "effect_key", K::TEXT),
    of("", "stat", K::TEXT),
    of("", "stat_displayed", K::TEXT),
    of("", "stat_name", K::TEXT),
    of("", "stat_scaled", K::TEXT),
    of("", "stats_modified", K::TEXTS),
    of("", "to_stat", K::TEXT),
    of("", "weapon_id", K::TEXT),
    of("", "weapon_modified", K::TEXT),
    of("", "weapon_name", K::TEXT),
    of("", "weapon_stacked_id", K::TEXT),
    of("", "weapon_stacked_name", K::TEXT),

    // What every owned or chosen thing has.
    of("", "my_id", K::TEXT),
    of("", "name", K::TEXT),
    of("", "description", K::TEXT),
    of("", "unlocked_by_default", K::FLAG),
    of("", "icon", K::FILE),
    whole("", "tier", 0, LAST_TIER),
    named("", "effects", K::RESOURCES, ""),
    named("", "level_effects", K::RESOURCES, ""),
    of("", "tags", K::TEXTS),
});

}  // namespace

// The span covers the static table itself, not a copy, so it costs nothing to call and may be
// kept.
std::span<const ContentField> content_fields() { return FIELDS; }

// Walks the table once. An owner's own row wins wherever it stands, so the result doesn't depend
// on own rows coming before shared ones. For example ("QuailtyResConfig", "tier") gives 0 to 5,
// while ("ItemData", "tier") has no row of its own and gets the shared 0 to 6.
const ContentField* content_field(std::string_view owner, std::string_view key) {
    // The project's settings and the catalogues (owned by their path) have only their own keys.
    const bool own_keys_only = owner.find("://") != std::string_view::npos;
    // Kept aside rather than returned at once, since a row of the owner's own may still follow.
    const ContentField* shared = nullptr;
    for (const ContentField& field : FIELDS) {
        if (field.key != key) continue;
        // An empty `owner` matches the shared rows here directly.
        if (field.owner == owner) return &field;
        // For a catalogue the shared row is passed over: "icon" is a shared key, yet asking for it
        // under the ITEMS path gives null. Without this test a stray key at the top of a catalogue
        // would pass as known.
        if (field.owner.empty() && !own_keys_only && !shared) shared = &field;
    }
    // Null when neither kind of row was found; callers must test it before use.
    return shared;
}

}  // namespace game
