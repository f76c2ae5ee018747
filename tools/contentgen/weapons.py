"""The weapons: one resource per weapon and tier, chained by `upgrades_into`, the weapon-class
sets, and the start weapons of each robot.

A weapon's numbers are given once; a number that grows with the tier is a T of four values, one
per tier from COMMON to LEGENDARY, read at the tiers the weapon exists in."""

from . import sounds, weapon_art

MELEE, RANGED = 0, 1
(GUN, PRIMITIVE, HEAVY, ELEMENTAL, UNARMED, PRECISE, BLUNT, SUPPORT, MEDICAL, ETHEREAL, TOOL, EXPLOSIVE,
 BLADE) = range(13)
CLASS_NAMES = ["gun", "primitive", "heavy", "elemental", "unarmed", "precise", "blunt", "support", "medical",
               "ethereal", "tool", "explosive", "blade"]
THRUST, SWEEP = 0, 1

EXPLOSION_SCENE = "projectiles/explosion/player_explosion"
TASER_SCENE = "projectiles/bullet_taser/taser_projectile"
# Price of each tier as a multiple of the weapon's base price.
TIER_PRICE = [1.0, 2.0, 3.8, 7.0]


def res(path):
    return "res://" + path


def sound(name):
    return res(sounds.path_of(name))


def name_key(weapon_id):
    return "WEAPON_" + weapon_id.upper()


# ---- weapon effects --------------------------------------------------------------------------------

def burning(chance, damage, duration):
    return {"type": "BurningEffect", "key": "weapon_burning", "text_key": "EFFECT_BURNING", "effect_sign": 2,
            "burning_data": {"type": "BurningData", "chance": chance, "damage": damage, "duration": duration}}


def exploding(chance, scale, text_key):
    return {"type": "ExplodingEffect", "key": "weapon_exploding", "text_key": text_key, "effect_sign": 2,
            "chance": chance, "explosion_scene": EXPLOSION_SCENE, "scale": scale}


def marker(key, value, text_key):
    return {"type": "NullEffect", "key": key, "text_key": text_key, "value": value}


def gain_stat_every_kills(stat, stat_nb, kills):
    return {"type": "GainStatEveryKilledEnemiesEffect", "key": "weapon_gain_stat_every_killed_enemies",
            "text_key": "EFFECT_GAIN_STAT_EVERY_KILLED_ENEMIES", "value": kills, "effect_sign": 0, "stat": stat,
            "stat_nb": stat_nb}


def weapon_stack(weapon_id, value):
    return {"type": "WeaponStackEffect", "key": "weapon_stack", "text_key": "EFFECT_WEAPON_STACK", "value": value,
            "weapon_stacked_name": name_key(weapon_id), "weapon_stacked_id": weapon_id}


def projectiles_on_hit(count, damage, scaling):
    return {"type": "ProjectilesOnHitEffect", "key": "weapon_projectiles_on_hit",
            "text_key": "EFFECT_PROJECTILES_ON_HIT", "value": count, "effect_sign": 2, "auto_target_enemy": True,
            "weapon_stats": {"type": "RangedWeaponStats", "damage": damage, "scaling_stats": scaling,
                             "max_range": 300, "projectile_speed": 1800}}


def slow_in_zone():
    return {"type": "SlowInZoneEffect", "key": "weapon_slow_in_zone", "text_key": "EFFECT_SLOW_IN_ZONE"}


# ---- the weapons -------------------------------------------------------------------------------------

class T(tuple):
    """A number that grows with the tier: one value per tier, COMMON to LEGENDARY."""

    def __new__(cls, *values):
        assert len(values) == 4, "a value per tier"
        return super().__new__(cls, values)


def weapon(weapon_id, name, kind, classes, tiers, price, stats, effects=None):
    """`tiers` is (first, last); `effects` is a list of four effect lists, one per tier."""
    return {"id": weapon_id, "name": name, "type": kind, "classes": classes, "tiers": tiers, "price": price,
            "stats": stats, "effects": effects or [[], [], [], []]}


