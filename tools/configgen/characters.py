"""The robot roster: characters, their quality and level effects, level costs and piece offers."""

from .common import character_reward, effect, piece_reward

MAX_LEVEL = 50

# Each robot has one play style: a strength and a price at quality 1, then more of its
# strength with every quality step. Non-stat keys name their text key.
TEXT_KEYS = {
    "weapon_slot": "EFFECT_NO_WEAPON_SLOTS",
    "pickup_range": "EFFECT_PICKUP_RANGE",
    "chance_double_gold": "EFFECT_CHANCE_DOUBLE_GOLD",
}

# Effect templates (res/effects/characters/<name>.json) that rows name by file. A row's text
# key replaces the template's, so rows carry the template's own text key.
TEMPLATE_TEXT_KEYS = {
    "effect_tinker_drive": "EFFECT_TINKER_DRIVE",
    "effect_dozer_plating": "EFFECT_DOZER_PLATING",
    "effect_magnet_field": "EFFECT_MAGNET_FIELD",
    "effect_ram_frame": "EFFECT_NO_WEAPON_SLOTS",
    "effect_level_milestone": "",
    "effect_brass_penny": "EFFECT_STARTING_ITEM",
}


def from_template(key, value, name, replaces=""):
    """A quality or level effect built from a template; with `replaces`, it takes the place of
    the lower-quality effect filed under that name."""
    return (key, value, name, replaces)

COMMON_PIECES, COMMON_DIAMONDS = [40, 40, 60, 90, 140], [0, 100, 200, 400, 800]
RARE_PIECES, RARE_DIAMONDS = [50, 50, 80, 120, 180], [50, 150, 300, 600, 1000]
EPIC_PIECES, EPIC_DIAMONDS = [80, 60, 100, 150, 220], [100, 200, 400, 800, 1500]

