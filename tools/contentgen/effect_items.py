"""The special effects that items carry: one builder per effect class, each giving the inline
effect object of a content file with its text key. The texts are in TEXTS below; the Text
service adds the "+" and "%" of the keys it knows (EFFECT_BURN_CHANCE, EFFECT_REMOVE_SPEED, ...)."""

from . import weapons

POSITIVE, NEGATIVE, NEUTRAL = 0, 1, 2
EXPLOSION_SCENE = weapons.EXPLOSION_SCENE
# The structure scenes the game registers (game/entities/structures/structure_scenes.h).
LANDMINE_SCENE = "entities/structures/landmine/landmine"
TURRET_SCENE = "entities/structures/turret/turret"
FLAME_TURRET_SCENE = "entities/structures/turret/flame_turret"


def _effect(kind, key, text_key, value=0, sign=None, **fields):
    out = {"type": kind, "key": key, "text_key": text_key, "value": value}
    if sign is not None:
        out["effect_sign"] = sign
    out.update(fields)
    return out


def ranged_stats(damage, scaling, **fields):
    """Inline ranged weapon numbers; `scaling` is a list of (stat, factor)."""
    out = {"type": "RangedWeaponStats", "damage": damage, "scaling_stats": [[s, f] for s, f in scaling]}
    out.update(fields)
    return out


def burning_data(chance, damage, duration):
    return {"type": "BurningData", "chance": chance, "damage": damage, "duration": duration}


def burn_chance(chance, damage, duration):
    return _effect("BurnChanceEffect", "burn_chance", "EFFECT_BURN_CHANCE", sign=POSITIVE,
                   burning_data=burning_data(chance, damage, duration))


def class_bonus(weapon_class, value, stat_name="damage", percent=False, text_key="EFFECT_WEAPON_CLASS_BONUS"):
    return _effect("ClassBonusEffect", "weapon_class_bonus", text_key, value, weapon_class=weapon_class,
                   stat_name=stat_name, percent=percent)


def class_damage(weapon_class, value, stat_name="damage"):
    """The card's line of a class bonus whose own line is left empty: the list it fills is read
    by no rule."""
    return _effect("ClassDamageEffect", "weapon_class_damage", "EFFECT_WEAPON_CLASS_DAMAGE", value,
                   weapon_class=weapon_class, stat_name=stat_name)


def convert_stat(from_stat, pct_converted, chunk, to_stat, to_value):
    return _effect("ConvertStatEffect", from_stat, "EFFECT_CONVERT_STAT_END_OF_WAVE", chunk,
                   effect_key="convert_stats_end_of_wave", pct_converted=pct_converted, to_stat=to_stat,
                   to_value=to_value)


def damage_on_death(chance, pct_of_luck):
    return _effect("DealDamageWhenDeathEffect", "dmg_when_death_from_luck", "EFFECT_DEAL_DMG_WHEN_DEATH",
                   pct_of_luck, chance=chance, stat="stat_luck")


def damage_on_pickup(chance, pct_of_luck, kind="DealDamageWhenPickupGoldEffect"):
    return _effect(kind, "dmg_when_pickup_gold_from_luck", "EFFECT_DEAL_DMG_WHEN_PICKUP_GOLD", pct_of_luck,
                   chance=chance, stat="stat_luck")


def stat_for_every(stat, value, per, scaled):
    return _effect("GainStatForEveryStatEffect", stat, "EFFECT_GAIN_STAT_FOR_EVERY_STAT", value,
                   nb_stat_scaled=per, stat_scaled=scaled)


def healing(value):
    return _effect("HealingEffect", "consumable_heal", "EFFECT_HEALING", value, sign=POSITIVE)


def hp_cap_at_current():
    """Max HP stops where it stands when the effect is taken."""
    return _effect("HpCapEffect", "hp_cap", "EFFECT_HP_CAP", sign=NEGATIVE, set_cap_to_current_max_hp=True)


def exploding(key, text_key, chance, stats, scale=1.0):
    return _effect("ItemExplodingEffect", key, text_key, sign=POSITIVE, chance=chance,
                   explosion_scene=EXPLOSION_SCENE, scale=scale, stats=stats)


def pacifist(value):
    return _effect("PacifistEffect", "pacifist", "EFFECT_PACIFIST", value)


def projectiles(kind, key, text_key, count, stats, auto_target=False):
    return _effect(kind, key, text_key, count, weapon_stats=stats, auto_target_enemy=auto_target)


def remove_speed(value, max_removed):
    return _effect("RemoveSpeedEffect", "remove_speed", "EFFECT_REMOVE_SPEED", value, max_removed=max_removed)


def replace(key, text_key, value):
    return _effect("ReplaceEffect", key, text_key, value, sign=POSITIVE)