MELEE_DAMAGE = [("stat_melee_damage", 1.0)]
RANGED_DAMAGE = [("stat_ranged_damage", 1.0)]

WEAPONS = [
    # ---- melee
    weapon("wrench", "Wrench", MELEE, [TOOL, BLUNT], (0, 3), 12, dict(
        cooldown=T(50, 46, 42, 36), damage=T(8, 12, 18, 27), max_range=150, knockback=5,
        scaling_stats=T(*([("stat_melee_damage", 1.0), ("stat_engineering", f)] for f in (0.25, 0.35, 0.5, 0.7))),
        shooting_sounds=["thump"])),
    weapon("lead_pipe", "Lead Pipe", MELEE, [PRIMITIVE, BLUNT], (0, 3), 10, dict(
        cooldown=T(60, 56, 52, 46), damage=T(10, 15, 22, 33), max_range=160, knockback=T(15, 18, 22, 28),
        scaling_stats=MELEE_DAMAGE, shooting_sounds=["thump"])),
    weapon("box_cutter", "Box Cutter", MELEE, [BLADE, PRECISE], (0, 3), 14, dict(
        cooldown=T(26, 24, 22, 19), damage=T(5, 7, 10, 14), max_range=120, crit_chance=T(0.1, 0.12, 0.15, 0.2),
        crit_damage=T(2.0, 2.0, 2.25, 2.5), scaling_stats=T(*([("stat_melee_damage", f)] for f in (0.7, 0.8, 0.9, 1.0))),
        recoil=15, shooting_sounds=["swing"]),
        [[], [], [marker("gold_on_crit_kill", 10, "EFFECT_GOLD_ON_CRIT_KILL")],
         [marker("gold_on_crit_kill", 20, "EFFECT_GOLD_ON_CRIT_KILL")]]),
    weapon("buzz_saw", "Buzz Saw", MELEE, [BLADE, TOOL], (1, 3), 30, dict(
        cooldown=T(0, 40, 36, 30), damage=T(0, 14, 20, 30), max_range=140, attack_type=SWEEP,
        alternate_attack_type=True, deal_dmg_on_return=True, accuracy=0.9,
        scaling_stats=T(*([("stat_melee_damage", 0.8), ("stat_engineering", f)] for f in (0.0, 0.4, 0.6, 0.8))),
        shooting_sounds=["swing"])),
    weapon("spring_glove", "Spring Glove", MELEE, [UNARMED], (0, 3), 8, dict(
        cooldown=T(20, 18, 16, 14), damage=T(4, 6, 9, 13), max_range=110, knockback=T(20, 24, 28, 34),
        scaling_stats=MELEE_DAMAGE, recoil=10, recoil_duration=0.05, shooting_sounds=["thump"])),
    weapon("sledge", "Sledge", MELEE, [HEAVY, BLUNT], (1, 3), 34, dict(
        cooldown=T(0, 100, 92, 84), damage=T(0, 34, 50, 75), max_range=170, knockback=T(0, 30, 36, 44),
        scaling_stats=T(*([("stat_melee_damage", f)] for f in (0, 1.5, 1.75, 2.0))), recoil=40,
        recoil_duration=0.15, shooting_sounds=["thump"]),
        [[], [], [], [exploding(0.25, 1.0, "EFFECT_EXPLODE_MELEE")]]),
    weapon("shock_rod", "Shock Rod", MELEE, [ELEMENTAL], (0, 3), 14, dict(
        cooldown=T(45, 42, 38, 34), damage=T(3, 5, 8, 12), max_range=150,
        scaling_stats=T(*([("stat_elemental_damage", f), ("stat_melee_damage", 0.5)] for f in (0.5, 0.6, 0.8, 1.0))),
        shooting_sounds=["zap"]),
        [[burning(0.5, d, t)] for d, t in ((3, 3), (4, 3), (6, 4), (8, 5))]),
    weapon("rocket_fist", "Rocket Fist", MELEE, [UNARMED, EXPLOSIVE], (2, 3), 50, dict(
        cooldown=T(0, 0, 55, 48), damage=T(0, 0, 16, 24), max_range=130, knockback=T(0, 0, 25, 30),
        scaling_stats=T(*([("stat_melee_damage", f)] for f in (0, 0, 1.0, 1.25))), shooting_sounds=["thump"]),
        [[], [], [exploding(0.5, 0.8, "EFFECT_EXPLODE_MELEE")], [exploding(0.75, 1.0, "EFFECT_EXPLODE_MELEE")]]),
    weapon("jumper_cables", "Jumper Cables", MELEE, [MEDICAL, ELEMENTAL], (0, 3), 13, dict(
        cooldown=T(40, 37, 34, 30), damage=T(4, 6, 9, 13), max_range=140, lifesteal=T(0.15, 0.2, 0.25, 0.3),
        scaling_stats=[("stat_melee_damage", 0.5), ("stat_elemental_damage", 0.5)], shooting_sounds=["zap"]),
        [[burning(0.2, 2, 2)]] * 4),
    # ---- ranged
    weapon("rivet_gun", "Rivet Gun", RANGED, [GUN], (0, 3), 12, dict(
        cooldown=T(40, 36, 32, 26), damage=T(5, 8, 12, 18), max_range=400, knockback=2,
        scaling_stats=RANGED_DAMAGE, shooting_sounds=["shot"])),
    weapon("nailer", "Nailer", RANGED, [GUN, TOOL], (0, 3), 11, dict(
        cooldown=T(30, 28, 25, 22), damage=T(3, 5, 7, 10), max_range=350, piercing=T(1, 1, 2, 2),
        scaling_stats=[("stat_ranged_damage", 0.5), ("stat_engineering", 0.5)], recoil=15,
        shooting_sounds=["shot"]),
        [[weapon_stack("nailer", v)] for v in (1, 1, 2, 2)]),
    weapon("scattergun", "Scattergun", RANGED, [GUN, HEAVY], (1, 3), 32, dict(
        cooldown=T(0, 70, 64, 56), damage=T(0, 5, 7, 10), max_range=320, nb_projectiles=T(0, 4, 5, 6),
        projectile_spread=0.35, piercing=1, knockback=8, accuracy=0.85,
        scaling_stats=T(*([("stat_ranged_damage", f)] for f in (0, 0.6, 0.7, 0.8))), recoil=35,
        shooting_sounds=["shot"])),
    weapon("slingshot", "Slingshot", RANGED, [PRIMITIVE, PRECISE], (0, 3), 9, dict(
        cooldown=T(45, 42, 38, 33), damage=T(6, 9, 13, 19), max_range=380, bounce=T(1, 1, 2, 2),
        bounce_dmg_reduction=0.4, crit_chance=0.05, projectile_speed=2400,
        scaling_stats=RANGED_DAMAGE, recoil=10, shooting_sounds=["swing"]),
        [[], [], [], [marker("effect_bounce_on_crit", 2, "EFFECT_BOUNCE_ON_CRIT")]]),
    weapon("bolt_thrower", "Bolt Thrower", RANGED, [PRECISE, HEAVY], (1, 3), 36, dict(
        cooldown=T(0, 80, 72, 64), damage=T(0, 22, 32, 48), max_range=550, piercing=T(0, 2, 3, 4),
        piercing_dmg_reduction=0.3, crit_chance=T(0, 0.15, 0.18, 0.22), crit_damage=2.0,
        increase_projectile_speed_with_range=True, projectile_speed=3000,
        scaling_stats=T(*([("stat_ranged_damage", f)] for f in (0, 1.5, 1.75, 2.0))), recoil=30,
        shooting_sounds=["shot"])),
    weapon("spark_caster", "Spark Caster", RANGED, [ELEMENTAL], (0, 3), 14, dict(
        cooldown=T(50, 46, 42, 36), damage=T(2, 3, 5, 8), max_range=330, projectile_speed=1800,
        scaling_stats=T(*([("stat_elemental_damage", f)] for f in (0.6, 0.8, 1.0, 1.2))), shooting_sounds=["zap"]),
        [[burning(0.8, d, t)] for d, t in ((3, 3), (4, 4), (6, 4), (9, 5))]),
    weapon("can_mortar", "Can Mortar", RANGED, [EXPLOSIVE, HEAVY], (1, 3), 38, dict(
        cooldown=T(0, 90, 82, 72), damage=T(0, 16, 24, 36), max_range=450, projectile_speed=1200, accuracy=0.9,
        scaling_stats=T(*([("stat_ranged_damage", f)] for f in (0, 1.0, 1.25, 1.5))), recoil=40,
        shooting_sounds=["thump"]),
        [[]] + [[exploding(1.0, s, "EFFECT_EXPLODING_SHOTS")] for s in (1.0, 1.1, 1.25)]),
    weapon("firecracker", "Firecracker", RANGED, [EXPLOSIVE, PRIMITIVE], (0, 2), 10, dict(
        cooldown=T(55, 50, 45, 0), damage=T(4, 6, 9, 0), max_range=300, projectile_speed=1500,
        scaling_stats=RANGED_DAMAGE, shooting_sounds=["shot"]),
        [[exploding(c, 0.6, "EFFECT_EXPLODING_SHOTS")] for c in (0.3, 0.4, 0.5)] + [[]]),
    weapon("ghost_lantern", "Ghost Lantern", RANGED, [ETHEREAL, ELEMENTAL], (1, 3), 34, dict(
        cooldown=T(0, 60, 54, 48), damage=T(0, 8, 12, 17), max_range=360, bounce=T(0, 2, 2, 3), projectile_speed=1500,
        scaling_stats=T(*([("stat_elemental_damage", f)] for f in (0, 0.8, 1.0, 1.25))), shooting_sounds=["zap"]),
        [[], [projectiles_on_hit(1, 2, [("stat_elemental_damage", 0.3)])],
         [projectiles_on_hit(2, 3, [("stat_elemental_damage", 0.4)])],
         [projectiles_on_hit(2, 5, [("stat_elemental_damage", 0.5)])]]),
    weapon("wisp_wand", "Wisp Wand", RANGED, [ETHEREAL, SUPPORT], (0, 3), 12, dict(
        cooldown=T(36, 33, 30, 26), damage=T(3, 4, 6, 9), max_range=340, projectile_speed=1400,
        projectile_scene=TASER_SCENE,
        scaling_stats=T(*([("stat_ranged_damage", 0.5), ("stat_luck", f)] for f in (0.1, 0.15, 0.2, 0.25))),
        shooting_sounds=["zap"]),
        [[slow_in_zone()]] * 4),
    weapon("signal_drone", "Signal Drone", RANGED, [SUPPORT], (0, 3), 10, dict(
        cooldown=T(50, 46, 42, 38), damage=T(2, 3, 5, 7), max_range=420,
        scaling_stats=T(*([("stat_ranged_damage", 0.3), ("stat_harvesting", f)] for f in (0.2, 0.3, 0.4, 0.5))),
        shooting_sounds=["zap"]),
        [[gain_stat_every_kills("stat_harvesting", 1, k)] for k in (30, 25, 20, 15)]),
    weapon("repair_stapler", "Repair Stapler", RANGED, [MEDICAL, TOOL], (0, 3), 12, dict(
        cooldown=T(38, 35, 32, 28), damage=T(3, 5, 7, 10), max_range=330, lifesteal=T(0.1, 0.15, 0.2, 0.25),
        scaling_stats=[("stat_ranged_damage", 0.5), ("stat_engineering", 0.5)], shooting_sounds=["shot"])),
]