# id, resource key, name key, role tag, role quality (tag picture), unlock type (0 pieces,
# 1 ad views), piece weight, quality pieces, quality diamonds, enemy strength, gain path,
# quality effects (qualities 1 to 5), level tracks (every level, every level, every 5th level).
ROSTER = [
    dict(id=10001, key="character_tinker", role_tag="Starter", role_quality=1, unlock_type=0,
         piece_weight=12, quality_pieces=[10, 30, 50, 80, 120], quality_diamond=[0, 50, 100, 200, 400],
         enemy_strength=0, gain_path="GAIN_PATH_DEFAULT",
         quality=[[("stat_max_hp", 3)], [from_template("stat_percent_damage", 5, "effect_tinker_drive")],
                  [("stat_armor", 1)], [("stat_speed", 5)],
                  [from_template("stat_percent_damage", 15, "effect_tinker_drive"), ("stat_luck", 10)]],
         levels=[("stat_percent_damage", 1), ("stat_harvesting", 1), ("stat_max_hp", 2)]),
    dict(id=10002, key="character_dent", role_tag="Brawler", role_quality=1, unlock_type=0,
         piece_weight=12, quality_pieces=COMMON_PIECES, quality_diamond=COMMON_DIAMONDS,
         enemy_strength=0, gain_path="GAIN_PATH_PIECES",
         quality=[[("stat_melee_damage", 3), ("stat_armor", 1), ("stat_ranged_damage", -3)],
                  [("stat_max_hp", 3)], [("stat_melee_damage", 2)], [("stat_armor", 1)],
                  [("stat_melee_damage", 3), ("stat_lifesteal", 3)]],
         levels=[("stat_attack_speed", 1), ("stat_percent_damage", 1), ("stat_melee_damage", 1)]),
    dict(id=10003, key="character_sparky", role_tag="Elemental", role_quality=2, unlock_type=0,
         piece_weight=10, quality_pieces=RARE_PIECES, quality_diamond=RARE_DIAMONDS,
         enemy_strength=0, gain_path="GAIN_PATH_PIECES",
         quality=[[("stat_elemental_damage", 3), ("stat_max_hp", -2)],
                  [("stat_elemental_damage", 1)], [("stat_attack_speed", 5)],
                  [("stat_elemental_damage", 2)], [("stat_elemental_damage", 3), ("stat_luck", 10)]],
         levels=[("stat_percent_damage", 1), ("stat_luck", 1), ("stat_elemental_damage", 1)]),
    dict(id=10004, key="character_ranger", role_tag="Sharpshooter", role_quality=2, unlock_type=0,
         piece_weight=10, quality_pieces=[80, 50, 80, 120, 180], quality_diamond=RARE_DIAMONDS,
         enemy_strength=0, gain_path="GAIN_PATH_PIECES",
         quality=[[("stat_range", 50), ("stat_ranged_damage", 2), ("stat_melee_damage", -2)],
                  [("stat_ranged_damage", 1)], [("stat_crit_chance", 3)], [("stat_range", 25)],
                  [("stat_ranged_damage", 3), ("stat_crit_chance", 2)]],
         levels=[("stat_percent_damage", 1), ("stat_range", 2), ("stat_ranged_damage", 1)]),
    dict(id=10005, key="character_magnet", role_tag="Harvester", role_quality=1, unlock_type=0,
         piece_weight=12, quality_pieces=COMMON_PIECES, quality_diamond=COMMON_DIAMONDS,
         enemy_strength=0, gain_path="GAIN_PATH_PIECES",
         quality=[[("stat_harvesting", 10), from_template("pickup_range", 50, "effect_magnet_field"),
                   ("stat_percent_damage", -10)],
                  [("stat_harvesting", 5)], [("stat_luck", 10)],
                  [("stat_harvesting", 5), from_template("pickup_range", 75, "effect_magnet_field")],
                  [("stat_harvesting", 10), ("chance_double_gold", 10)]],
         levels=[("stat_harvesting", 1), ("stat_luck", 1), ("stat_max_hp", 2)]),
    dict(id=10006, key="character_wrench", role_tag="Engineer", role_quality=2, unlock_type=1,
         piece_weight=10, quality_pieces=[5, 50, 80, 120, 180], quality_diamond=[0, 150, 300, 600, 1000],
         enemy_strength=0, gain_path="GAIN_PATH_ADS",
         quality=[[("stat_engineering", 3), ("stat_attack_speed", -5)],
                  [("stat_engineering", 1)], [("stat_max_hp", 3)], [("stat_engineering", 2)],
                  [("stat_engineering", 3), ("stat_armor", 1)]],
         levels=[("stat_attack_speed", 1), ("stat_percent_damage", 1), ("stat_engineering", 1)]),
    dict(id=10007, key="character_dozer", role_tag="Tank", role_quality=2, unlock_type=0,
         piece_weight=10, quality_pieces=RARE_PIECES, quality_diamond=RARE_DIAMONDS,
         enemy_strength=0, gain_path="GAIN_PATH_PIECES",
         quality=[[("stat_max_hp", 8), ("stat_armor", 2), ("stat_speed", -10)],
                  [("stat_max_hp", 3)],
                  [from_template("stat_armor", 3, "effect_dozer_plating", replaces="effect_1000701_2")],
                  [("stat_hp_regeneration", 2)],
                  [("stat_max_hp", 5), ("stat_armor", 2)]],
         levels=[("stat_max_hp", 1), ("stat_percent_damage", 1), ("stat_armor", 1)]),
    dict(id=10008, key="character_zippy", role_tag="Speedster", role_quality=2, unlock_type=0,
         piece_weight=10, quality_pieces=RARE_PIECES, quality_diamond=RARE_DIAMONDS,
         enemy_strength=0, gain_path="GAIN_PATH_PIECES",
         quality=[[("stat_speed", 15), ("stat_dodge", 5), ("stat_max_hp", -3)],
                  [("stat_speed", 5)], [("stat_dodge", 3)], [("stat_attack_speed", 5)],
                  [("stat_speed", 5), ("stat_dodge", 5)]],
         levels=[("stat_speed", 1), ("stat_percent_damage", 1), ("stat_dodge", 1)]),
    # Ram fights with no weapon slots at all: its body and its explosions do the work.
    dict(id=10009, key="character_ram", role_tag="Unarmed", role_quality=3, unlock_type=0,
         piece_weight=6, quality_pieces=EPIC_PIECES, quality_diamond=EPIC_DIAMONDS,
         enemy_strength=0, gain_path="GAIN_PATH_PIECES",
         quality=[[from_template("weapon_slot", -6, "effect_ram_frame"), ("stat_max_hp", 10), ("stat_armor", 3), ("explosion_damage", 20)],
                  [("stat_max_hp", 5)], [("stat_armor", 2)], [("explosion_damage", 20)],
                  [("stat_max_hp", 10), ("explosion_size", 15)]],
         levels=[("stat_max_hp", 1), ("explosion_damage", 1), ("stat_armor", 1)]),
    # The two gift robots are never drawn for random pieces or random characters: the reward
    # grant only knows the pieces and characters 10001 to 10009.
    dict(id=10013, key="character_brass", role_tag="Elite", role_quality=3, unlock_type=0,
         piece_weight=0, quality_pieces=[60, 60, 100, 150, 220], quality_diamond=EPIC_DIAMONDS,
         enemy_strength=5, gain_path="GAIN_PATH_FIRST_PURCHASE",
         quality=[[("stat_percent_damage", 10), ("stat_luck", 10), ("stat_max_hp", 3)],
                  [("stat_percent_damage", 5), from_template("starting_item", 1, "effect_brass_penny")],
                  [("stat_armor", 1)], [("stat_luck", 10)],
                  [("stat_percent_damage", 10), ("stat_max_hp", 5)]],
         levels=[("stat_percent_damage", 1), ("stat_luck", 1), ("stat_max_hp", 2)]),
    dict(id=10022, key="character_hush", role_tag="Assassin", role_quality=3, unlock_type=0,
         piece_weight=0, quality_pieces=[60, 60, 100, 150, 220], quality_diamond=EPIC_DIAMONDS,
         enemy_strength=5, gain_path="GAIN_PATH_NO_ADS",
         quality=[[("stat_crit_chance", 8), ("stat_dodge", 5), ("stat_max_hp", -2)],
                  [("stat_crit_chance", 2)], [("stat_dodge", 3)], [("stat_crit_chance", 3)],
                  [("stat_crit_chance", 5), ("stat_lifesteal", 3)]],
         levels=[("stat_percent_damage", 1), ("stat_attack_speed", 1), ("stat_crit_chance", 1)]),
]