def tier(key, text_key, value):
    return _effect("TierEffect", key, text_key, value, sign=NEUTRAL)


def stat_list(list_key, stat, value, text_key):
    return _effect("StatEffect", stat, text_key, value, effect_key=list_key)


def stat_gains(stats, value, shown):
    text_key = "EFFECT_INCREASE_STAT_GAINS" if value >= 0 else "EFFECT_REDUCE_STAT_GAINS"
    return _effect("StatGainsModificationEffect", "gain_" + stats[0], text_key, value, stat_displayed=shown,
                   stats_modified=list(stats))


def structure(kind, scene, text_key, count, stats, effects=(), spawn_cooldown=-1, **fields):
    return _effect(kind, "structures", text_key, count, sign=POSITIVE, scene=scene, stats=stats,
                   effects=list(effects), spawn_cooldown=spawn_cooldown, **fields)


def weapon_bonus(weapon_id, value, stat_name="damage"):
    return _effect("WeaponBonusEffect", "weapon_bonus", "EFFECT_WEAPON_BONUS", value,
                   weapon_name=weapons.name_key(weapon_id), weapon_id=weapon_id, stat_name=stat_name)


def weapon_gain(stat, value, weapon_text):
    """A plain gain of `stat`, told as what it does for the weapons named by `weapon_text`."""
    return _effect("WeaponGainEffect", stat, "EFFECT_WEAPON_GAIN", value, stat=stat, weapon_modified=weapon_text)


# English texts of the special effects' keys, with the argument places of each class.
TEXTS = {
    "EFFECT_BURN_CHANCE": "{0} chance to set enemies burning: {1}{3} damage, {2} times",
    "EFFECT_WEAPON_CLASS_BONUS": "{0} {1} with {2} weapons",
    "EFFECT_WEAPON_CLASS_DAMAGE": "{0}% {1} with {2} weapons",
    "EFFECT_CONVERT_STAT_END_OF_WAVE": "At each wave's end, {0} of your {1} turn into {2}: {4} for every {3}",
    "EFFECT_DEAL_DMG_WHEN_DEATH": "{0} chance that a dying enemy zaps another for {1}{2} damage",
    "EFFECT_DEAL_DMG_WHEN_PICKUP_GOLD": "{0} chance that a scrap bolt you pick up zaps an enemy for {1}{2} damage",
    "EFFECT_GAIN_STAT_FOR_EVERY_STAT": "{0} {1} for every {2} {3} you hold (now {4})",
    "EFFECT_HEALING": "Repairs {0} health",
    "EFFECT_HP_CAP": "Max HP can rise no higher than {0}",
    "EFFECT_EXPLODE_ON_DEATH": "{0} chance that a killed enemy explodes for {1}{2} damage",
    "EFFECT_EXPLODE_ON_HIT": "{0}% chance to explode for {1}{2} damage when you are hurt",
    "EFFECT_PACIFIST": "At each wave's end, {0} scrap bolts for every enemy still standing",
    "EFFECT_PROJECTILES_ON_DEATH": "A dying enemy throws {0} shards of {1}{3} damage, each striking up to {2} enemies",
    "EFFECT_ALIEN_EYES": "Every {4} seconds, {0} beams of {1}{3} damage shoot out around you, each striking up to {2} enemies",
    "EFFECT_REMOVE_SPEED": "Each hit slows an enemy by {0}, up to {1}",
    "EFFECT_DODGE_CAP": "Your dodge can reach {0}",
    "EFFECT_MIN_WEAPON_TIER": "The shop offers only {0} weapons or better",
    "EFFECT_STARTING_ITEM": "Starts every run with {0} {1}",
    "EFFECT_STAT_WHILE_NOT_MOVING": "{0} {1} while you stand still",
    "EFFECT_INCREASE_STAT_GAINS": "{0} from every source counts {1} more",
    "EFFECT_REDUCE_STAT_GAINS": "{0} from every source counts {1} less",
    "EFFECT_LANDMINES": "Plants {0} mines every {1} seconds, each blasting for {2}{3} damage",
    "EFFECT_TURRET": "A turret joins you each wave: {2} shots of {0}{1} damage at a time, each bouncing {3} times",
    "EFFECT_TURRET_FLAME": "A flame turret joins you each wave: its shots burn for {0}{2} damage, {1} times",
    "EFFECT_WEAPON_BONUS": "{0} {1} for the {2}",
    "EFFECT_WEAPON_GAIN": "+{0} {1}: {2} weapons hit harder with it",
    # Names that the arguments of these texts look up.
    "MATERIALS": "Scrap Bolts",
    "TIER_I": "Common",
    "TIER_II": "Uncommon",
    "TIER_III": "Rare",
    "TIER_IV": "Legendary",
}