# Five bonus lists per class, for 2, 3, 4, 5 and 6 or more weapons of the class: (key, amounts).
SET_BONUSES = {
    GUN: [("stat_ranged_damage", [1, 2, 3, 4, 5])],
    PRIMITIVE: [("stat_max_hp", [2, 4, 6, 8, 10])],
    HEAVY: [("stat_percent_damage", [3, 6, 9, 12, 15]), ("stat_speed", [-1, -2, -3, -4, -5])],
    ELEMENTAL: [("stat_elemental_damage", [1, 2, 3, 4, 5])],
    UNARMED: [("stat_dodge", [2, 4, 6, 8, 10])],
    PRECISE: [("stat_crit_chance", [2, 4, 6, 8, 10])],
    BLUNT: [("stat_armor", [1, 1, 2, 2, 3])],
    SUPPORT: [("stat_harvesting", [3, 6, 9, 12, 15])],
    MEDICAL: [("stat_hp_regeneration", [1, 2, 3, 4, 5])],
    ETHEREAL: [("stat_luck", [5, 10, 15, 20, 25])],
    TOOL: [("stat_engineering", [1, 2, 3, 4, 5])],
    EXPLOSIVE: [("explosion_damage", [5, 10, 15, 20, 25])],
    BLADE: [("stat_lifesteal", [1, 2, 3, 4, 5])],
}