# Robots whose pieces the reward grant can deliver (reward ids 31000 + k, k from 0 to 8).
GRANTABLE = [c["id"] for c in ROSTER if c["id"] <= 10009]


def name_key(character):
    return "CHARACTER_" + character["key"][len("character_"):].upper()


def _effect(entry):
    if len(entry) == 2:
        key, value = entry
        return effect(key, value, TEXT_KEYS.get(key, ""))
    key, value, name, replaces = entry
    return effect(key, value, TEMPLATE_TEXT_KEYS[name], effect_file=name, replace_file=replaces)


def _effects(entries):
    return [_effect(entry) for entry in entries]


def character_rows():
    rows = []
    for c in ROSTER:
        rows.append({
            "id": c["id"], "key": c["key"],
            "piece_id": piece_reward(c["id"]), "character_item_id": character_reward(c["id"]),
            "enemy_strength": c["enemy_strength"], "active": True, "name": name_key(c),
            "role_tag": c["role_tag"], "role_quality": c["role_quality"],
            "unlock_type": c["unlock_type"], "default": c["id"] == 10001,
            "piece_weight": c["piece_weight"], "gain_path": c["gain_path"],
            "quality_pieces": c["quality_pieces"], "quality_diamond": c["quality_diamond"],
        })
    return rows


def quality_rows():
    return [{"id": c["id"] * 100 + q, "effects": _effects(pairs)}
            for c in ROSTER for q, pairs in enumerate(c["quality"], start=1)]


def level_rows():
    """Every level adds the robot's two level effects; every fifth level also its milestone,
    built from the milestone template (one copy per row), worth double from level 30 on."""
    rows = []
    for c in ROSTER:
        first, second, (milestone_key, milestone_value) = c["levels"]
        for level in range(1, MAX_LEVEL + 1):
            entries = [first, second]
            if level % 5 == 0:
                value = milestone_value * (2 if level >= 30 else 1)
                entries.append(from_template(milestone_key, value, "effect_level_milestone"))
            rows.append({"id": c["id"] * 100 + level, "effects": _effects(entries)})
    return rows


def level_cost_rows():
    """Gold to raise a robot to each level: 150 for level 1, 8 % more per level, in tens."""
    return [{"id": level, "gold": int(round(150 * 1.08 ** (level - 1) / 10.0)) * 10}
            for level in range(1, MAX_LEVEL + 1)]


def role_offer_rows():
    """The shop's piece offers: one per robot that the reward grant can give pieces of."""
    base_prices = [40, 75, 140, 260]
    scale = {1: 1.0, 2: 1.25, 3: 1.5}
    rows = []
    for offer_id, c in enumerate((c for c in ROSTER if c["id"] in GRANTABLE), start=1):
        factor = scale[c["role_quality"]]
        rows.append({
            "id": offer_id,
            "price": [int(round(p * factor / 5.0)) * 5 for p in base_prices],
            "roleid": c["id"], "rewardid": piece_reward(c["id"]),
            "num": [5, 10, 20, 40], "buyType": 2,
        })
    return rows
