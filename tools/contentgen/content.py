"""Builds every generated content file as {path under res/: text}."""

import json

from configgen import characters as config_characters

from . import glyphs as g
from . import robots, effect_items, stats, ui_sounds
from .svg import circle, document, line, polygon, rect, scaled

TIER_COLOURS = ["#e6e6e6", "#5abeff", "#ad5aff", "#ff3b3b", "#ff773b", "#d0c142"]
TIER_NAMES = ["common", "uncommon", "rare", "legendary", "danger_4", "danger_5"]


def res(path):
    return "res://" + path


def render_json(data):
    return json.dumps(data, indent=2, ensure_ascii=False) + "\n"


def effect(key, value, text_key=""):
    out = {"type": "Effect", "key": key, "value": value}
    if text_key:
        out["text_key"] = text_key
    return out


class Files:
    """The files being built, in the order they were added."""

    def __init__(self):
        self.files = {}

    def json(self, path, data):
        self.files[path] = render_json(data)
        return res(path)

    def svg(self, path, text):
        self.files[path] = text
        return res(path)

    def binary(self, path, data):
        self.files[path] = data
        return res(path)


# ---- stats --------------------------------------------------------------------------------------

def stat_icon_path(key):
    return "items/stats/icons/%s.svg" % key


def build_stats(files):
    paths = []
    for key, _, symbol, colour in stats.all_stats():
        icon = files.svg(stat_icon_path(key), document(128, symbol(colour)))
        small = files.svg("items/stats/icons/%s_small.svg" % key,
                          document(40, '<g transform="scale(0.3125)">%s</g>' % symbol(colour)))
        paths.append(files.json("items/stats/%s.json" % key, {
            "type": "StatData", "stat_name": key, "icon": icon, "small_icon": small}))
    return paths


# ---- upgrades -----------------------------------------------------------------------------------

def upgrade_name_key(stat_key):
    return "UPGRADE_" + stats.short(stat_key).upper()


def build_upgrades(files):
    paths = []
    for key, _, _, _, _, amounts in stats.BASE_STATS:
        name = stats.short(key)
        for tier, amount in enumerate(amounts):
            paths.append(files.json("items/upgrades/%s/upgrade_%s_%d.json" % (name, name, tier + 1), {
                "type": "UpgradeData",
                "my_id": "upgrade_%s_%d" % (name, tier + 1),
                "upgrade_id": "upgrade_" + name,
                "unlocked_by_default": True,
                "icon": res(stat_icon_path(key)),
                "name": upgrade_name_key(key),
                "tier": tier,
                "value": 1,
                "effects": [effect(key, amount)],
            }))
    return paths


def build_pending_level_icon(files):
    body = circle(64, 64, 54, "#5abeff") + polygon([(64, 22), (100, 64), (78, 64), (78, 104),
                                                    (50, 104), (50, 64), (28, 64)], "#ffffff")
    return files.svg("items/upgrades/pending_level_up.svg", document(128, body))


# ---- consumables --------------------------------------------------------------------------------

# id, name key, tier, symbol, colour, effects, queued at the wave's end, pickup sounds
_REPAIR = ui_sounds.REPAIR_SOUNDS
CONSUMABLES = [
    ("consumable_oil_can", "CONSUMABLE_OIL_CAN", 0, g.can, "#e84a5f", [effect_items.healing(3)], False,
     _REPAIR),
    ("consumable_spare_cell", "CONSUMABLE_SPARE_CELL", 1, g.bolt, "#5abeff", [effect("stat_max_hp", 1)], False,
     _REPAIR),
    ("consumable_power_core", "CONSUMABLE_POWER_CORE", 2, g.crystal, "#ad5aff",
     [effect("stat_percent_damage", 2)], False, _REPAIR),
    ("consumable_golden_gear", "CONSUMABLE_GOLDEN_GEAR", 3, g.gear, "#f2c23a", [effect("stat_luck", 5)], False,
     _REPAIR),
]
ITEM_BOX = ("consumable_item_box", "CONSUMABLE_ITEM_BOX", 0, g.box, "#b07a4a", [], True,
            ui_sounds.ITEM_BOX_SOUNDS)
DIAMOND_BOX = ("consumable_diamond_box", "CONSUMABLE_DIAMOND_BOX", 2, g.box, "#6fd3ff", [], False,
               ui_sounds.DIAMOND_BOX_SOUNDS)


def build_consumable(files, entry):
    my_id, name, tier, symbol, colour, effects, queued, sounds = entry
    icon = files.svg("items/consumables/icons/%s.svg" % my_id, document(128, symbol(colour)))
    return files.json("items/consumables/%s.json" % my_id, {
        "type": "ConsumableData", "my_id": my_id, "unlocked_by_default": True, "icon": icon,
        "name": name, "tier": tier, "value": 1, "effects": effects,
        "to_be_processed_at_end_of_wave": queued, "pickup_sounds": [res(p) for p in sounds],
    })


