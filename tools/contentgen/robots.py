"""The robots: their look, their wanted item tags and the parts drawn on them in a run."""

from .svg import circle, document, line, path, polygon, rect

# Appearance positions and priorities (the numbers of the content files).
OTHER, ABOVE_HEAD, HAT, EYES, MOUTH, BACK, NECK, TORSO, ACCESSORY_RIGHT = 0, 1, 4, 6, 8, 9, 10, 11, 17
VERY_LOW, LOW, MEDIUM, HIGH = 0, 1, 2, 3

# key: English name, body colour, trim colour, body shape, wanted tags, parts
# (file name, position, priority, depth).
ROBOTS = {
    "character_tinker": ("Tinker", "#f2a63c", "#6b4a2b", "box", ["damage", "harvesting"],
                         [("antenna", ABOVE_HEAD, LOW, 1.0), ("goggles", EYES, MEDIUM, 1.5)]),
    "character_dent": ("Dent", "#b4473a", "#3d2a2a", "barrel", ["melee", "armor"],
                       [("helmet", HAT, HIGH, 1.5), ("dent_marks", OTHER, VERY_LOW, 1.1)]),
    "character_sparky": ("Sparky", "#3fa7e0", "#1c3d5a", "round", ["elemental", "luck"],
                         [("coil", ABOVE_HEAD, MEDIUM, 1.0), ("spark", OTHER, VERY_LOW, 1.2)]),
    "character_ranger": ("Ranger", "#5c9a4a", "#2a3d22", "tall", ["ranged", "crit"],
                         [("scope", EYES, HIGH, 1.5), ("cape", BACK, LOW, -2.0)]),
    "character_magnet": ("Magnet", "#d9434e", "#4a1e22", "round", ["harvesting", "luck"],
                         [("horseshoe", ABOVE_HEAD, HIGH, 1.0), ("pouch", TORSO, LOW, 1.3)]),
    "character_wrench": ("Wrench", "#8a8f99", "#33363d", "box", ["engineering", "attack_speed"],
                         [("hard_hat", HAT, MEDIUM, 1.5), ("spanner", ACCESSORY_RIGHT, MEDIUM, 1.4)]),
    "character_dozer": ("Dozer", "#e8c33a", "#5a4a16", "wide", ["health", "armor"],
                        [("blade", TORSO, HIGH, 1.6), ("exhaust", BACK, LOW, -2.0)]),
    "character_zippy": ("Zippy", "#43c6b5", "#17443e", "round", ["speed", "dodge"],
                        [("fin", ABOVE_HEAD, MEDIUM, 1.0), ("scarf", NECK, MEDIUM, 1.3)]),
    "character_ram": ("Ram", "#7a5cc2", "#2d2147", "wide", ["explosive", "health"],
                      [("horns", HAT, HIGH, 1.5), ("grille", MOUTH, MEDIUM, 1.4)]),
    "character_brass": ("Brass", "#caa052", "#4d3a18", "barrel", ["damage", "luck"],
                        [("top_hat", HAT, HIGH, 1.5), ("monocle", EYES, MEDIUM, 1.5)]),
    "character_hush": ("Hush", "#3b3f4f", "#111318", "tall", ["crit", "dodge"],
                       [("hood", HAT, HIGH, 1.5), ("mask", MOUTH, HIGH, 1.4)]),
}


def _torso(shape, colour):
    if shape == "round":
        body = circle(64, 72, 42, colour)
    elif shape == "tall":
        body = rect(34, 24, 60, 90, colour, rx=16)
    elif shape == "wide":
        body = rect(16, 40, 96, 70, colour, rx=14)
    elif shape == "barrel":
        body = path("M30 30 C26 60 26 90 32 112 L96 112 C102 90 102 60 98 30 Z", colour)
    else:  # box
        body = rect(24, 30, 80, 80, colour, rx=12)
    eyes = rect(38, 50, 52, 26, "#22212b", rx=10) + circle(52, 63, 7, "#8ff0ff") + circle(76, 63, 7, "#8ff0ff")
    return body + eyes


def _feet(trim):
    return rect(34, 108, 22, 12, trim, rx=4) + rect(72, 108, 22, 12, trim, rx=4)


def _body(shape, colour, trim):
    return _feet(trim) + _torso(shape, colour)


def body(key):
    """The robot without its feet, as the player wears it in a run (128-unit square)."""
    _, colour, _, shape, _, _ = ROBOTS[key]
    return _torso(shape, colour)


