"""Every stat key with its name, its symbol, and for the sixteen base stats the level-up
upgrade that raises it in four tiers."""

from . import glyphs as g

# Base stats: key, English name (also the effect text after the signed value), symbol, colour,
# upgrade text key suffix and English name, amounts of the four upgrade tiers.
BASE_STATS = [
    ("stat_max_hp", "Max HP", g.heart, "#e84a5f", "Hull Plating", (3, 6, 9, 12)),
    ("stat_armor", "Armor", g.shield, "#6d8fb3", "Rivet Armor", (1, 2, 3, 4)),
    ("stat_crit_chance", "% Crit Chance", g.crosshair, "#f28c28", "Sharp Sensor", (3, 5, 7, 9)),
    ("stat_luck", "Luck", g.clover, "#4cb944", "Lucky Washer", (5, 10, 15, 20)),
    ("stat_attack_speed", "% Attack Speed", g.bolt, "#f7d13d", "Quick Relay", (5, 10, 15, 20)),
    ("stat_elemental_damage", "Elemental Damage", g.flame, "#ff6a3d", "Spark Coil", (1, 2, 3, 4)),
    ("stat_hp_regeneration", "HP Regeneration", g.plus, "#56c271", "Self Repair", (2, 3, 4, 5)),
    ("stat_lifesteal", "% Life Steal", g.drop, "#c2334d", "Siphon Hose", (1, 2, 3, 4)),
    ("stat_melee_damage", "Melee Damage", g.hammer, "#a0a4b0", "Heavy Knuckles", (2, 4, 6, 8)),
    ("stat_percent_damage", "% Damage", g.burst, "#ff4b3e", "Overclock", (5, 8, 12, 16)),
    ("stat_dodge", "% Dodge", g.chevrons, "#7ad3e8", "Slick Joints", (3, 6, 9, 12)),
    ("stat_engineering", "Engineering", g.gear, "#9aa0a8", "Toolkit", (2, 3, 4, 5)),
    ("stat_range", "Range", g.rings, "#4f8fe6", "Long Lens", (15, 30, 45, 60)),
    ("stat_ranged_damage", "Ranged Damage", g.bullet, "#d9a441", "Rifled Barrel", (1, 2, 3, 4)),
    ("stat_speed", "% Speed", g.wheel, "#38c6b0", "Greased Wheels", (3, 6, 9, 12)),
    ("stat_harvesting", "Harvesting", g.hexnut, "#e0b43c", "Scrap Magnet", (5, 8, 10, 12)),
]

# Further stat keys that texts and screens name: key, English name, symbol, colour.
OTHER_STATS = [
    ("stat_damage", "Damage", g.fist, "#ff7a45"),
    ("level_completed_reward", "% End-of-Run Rewards", g.trophy, "#f2c23a"),
    ("stat_cooldown", "% Cooldown Reduction", g.hourglass, "#c9a87a"),
    ("stat_structure_crit_chance", "% Turret Crit Chance", g.crosshair, "#9aa0a8"),
    ("bull_explosion_damage", "% Charge Damage", g.bomb, "#5a5f6e"),
    ("stat_crit_damage", "% Crit Damage", g.burst, "#f28c28"),
    ("weapon_recycle_price", "% Recycling Value", g.arrows, "#4cb944"),
    ("stat_item_drop_chance", "% Crate Drop Chance", g.box, "#b07a4a"),
    ("stat_double_coin_chance", "% Double Token Chance", g.coins, "#f2d01d"),
    ("stat_diamond_drop_chance", "% Crystal Drop Chance", g.crystal, "#6fd3ff"),
    ("shop_tier_chance", "% Rare Find Chance", g.star, "#ad5aff"),
    ("item_box_tier_chance", "% Rare Crate Chance", g.box, "#ad5aff"),
    ("start_game_buff", "Head Start", g.flag, "#ff3b3b"),
    ("stat_base_drop_chance", "% Pickup Drop Chance", g.can, "#e84a5f"),
    ("stat_patrol_income", "% Patrol Income", g.clock, "#e0b43c"),
]

CLAIM_ALL_STATS = ["stat_max_hp", "stat_percent_damage", "stat_attack_speed", "stat_luck",
                   "stat_harvesting", "stat_speed", "stat_crit_chance"]


def short(stat_key):
    return stat_key[len("stat_"):] if stat_key.startswith("stat_") else stat_key


def all_stats():
    """(key, name, symbol, colour) of every stat that has a StatData."""
    return [(k, n, sym, c) for k, n, sym, c, _, _ in BASE_STATS] + OTHER_STATS