# ---- difficulties -------------------------------------------------------------------------------

DIFFICULTY_EFFECTS = [
    [],
    [effect("enemy_strength", 10)],
    [effect("enemy_strength", 20), effect("number_of_enemies", 10)],
    [effect("enemy_strength", 30), effect("number_of_enemies", 15), effect("enemy_speed", 5)],
    [effect("enemy_strength", 45), effect("number_of_enemies", 20), effect("enemy_speed", 10)],
    [effect("enemy_strength", 60), effect("number_of_enemies", 25), effect("enemy_speed", 15),
     effect("double_boss", 1)],
]
DIFFICULTY_COLOURS = ["#e6e6e6", "#5abeff", "#ad5aff", "#ff3b3b", "#ff773b", "#d0c142"]


def build_difficulties(files):
    paths = []
    for value, effects in enumerate(DIFFICULTY_EFFECTS):
        colour = DIFFICULTY_COLOURS[value]
        skulls = "".join(circle(24 + 16 * i, 110, 6, "#22212b") for i in range(value))
        frame = files.svg("items/difficulties/frames/difficulty_%d.svg" % value,
                          document(128, rect(8, 8, 112, 112, "none", rx=16) + rect(16, 16, 96, 96, colour, rx=10)
                                   + skulls))
        paths.append(files.json("items/difficulties/difficulty_%d.json" % value, {
            "type": "DifficultyData", "my_id": "difficulty_%d" % value, "unlocked_by_default": True,
            "icon": frame, "name": "DIFFICULTY_NAME", "tier": 0, "value": value,
            "effects": effects, "frame": frame,
        }))
    return paths


# ---- tiers --------------------------------------------------------------------------------------

def build_tiers(files):
    paths = []
    for tier, colour in enumerate(TIER_COLOURS):
        name = TIER_NAMES[tier]
        base = "items/tiers/%s_" % name
        frame = files.svg(base + "frame.svg", document(128, rect(6, 6, 116, 116, "#2b2833", rx=14)
                                                      + rect(14, 14, 100, 100, colour, rx=10)))
        cell = files.svg(base + "cell.svg", document(128, rect(6, 6, 116, 116, colour, rx=20)))
        hub = files.svg(base + "hub.svg", document(128, circle(64, 64, 56, colour)))
        box = files.svg(base + "item_frame.svg", document(128, rect(6, 6, 116, 116, colour, rx=6)
                                                         + rect(22, 22, 84, 84, "#2b2833", rx=4)))
        paths.append(files.json("items/tiers/tier_%s.json" % name, {
            "type": "QuailtyResConfig", "tier": tier, "frame_bg": frame, "icon_bg": cell,
            "hub_bg": hub, "item_frame_bg": box}))
    return paths


# Character frames by store quality, 0 (locked) to 5.
ROLE_QUALITY_COLOURS = ["#6b6b7a", "#00ff00", "#80d0ff", "#cd00ff", "#ff0000", "#feff00"]


def build_role_quality_frames(files):
    return [files.svg("items/tiers/role_quality_%d.svg" % q,
                      document(128, rect(6, 6, 116, 116, colour, rx=18) + rect(16, 16, 96, 96, "#2b2833", rx=12)))
            for q, colour in enumerate(ROLE_QUALITY_COLOURS)]


# The refit screen's marks of a quality step still ahead and of one reached.
def build_evolution_step_pictures(files):
    files.svg("assets/texture_new/ui_roles/property_locked.svg",
              document(128, rect(10, 10, 108, 108, "#4a4450", rx=20) + rect(44, 56, 40, 36, "#2b2833", rx=6)))
    files.svg("assets/texture_new/ui_roles/property_unlock.svg",
              document(128, rect(10, 10, 108, 108, "#f2a63c", rx=20) + circle(64, 64, 26, "#eae2b0")))


# ---- characters ---------------------------------------------------------------------------------

def _default_effect(entry):
    """The authored default of a quality-1 entry of the tables: a plain inline effect."""
    key, value = entry[0], entry[1]
    if len(entry) == 4:
        return effect(key, value, config_characters.TEMPLATE_TEXT_KEYS[entry[2]])
    return effect(key, value, config_characters.TEXT_KEYS.get(key, ""))