# The start weapons each robot may pick (the first is taken when the pick is skipped). Ram fights
# with no weapon slots and has none.
STARTING_WEAPONS = {
    "character_tinker": ["wrench", "rivet_gun", "lead_pipe", "slingshot"],
    "character_dent": ["lead_pipe", "spring_glove", "wrench"],
    "character_sparky": ["shock_rod", "spark_caster", "jumper_cables"],
    "character_ranger": ["rivet_gun", "slingshot", "nailer"],
    "character_magnet": ["signal_drone", "wisp_wand", "wrench"],
    "character_wrench": ["wrench", "nailer", "repair_stapler"],
    "character_dozer": ["lead_pipe", "spring_glove", "repair_stapler"],
    "character_zippy": ["box_cutter", "slingshot", "wisp_wand"],
    "character_ram": [],
    "character_brass": ["rivet_gun", "box_cutter", "firecracker"],
    "character_hush": ["box_cutter", "slingshot", "firecracker"],
}

# The shot each ranged weapon fires (the wisp wand's is the taser scene, named in its numbers).
PROJECTILE_SCENES = {
    "rivet_gun": "projectiles/rivet_gun/rivet_projectile",
    "nailer": "projectiles/nailer/nail_projectile",
    "scattergun": "projectiles/scattergun/pellet_projectile",
    "slingshot": "projectiles/slingshot/pebble_projectile",
    "bolt_thrower": "projectiles/bolt_thrower/bolt_projectile",
    "spark_caster": "projectiles/spark_caster/spark_projectile",
    "can_mortar": "projectiles/can_mortar/can_projectile",
    "firecracker": "projectiles/firecracker/cracker_projectile",
    "ghost_lantern": "projectiles/ghost_lantern/ghost_projectile",
    "signal_drone": "projectiles/signal_drone/pulse_projectile",
    "repair_stapler": "projectiles/repair_stapler/staple_projectile",
}

