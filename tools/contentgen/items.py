"""The shop items: our own junkyard finds in four tiers. Most trade a gain for a cost; prices follow
the tier. Every item is offered from the start (unlocked by default). Most effects are plain
changes of stats and rule numbers, given as (key, value); the special effects, mostly of the rare
and legendary finds, are effect objects of their own classes (effect_items.py), and every
special effect class is carried by at least one item (or, for the starting item and the repair,
by a robot and a consumable)."""

from . import item_art
from . import effect_items as fx
from . import weapons
from .weapons import EXPLOSIVE, GUN

COMMON, UNCOMMON, RARE, LEGENDARY = range(4)
POSITIVE, NEGATIVE = 0, 1

# Rule keys with the text key of their effect text; stats and the keys whose own upper-case key
# is their text need none.
TEXT_KEYS = {
    "pickup_range": "EFFECT_PICKUP_RANGE",
    "chance_double_gold": "EFFECT_CHANCE_DOUBLE_GOLD",
    "consumable_heal": "EFFECT_CONSUMABLE_HEAL",
    "knockback": "EFFECT_KNOCKBACK",
    "gain_pct_gold_start_wave": "EFFECT_GAIN_PCT_GOLD_START_WAVE",
    "instant_gold_attracting": "EFFECT_INSTANT_GOLD_ATTRACTING",
    "free_rerolls": "EFFECT_FREE_SHOP_REROLL",
    "burning_spread": "EFFECT_BURNING_SPREAD",
    "shop_tier_chance": "EFFECT_SHOP_TIER_CHANCE",
    "piercing": "EFFECT_PIERCING",
    "piercing_damage": "EFFECT_PIERCING_DAMAGE",
    "recycling_gains": "EFFECT_RECYCLING_GAINS",
    "inflation": "EFFECT_INFLATION",
    "weapon_slot": "EFFECT_WEAPON_SLOT",
    "hp_start_wave": "EFFECT_START_WAVE_LESS_HP",
}

# Rule keys whose good direction is the other way round: a rise is a cost (or a fall a gain).
REVERSED = {"items_price", "number_of_enemies", "enemy_speed", "inflation"}

# English effect texts of the rule keys above. Keys that name a signed value get the sign
# themselves; the texts with a "+" of their own are used with positive values only.
TEXTS = {
    "XP_GAIN": "{0} experience gain",
    "ITEMS_PRICE": "{0} shop prices",
    "EFFECT_CONSUMABLE_HEAL": "{0} health from repair pickups",
    "EFFECT_KNOCKBACK": "{0} knockback",
    "EFFECT_GAIN_PCT_GOLD_START_WAVE": "{0} of your scrap bolts as interest at each wave's start",
    "EFFECT_INSTANT_GOLD_ATTRACTING": "{0} chance that a dropped scrap bolt flies straight to you",
    "EFFECT_FREE_SHOP_REROLL": "{0} free shop reroll each wave",
    "EFFECT_BURNING_SPREAD": "Burning spreads to {0} more enemies",
    "EFFECT_SHOP_TIER_CHANCE": "+{0}% chance of rare and legendary finds",
    "EFFECT_PIERCING": "Shots pierce {0} more enemies",
    "EFFECT_PIERCING_DAMAGE": "{0} damage kept by each pierce",
    "EFFECT_RECYCLING_GAINS": "Recycling pays {0} more",
    "EFFECT_INFLATION": "Prices rise {0}% faster each wave",
    "EFFECT_WEAPON_SLOT": "{0} weapon slot",
    "EFFECT_START_WAVE_LESS_HP": "{0} health at the start of each wave",
}


def item(my_id, name, tier, price, effects, tags=(), unique=False, max_nb=-1):
    """`effects`: (key, value) pairs of plain effects and special effect objects, applied in order."""
    return {"id": my_id, "name": name, "tier": tier, "price": price, "effects": effects, "tags": list(tags),
            "unique": unique, "max_nb": max_nb}