def feet(key):
    _, _, trim, _, _, _ = ROBOTS[key]
    return _feet(trim)


def portrait(key):
    _, colour, trim, shape, _, _ = ROBOTS[key]
    return document(128, _body(shape, colour, trim))


def piece(key):
    """A puzzle-like fragment in the robot's colour: the icon of its pieces."""
    _, colour, trim, _, _, _ = ROBOTS[key]
    body = (path("M24 24 L72 24 C72 12 92 12 92 24 L104 24 L104 72 C116 72 116 92 104 92 "
                 "L104 104 L24 104 Z", colour)
            + circle(52, 60, 8, "#8ff0ff") + rect(40, 80, 40, 8, trim, rx=3))
    return document(128, body)


_PARTS = {
    "antenna": lambda c, t: line(64, 30, 64, 8) + circle(64, 8, 7, "#ff5a5a"),
    "goggles": lambda c, t: rect(34, 52, 60, 20, "#3a3a48", rx=10) + circle(50, 62, 8, "#ffe07a") + circle(78, 62, 8, "#ffe07a"),
    "helmet": lambda c, t: path("M26 40 C26 14 102 14 102 40 Z", "#7d8590"),
    "dent_marks": lambda c, t: line(36, 86, 46, 96) + line(80, 88, 90, 80),
    "coil": lambda c, t: rect(56, 6, 16, 26, "#c27a32", rx=6) + circle(64, 6, 6, "#fff27a"),
    "spark": lambda c, t: polygon([(96, 84), (108, 92), (100, 96), (110, 106), (94, 98), (100, 94)], "#fff27a"),
    "scope": lambda c, t: rect(30, 54, 68, 16, "#2b2b33", rx=6) + circle(86, 62, 10, "#ff4b3e"),
    "cape": lambda c, t: polygon([(30, 40), (98, 40), (112, 118), (16, 118)], "#2f5a27"),
    "horseshoe": lambda c, t: path("M40 30 L40 14 C40 -4 88 -4 88 14 L88 30 L76 30 L76 16 C76 8 52 8 52 16 L52 30 Z", "#d9434e")
    + rect(40, 24, 12, 8, "#dfe3ea") + rect(76, 24, 12, 8, "#dfe3ea"),
    "pouch": lambda c, t: rect(48, 84, 32, 22, "#8a5a32", rx=6),
    "hard_hat": lambda c, t: path("M22 42 C22 12 106 12 106 42 Z", "#ffb52e") + rect(16, 38, 96, 8, "#ffb52e", rx=3),
    "spanner": lambda c, t: rect(104, 50, 10, 56, "#b8bcc6", rx=4) + circle(109, 48, 10, "#b8bcc6"),
    "blade": lambda c, t: rect(8, 90, 112, 20, "#c9cdd6", rx=4),
    "exhaust": lambda c, t: rect(96, 14, 14, 36, "#5a5f6e", rx=4),
    "fin": lambda c, t: polygon([(64, 4), (84, 40), (44, 40)], "#ffffff"),
    "scarf": lambda c, t: rect(30, 84, 68, 12, "#ff5a8a", rx=6) + rect(84, 90, 12, 24, "#ff5a8a", rx=4),
    "horns": lambda c, t: path("M30 44 C10 40 8 20 20 10 C22 28 34 32 42 36 Z", "#e8e0d0")
    + path("M98 44 C118 40 120 20 108 10 C106 28 94 32 86 36 Z", "#e8e0d0"),
    "grille": lambda c, t: rect(46, 82, 36, 14, "#22212b", rx=3) + line(58, 82, 58, 96) + line(70, 82, 70, 96),
    "top_hat": lambda c, t: rect(40, 0, 48, 30, "#22212b", rx=3) + rect(28, 28, 72, 8, "#22212b", rx=3),
    "monocle": lambda c, t: circle(78, 62, 12, "none") + line(88, 70, 94, 92, width=2),
    "hood": lambda c, t: path("M18 60 C14 10 114 10 110 60 L98 60 C98 34 30 34 30 60 Z", "#23262f"),
    "mask": lambda c, t: rect(34, 76, 60, 20, "#111318", rx=8),
}


def part(key, name):
    _, colour, trim, _, _, _ = ROBOTS[key]
    return document(128, _PARTS[name](colour, trim))


def name_of(key):
    return ROBOTS[key][0]


def wanted_tags(key):
    return ROBOTS[key][4]


def parts(key):
    return ROBOTS[key][5]