# Authoring ranges of the numbers (the rest are free).
RANGES = {"accuracy": (0, 1), "crit_chance": (0, 1), "min_range": (0, 10000), "max_range": (0, 10000),
          "knockback": (0, 10000), "effect_scale": (0, 1), "lifesteal": (0, 1), "recoil": (0, 1000),
          "recoil_duration": (0.01, 0.2), "piercing_dmg_reduction": (0, 1), "bounce_dmg_reduction": (0, 1)}


def folder(entry):
    return "weapons/%s/%s/" % ("melee" if entry["type"] == MELEE else "ranged", entry["id"])


def file_of(entry, tier):
    return folder(entry) + "%s_%d.json" % (entry["id"], tier + 1)


def _at_tier(value, tier):
    return value[tier] if isinstance(value, T) else value


def _stats(entry, tier):
    out = {"type": "MeleeWeaponStats" if entry["type"] == MELEE else "RangedWeaponStats"}
    for key, value in entry["stats"].items():
        v = _at_tier(value, tier)
        if key == "scaling_stats":
            v = [[stat, factor] for stat, factor in v]
        elif key == "shooting_sounds":
            v = [sound(name) for name in v]
        if key in RANGES:
            lo, hi = RANGES[key]
            assert lo <= v <= hi, "%s tier %d: %s out of range" % (entry["id"], tier, key)
        out[key] = v
    if entry["type"] == RANGED and "projectile_scene" not in out:
        out["projectile_scene"] = PROJECTILE_SCENES[entry["id"]]
    return out