ITEMS = [
    # ---- common: one gain, a small cost
    item("scrap_plate", "Scrap Plate", COMMON, 15, [("stat_armor", 2), ("stat_speed", -2)], ["armor"]),
    item("oil_drip", "Oil Drip", COMMON, 14, [("stat_speed", 5), ("stat_max_hp", -1)], ["speed"]),
    item("spare_bolt", "Spare Bolt", COMMON, 12, [("stat_harvesting", 5)], ["harvesting"]),
    item("bent_antenna", "Bent Antenna", COMMON, 14, [("stat_range", 25), ("stat_percent_damage", -2)], ["ranged"]),
    item("lucky_penny", "Lucky Penny", COMMON, 13, [("stat_luck", 8), ("stat_harvesting", -2)], ["luck"]),
    item("duct_tape", "Duct Tape", COMMON, 12, [("stat_max_hp", 4), ("stat_dodge", -2)], ["health"]),
    item("rubber_duck", "Rubber Duck", COMMON, 16, [("stat_dodge", 4), ("stat_armor", -1)], ["dodge"]),
    item("spark_plug", "Spark Plug", COMMON, 15, [("stat_elemental_damage", 2), ("stat_max_hp", -1)], ["elemental"]),
    item("knuckle_nuts", "Knuckle Nuts", COMMON, 14, [("stat_melee_damage", 2), ("stat_range", -15)], ["melee"]),
    item("scope_lens", "Scope Lens", COMMON, 14, [("stat_ranged_damage", 2), ("stat_melee_damage", -1)], ["ranged"]),
    item("coffee_thermos", "Coffee Thermos", COMMON, 16, [("stat_attack_speed", 6), ("stat_hp_regeneration", -1)],
         ["attack_speed"]),
    item("sponge_filter", "Sponge Filter", COMMON, 13, [("stat_hp_regeneration", 2), ("stat_speed", -2)], ["health"]),
    item("pocket_screwdriver", "Pocket Screwdriver", COMMON, 15, [("stat_engineering", 2), ("stat_melee_damage", -1)],
         ["engineering"]),
    item("magnet_strip", "Magnet Strip", COMMON, 10, [("pickup_range", 25)], ["harvesting"]),
    item("tin_whistle", "Tin Whistle", COMMON, 14, [("stat_crit_chance", 3), ("stat_luck", -3)], ["crit"]),
    item("old_manual", "Old Manual", COMMON, 15, [("xp_gain", 8)]),
    item("fuse_wire", "Fuse Wire", COMMON, 16, [("explosion_damage", 10), ("stat_armor", -1)], ["explosive"]),
    item("bottle_cap", "Bottle Cap", COMMON, 18, [("chance_double_gold", 5)], ["harvesting"], max_nb=4),
    item("leaky_battery", "Leaky Battery", COMMON, 15, [("stat_elemental_damage", 3), ("stat_hp_regeneration", -1)],
         ["elemental"]),
    item("rusty_spring", "Rusty Spring", COMMON, 11, [("knockback", 3), ("stat_attack_speed", -2)], ["melee"]),
    item("bandage_roll", "Bandage Roll", COMMON, 12, [("consumable_heal", 2)], ["health"]),
    # ---- uncommon: a larger gain or two, a real cost
    item("riveted_vest", "Riveted Vest", UNCOMMON, 35, [("stat_armor", 3), ("stat_max_hp", 3), ("stat_speed", -3)],
         ["armor", "health"]),
    item("cooling_fan", "Cooling Fan", UNCOMMON, 34, [("stat_attack_speed", 10), ("stat_elemental_damage", -1)],
         ["attack_speed"]),
    item("whetstone", "Whetstone", UNCOMMON, 38,
         [("stat_melee_damage", 4), ("stat_crit_chance", 2), ("stat_ranged_damage", -2)], ["melee", "crit"]),
    item("long_barrel", "Long Barrel", UNCOMMON, 40,
         [("stat_ranged_damage", 3), ("stat_range", 40), ("stat_attack_speed", -4)], ["ranged"]),
    item("clover_decal", "Clover Decal", UNCOMMON, 32, [("stat_luck", 15), ("stat_max_hp", -2)], ["luck"]),
    item("solar_cell", "Solar Cell", UNCOMMON, 36,
         [("stat_hp_regeneration", 3), ("stat_elemental_damage", 1), ("stat_armor", -1)], ["health", "elemental"]),
    item("gyro_wheel", "Gyro Wheel", UNCOMMON, 38, [("stat_speed", 8), ("stat_dodge", 3), ("stat_armor", -2)],
         ["speed", "dodge"]),
    item("scrap_bin", "Scrap Bin", UNCOMMON, 30, [("stat_harvesting", 10), ("stat_speed", -3)], ["harvesting"]),
    item("crumpled_coupon", "Crumpled Coupon", UNCOMMON, 30, [("items_price", -8), ("stat_luck", -3)], max_nb=2),
    item("rubber_tires", "Rubber Tires", UNCOMMON, 34, [("stat_dodge", 6), ("stat_range", -20)], ["dodge"]),
    item("laser_pointer", "Laser Pointer", UNCOMMON, 36, [("stat_crit_chance", 5), ("stat_attack_speed", -3)],
         ["crit"]),
    item("tool_belt", "Tool Belt", UNCOMMON, 40,
         [("stat_engineering", 4), ("stat_harvesting", 3), ("stat_melee_damage", -2)], ["engineering"]),
    item("powder_keg", "Powder Keg", UNCOMMON, 42,
         [("explosion_damage", 20), ("explosion_size", 10), ("stat_max_hp", -3)], ["explosive"]),
    item("siphon_valve", "Siphon Valve", UNCOMMON, 38, [("stat_lifesteal", 3), ("stat_hp_regeneration", -2)],
         ["health"]),
    item("bolt_magnet", "Bolt Magnet", UNCOMMON, 28, [("instant_gold_attracting", 25), ("pickup_range", 20)],
         ["harvesting"]),
    item("study_notes", "Study Notes", UNCOMMON, 32, [("xp_gain", 15), ("stat_percent_damage", -3)]),
    item("loaded_die", "Loaded Die", UNCOMMON, 45, [("free_rerolls", 1), ("stat_luck", 3)], ["luck"], unique=True),
    item("mesh_shield", "Mesh Shield", UNCOMMON, 36, [("stat_armor", 2), ("stat_dodge", 2), ("stat_attack_speed", -3)],
         ["armor", "dodge"]),
    item("piggy_bank", "Piggy Bank", UNCOMMON, 40, [("gain_pct_gold_start_wave", 5), ("stat_harvesting", -3)],
         ["harvesting"], unique=True),
    item("pilot_light", "Pilot Light", UNCOMMON, 42, [fx.burn_chance(0.2, 2, 3), ("stat_attack_speed", -3)],
         ["elemental"]),
    item("gun_oil", "Gun Oil", UNCOMMON, 38, [fx.class_bonus(GUN, 2), ("stat_melee_damage", -1)], ["ranged"]),
    item("zap_purse", "Zap Purse", UNCOMMON, 40, [fx.damage_on_pickup(10, 50), ("stat_harvesting", -2)], ["luck"]),
    item("sticky_tar", "Sticky Tar", UNCOMMON, 36, [fx.remove_speed(10, 30), ("stat_attack_speed", -3)]),
    item("nail_pouch", "Nail Pouch", UNCOMMON, 30, [fx.weapon_bonus("nailer", 3), ("stat_melee_damage", -1)],
         ["engineering"]),
    item("torque_key", "Torque Key", UNCOMMON, 38,
         [fx.weapon_gain("stat_engineering", 3, "weapon_class_tool"), ("stat_attack_speed", -3)], ["engineering"]),
    item("anchor_bolts", "Anchor Bolts", UNCOMMON, 32,
         [fx.stat_list("temp_stats_while_not_moving", "stat_armor", 4, "EFFECT_STAT_WHILE_NOT_MOVING"),
          ("stat_speed", -2)], ["armor"]),
    # ---- rare: strong gains with a cost that shapes the build
    item("overclock_chip", "Overclock Chip", RARE, 70,
         [("stat_attack_speed", 15), ("stat_percent_damage", 5), ("stat_max_hp", -5)], ["attack_speed", "damage"]),
    item("heavy_plating", "Heavy Plating", RARE, 75,
         [("stat_armor", 6), ("stat_max_hp", 5), ("stat_speed", -6), ("stat_dodge", -4)], ["armor", "health"]),
    item("turbo_treads", "Turbo Treads", RARE, 65, [("stat_speed", 12), ("stat_dodge", 5), ("stat_max_hp", -3)],
         ["speed", "dodge"]),
    item("plasma_coil", "Plasma Coil", RARE, 72,
         [("stat_elemental_damage", 5), ("burning_spread", 1), ("stat_ranged_damage", -3)], ["elemental"]),
    item("sniper_optic", "Sniper Optic", RARE, 78,
         [("stat_ranged_damage", 5), ("stat_range", 60), ("stat_crit_chance", 4), ("stat_attack_speed", -6)],
         ["ranged", "crit"]),
    item("hydraulic_arm", "Hydraulic Arm", RARE, 74, [("stat_melee_damage", 7), ("knockback", 5), ("stat_speed", -4)],
         ["melee"]),
    item("four_leaf_chip", "Four-Leaf Chip", RARE, 70,
         [("stat_luck", 25), ("shop_tier_chance", 10), ("stat_percent_damage", -4)], ["luck"]),
    item("repair_kit", "Repair Kit", RARE, 68,
         [("stat_hp_regeneration", 5), ("stat_lifesteal", 2), ("stat_attack_speed", -5)], ["health"]),
    item("blueprint_roll", "Blueprint Roll", RARE, 66,
         [("stat_engineering", 6), ("xp_gain", 10), ("stat_ranged_damage", -3)], ["engineering"]),
    item("reflex_relay", "Reflex Relay", RARE, 70, [("stat_dodge", 8), ("stat_crit_chance", 4), ("stat_armor", -3)],
         ["dodge", "crit"]),
    item("demolition_charge", "Demolition Charge", RARE, 80,
         [("explosion_damage", 35), ("explosion_size", 20), ("stat_speed", -4)], ["explosive"]),
    item("gilded_plating", "Gilded Plating", RARE, 64,
         [("stat_harvesting", 15), ("chance_double_gold", 10), ("stat_armor", -2)], ["harvesting"]),
    item("drill_tip", "Drill Tip", RARE, 76,
         [("piercing", 1), ("piercing_damage", 15), ("stat_percent_damage", -3)], ["ranged"]),
    item("bargain_bin", "Bargain Bin", RARE, 58, [("recycling_gains", 20), ("items_price", -5)], unique=True),
    item("shrapnel_jar", "Shrapnel Jar", RARE, 74,
         [fx.projectiles("ProjectileEffect", "projectiles_on_death", "EFFECT_PROJECTILES_ON_DEATH", 2,
                         fx.ranged_stats(4, [("stat_ranged_damage", 0.5)], max_range=300, projectile_speed=1600,
                                         bounce=1)),
          ("stat_percent_damage", -3)], ["ranged"]),
    item("static_charm", "Static Charm", RARE, 66, [fx.damage_on_death(5, 100), ("stat_max_hp", -2)], ["luck"]),
    item("bolt_hoard", "Bolt Hoard", RARE, 68, [fx.stat_for_every("stat_armor", 1, 25, "materials"), ("stat_speed", -3)],
         ["harvesting", "armor"]),
    item("scrap_press", "Scrap Press", RARE, 62,
         [fx.convert_stat("materials", 25, 15, "stat_max_hp", 1), ("stat_harvesting", -3)], ["health"]),
    item("fizz_bomb", "Fizz Bomb", RARE, 72,
         [fx.exploding("explode_on_death", "EFFECT_EXPLODE_ON_DEATH", 0.2,
                       fx.ranged_stats(8, [("stat_ranged_damage", 0.5), ("stat_engineering", 0.5)]), 0.8),
          ("stat_armor", -2)], ["explosive"]),
    item("tin_can_mines", "Tin Can Mines", RARE, 64,
         [fx.structure("StructureEffect", fx.LANDMINE_SCENE, "EFFECT_LANDMINES", 2,
                       fx.ranged_stats(12, [("stat_engineering", 1.0)]),
                       [weapons.exploding(1.0, 1.0, "EFFECT_EXPLODING_SHOTS")], spawn_cooldown=12),
          ("stat_speed", -3)], ["engineering", "explosive"]),
    item("bottle_turret", "Bottle Turret", RARE, 78,
         [fx.structure("TurretEffect", fx.TURRET_SCENE, "EFFECT_TURRET", 1,
                       fx.ranged_stats(5, [("stat_engineering", 0.8)], cooldown=45, max_range=400,
                                       projectile_speed=2000, nb_projectiles=2, projectile_spread=0.2, bounce=2)),
          ("stat_attack_speed", -4)], ["engineering"]),
    item("vip_card", "VIP Card", RARE, 60,
         [fx.tier("min_weapon_tier", "EFFECT_MIN_WEAPON_TIER", 1), ("items_price", 10)]),
    # ---- legendary: build-defining, with a price to match
    item("reactor_core", "Reactor Core", LEGENDARY, 130,
         [("stat_percent_damage", 15), ("stat_attack_speed", 10), ("stat_max_hp", -8), ("stat_hp_regeneration", -3)],
         ["damage", "attack_speed"]),
    item("titan_frame", "Titan Frame", LEGENDARY, 125,
         [("stat_armor", 10), ("stat_max_hp", 15), ("stat_speed", -10), ("stat_attack_speed", -8)],
         ["armor", "health"]),
    item("quantum_clover", "Quantum Clover", LEGENDARY, 120,
         [("stat_luck", 50), ("shop_tier_chance", 25), ("stat_harvesting", -5)], ["luck"], unique=True),
    item("storm_capacitor", "Storm Capacitor", LEGENDARY, 118,
         [("stat_elemental_damage", 10), ("stat_attack_speed", 8), ("stat_armor", -4)], ["elemental"]),
    item("sixth_sense", "Sixth Sense", LEGENDARY, 125,
         [("stat_dodge", 15), ("stat_crit_chance", 8), ("stat_max_hp", -10)], ["dodge", "crit"]),
    item("golden_gearbox", "Golden Gearbox", LEGENDARY, 110,
         [("stat_harvesting", 30), ("gain_pct_gold_start_wave", 10), ("inflation", 5)], ["harvesting"], unique=True),
    item("war_engine", "War Engine", LEGENDARY, 135,
         [("stat_melee_damage", 12), ("stat_ranged_damage", 6), ("weapon_slot", -1)], ["melee", "damage"],
         unique=True),
    item("infinity_lens", "Infinity Lens", LEGENDARY, 128,
         [("stat_range", 120), ("stat_ranged_damage", 8), ("stat_crit_chance", 5), ("stat_speed", -8)],
         ["ranged", "crit"]),
    item("master_toolkit", "Master Toolkit", LEGENDARY, 115,
         [("stat_engineering", 12), ("stat_attack_speed", 5), ("stat_melee_damage", -4), ("stat_ranged_damage", -4)],
         ["engineering"]),
    item("phoenix_cell", "Phoenix Cell", LEGENDARY, 120,
         [("stat_max_hp", 20), ("stat_hp_regeneration", 8), ("hp_start_wave", -25)], ["health"]),
    item("big_red_button", "Big Red Button", LEGENDARY, 122,
         [("explosion_damage", 60), ("explosion_size", 35), ("number_of_enemies", 10)], ["explosive"]),
    item("black_box", "Black Box", LEGENDARY, 105,
         [("xp_gain", 30), ("stat_luck", 15), ("stat_percent_damage", 5), ("enemy_speed", 5)], unique=True),
    item("headlamp_ring", "Headlamp Ring", LEGENDARY, 126,
         [fx.projectiles("AlienEyesEffect", "alien_eyes", "EFFECT_ALIEN_EYES", 6,
                         fx.ranged_stats(5, [("stat_elemental_damage", 0.6)], max_range=350, projectile_speed=1400,
                                         bounce=1)),
          ("stat_attack_speed", -5)], ["elemental"], unique=True),
    item("storm_rod", "Storm Rod", LEGENDARY, 112,
         [fx.damage_on_pickup(25, 100, "DealDamageWhenPickupGoldEffect2"), ("stat_max_hp", -5)], ["luck"]),
    item("torch_turret", "Torch Turret", LEGENDARY, 132,
         [fx.structure("TurretFlameEffect", fx.FLAME_TURRET_SCENE, "EFFECT_TURRET_FLAME", 1,
                       fx.ranged_stats(1, [("stat_engineering", 0.33)], cooldown=30, max_range=300,
                                       projectile_speed=1200),
                       [weapons.burning(1.0, 3, 4)]),
          ("stat_speed", -5)], ["engineering", "elemental"]),
    item("cast_iron_shell", "Cast Iron Shell", LEGENDARY, 120,
         [("stat_armor", 12), ("stat_hp_regeneration", 3), fx.hp_cap_at_current()], ["armor"], unique=True),
    item("white_flag", "White Flag", LEGENDARY, 104, [fx.pacifist(50), ("stat_percent_damage", -15)], ["harvesting"],
         unique=True),
    item("grease_coat", "Grease Coat", LEGENDARY, 118,
         [fx.replace("dodge_cap", "EFFECT_DODGE_CAP", 75), ("stat_dodge", 10), ("stat_armor", -5)], ["dodge"],
         unique=True),
    item("multiplier_gear", "Multiplier Gear", LEGENDARY, 124,
         [fx.stat_gains(["stat_engineering"], 25, "stat_engineering"), ("stat_melee_damage", -3)], ["engineering"]),
    item("blast_goggles", "Blast Goggles", LEGENDARY, 110,
         [fx.class_bonus(EXPLOSIVE, 25, percent=True, text_key="[EMPTY]"), fx.class_damage(EXPLOSIVE, 25),
          ("stat_range", -20)], ["explosive"]),
    item("reactive_plating", "Reactive Plating", LEGENDARY, 116,
         [fx.exploding("explode_on_hit", "EFFECT_EXPLODE_ON_HIT", 0.5, fx.ranged_stats(10, [("stat_armor", 2.0)])),
          ("stat_speed", -4)], ["armor", "explosive"], unique=True),
]