def build_characters(files, starting_weapons):
    """`starting_weapons`: the start weapons' paths by character key."""
    paths = []
    for row in config_characters.ROSTER:
        key = row["key"]
        short = key[len("character_"):]
        folder = "items/characters/%s/" % short
        icon = files.svg(folder + "portrait.svg", robots.portrait(key))
        piece = files.svg(folder + "piece.svg", robots.piece(key))
        appearances = []
        for part, position, priority, depth in robots.parts(key):
            sprite = files.svg(folder + "part_%s.svg" % part, robots.part(key, part))
            appearances.append({"type": "ItemAppearanceData", "sprite": sprite, "position": position,
                                "display_priority": priority, "depth": depth})
        paths.append(files.json(folder + key + ".json", {
            "type": "CharacterData", "my_id": key, "unlocked_by_default": True, "icon": icon,
            "name": config_characters.name_key(row), "tier": 0, "value": 1,
            "effects": [_default_effect(e) for e in row["quality"][0]],
            "item_appearances": appearances, "tags": [], "piece_icon": piece,
            "wanted_tags": robots.wanted_tags(key), "starting_weapons": starting_weapons[key],
            "starting_ad_weapon": None,
        }))
    return paths


# ---- backgrounds --------------------------------------------------------------------------------

# name key suffix, floor colour, line colour, outline colour
BACKGROUNDS = [
    ("SCRAP_YARD", "#4a4238", "#3b342c", "#f2a63c"),
    ("RUST_FLATS", "#6b3f2a", "#57331f", "#ffd2a0"),
    ("NIGHT_SHIFT", "#262a3d", "#1d2030", "#8ff0ff"),
    ("OIL_SLICK", "#1f2a26", "#18211d", "#b8f07a"),
]
BACKGROUND_COLOURS = ["#2b2833", "#332a2a", "#23283a", "#22302a"]


def _floor_sheet(floor, lines):
    """Four floor tiles side by side, the variants the floor draws by priority: plain, with a
    bolt, with a crack and with a patch plate."""
    def variant(i, extra):
        x = 64 * i
        return ('<rect x="%d" width="64" height="64" fill="%s"/><path d="M%d 32 H%d M%d 0 V64" '
                'stroke="%s" stroke-width="2"/>%s' % (x, floor, x, x + 64, x + 32, lines, extra))
    extras = [
        '<circle cx="16" cy="16" r="3" fill="%s"/><circle cx="48" cy="48" r="2" fill="%s"/>'
        % (lines, lines),
        '<circle cx="80" cy="48" r="5" fill="%s"/><circle cx="80" cy="48" r="2" fill="%s"/>'
        % (lines, floor),
        '<polyline points="132,8 140,20 136,30 146,42" fill="none" stroke="%s" stroke-width="2"/>'
        % lines,
        '<rect x="204" y="38" width="16" height="14" rx="2" fill="%s"/>' % lines,
    ]
    body = "".join(variant(i, extra) for i, extra in enumerate(extras))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="64" viewBox="0 0 256 64">'
            '%s</svg>\n' % body)


def build_backgrounds(files):
    paths = []
    for name, floor, lines, outline in BACKGROUNDS:
        slug = name.lower()
        tiles = files.svg("backgrounds/tiles/%s.svg" % slug, _floor_sheet(floor, lines))
        icon = files.svg("backgrounds/icons/%s.svg" % slug,
                         document(128, rect(8, 8, 112, 112, floor, rx=12) + line(8, 64, 120, 64)
                                  + line(64, 8, 64, 120) + circle(64, 64, 18, outline)))
        paths.append(files.json("backgrounds/%s.json" % slug, {
            "type": "BackgroundData", "name": "BACKGROUND_" + name, "icon": icon,
            "outline_color": outline, "tiles_sprite": tiles}))
    return paths


# ---- pictures of the hand-written effect templates and challenges -----------------------------------

TEMPLATE_ICONS = {
    "effect_tinker_drive": (g.burst, "#f2a63c"),
    "effect_dozer_plating": (g.shield, "#e8c33a"),
    "effect_magnet_field": (g.rings, "#d9434e"),
    "effect_ram_frame": (g.fist, "#7a5cc2"),
    "effect_level_milestone": (g.star, "#f2c23a"),
    "effect_brass_penny": (g.coins, "#c8834a"),
}

CHALLENGE_ICONS = {
    "chal_hoarder": (g.hexnut, "#e0b43c"),
    "chal_medicine": (g.plus, "#56c271"),
    "chal_survivor": (g.shield, "#6d8fb3"),
    "chal_gatherer": (g.coins, "#f2d01d"),
    "chal_lumberjack": (g.hammer, "#8a5a32"),
}


def build_template_and_challenge_pictures(files):
    for name, (symbol, colour) in TEMPLATE_ICONS.items():
        files.svg("effects/characters/icons/%s.svg" % name, document(128, symbol(colour)))
    for name, (symbol, colour) in CHALLENGE_ICONS.items():
        files.svg("challenges/icons/%s.svg" % name, document(128, scaled(symbol(colour), 0.8, 128)))
    files.svg("challenges/frame.svg", document(128, rect(6, 6, 116, 116, "#3b3f4f", rx=16)
                                               + rect(14, 14, 100, 100, "#2b2833", rx=10)))