def build(files):
    """Writes every weapon and set; returns (weapon paths, set paths, start weapons by robot)."""
    for name, synth in sounds.SOUNDS.items():
        files.binary(sounds.path_of(name), synth())
    weapon_paths, first_tiers = [], {}
    for entry in WEAPONS:
        icon = files.svg(folder(entry) + entry["id"] + ".svg", weapon_art.picture(entry["id"]))
        first, last = entry["tiers"]
        first_tiers[entry["id"]] = res(file_of(entry, first))
        for tier in range(first, last + 1):
            weapon_paths.append(files.json(file_of(entry, tier), {
                "type": "WeaponData",
                "my_id": "%s_%d" % (entry["id"], tier + 1),
                "weapon_id": entry["id"],
                "unlocked_by_default": True,
                "icon": icon,
                "name": name_key(entry["id"]),
                "tier": tier,
                "value": round(entry["price"] * TIER_PRICE[tier]),
                "effects": entry["effects"][tier],
                "weapon_type": entry["type"],
                "weapon_classes": entry["classes"],
                "scene": folder(entry) + entry["id"],
                "stats": _stats(entry, tier),
                "upgrades_into": res(file_of(entry, tier + 1)) if tier < last else None,
            }))
    set_paths = []
    for weapon_class, bonuses in SET_BONUSES.items():
        lists = [[{"type": "Effect", "key": key, "value": amounts[i]} for key, amounts in bonuses] for i in range(5)]
        set_paths.append(files.json("weapons/sets/set_%s.json" % CLASS_NAMES[weapon_class], {
            "type": "SetData", "weapon_class": weapon_class, "set_bonuses": lists}))
    starting = {key: [first_tiers[w] for w in ids] for key, ids in STARTING_WEAPONS.items()}
    return weapon_paths, set_paths, starting


TEXTS = {
    # Weapon descriptions.
    "DAMAGE_FORMATTED": "{0}: {1}",
    "CRITICAL_FORMATTED": "{0}: {1} ({2}% chance)",
    "STAT_FORMATTED": "{0}: {1}",
    "RANGE_FORMATTED": "{0}: {1} ({2})",
    "PIERCING_FORMATTED": "{0}: {1} (-{2}% damage each)",
    "CRITICAL": "Critical",
    "COOLDOWN": "Cooldown",
    "KNOCKBACK": "Knockback",
    "BOUNCE": "Bounce",
    "PIERCING": "Pierce",
    "LIFESTEAL": "Life Steal",
    "MELEE": "Melee",
    "RANGED": "Ranged",
    "DEALS_DAMAGE_ON_RETURN": "Also hits on the way back",
    "ALTERNATES_ATTACK_TYPE": "Alternates stabs and swings",
    # Weapon effects.
    "EFFECT_BURNING": "Sets enemies burning: {0}{2} damage, {1} times",
    "EFFECT_EXPLODE_MELEE": "{0} chance to explode on hit",
    "EFFECT_EXPLODING_SHOTS": "{0}% chance that a shot explodes",
    "EFFECT_GOLD_ON_CRIT_KILL": "{0} chance of an extra scrap bolt on a critical kill",
    "EFFECT_BOUNCE_ON_CRIT": "Critical hits bounce the shot once more, up to {0} times",
    "EFFECT_GAIN_STAT_EVERY_KILLED_ENEMIES": "{0} {1} every {2} kills in a wave",
    "EFFECT_WEAPON_STACK": "{0} {1} for every other {2} you hold",
    "EFFECT_PROJECTILES_ON_HIT": "A hit throws {0} sparks of {1}{3} damage at other enemies, each striking up to {2}",
    "EFFECT_SLOW_IN_ZONE": "Its shots slow the enemies they touch",
}


def texts():
    """(key, English) rows: the weapons' names, their descriptions and their effects."""
    return [(name_key(w["id"]), w["name"]) for w in WEAPONS] + list(TEXTS.items())