# Price ranges by tier: the base prices follow the tier.
PRICE_RANGES = [(10, 25), (25, 50), (55, 85), (95, 140)]


def name_key(my_id):
    return "ITEM_" + my_id.upper()


def _effect(entry):
    if isinstance(entry, dict):
        return entry
    key, value = entry
    out = {"type": "Effect", "key": key, "value": value}
    if key in TEXT_KEYS:
        out["text_key"] = TEXT_KEYS[key]
    if key in REVERSED:
        out["effect_sign"] = NEGATIVE if value > 0 else POSITIVE
    return out


def build(files):
    """Writes every item with its picture; returns the item paths in catalogue order."""
    paths = []
    ids = [entry["id"] for entry in ITEMS]
    assert len(ids) == len(set(ids)), "an item id is listed twice"
    for entry in ITEMS:
        lo, hi = PRICE_RANGES[entry["tier"]]
        assert lo <= entry["price"] <= hi, "%s: price outside its tier's range" % entry["id"]
        folder = "items/all/%s/" % entry["id"]
        icon = files.svg(folder + entry["id"] + ".svg", item_art.picture(entry["id"]))
        paths.append(files.json(folder + entry["id"] + ".json", {
            "type": "ItemData",
            "my_id": "item_" + entry["id"],
            "unlocked_by_default": True,
            "icon": icon,
            "name": name_key(entry["id"]),
            "tier": entry["tier"],
            "value": entry["price"],
            "effects": [_effect(e) for e in entry["effects"]],
            "tags": entry["tags"],
            "unique": entry["unique"],
            "max_nb": entry["max_nb"],
            "item_appearances": [],
        }))
    return paths


def texts():
    """(key, English) rows: the items' names and the texts of the rule keys they change."""
    return [(name_key(entry["id"]), entry["name"]) for entry in ITEMS] + list(TEXTS.items()) + list(fx.TEXTS.items())
