"""The weapons' pictures: flat shapes on a 128-unit square, facing right. Every tier of a weapon
shares its picture."""

from .svg import circle, document, line, path, polygon, rect

STEEL, DARK_STEEL, WOOD, RUBBER = "#b8bcc6", "#6b6f7a", "#9a6a3a", "#2b2833"


def _turned(body, degrees):
    return '<g transform="translate(64 64) rotate(%s) translate(-64 -64)">%s</g>' % (degrees, body)


ART = {
    "wrench": lambda: _turned(rect(20, 56, 76, 16, STEEL, rx=6) + path(
        "M92 40 C112 40 120 56 116 64 L100 64 L100 72 L116 72 C120 80 112 96 92 96 C80 96 76 84 80 64 "
        "C76 48 80 40 92 40 Z", STEEL), -35),
    "lead_pipe": lambda: _turned(rect(10, 54, 108, 20, "#8a8f99", rx=4) + rect(6, 50, 16, 28, DARK_STEEL, rx=3)
                                 + rect(106, 50, 16, 28, DARK_STEEL, rx=3), -35),
    "box_cutter": lambda: _turned(rect(14, 54, 64, 22, "#f2c23a", rx=6) + polygon([(76, 56), (118, 56), (100, 74), (76, 74)],
                                                                                    STEEL) + line(30, 65, 60, 65), -30),
    "buzz_saw": lambda: rect(8, 88, 60, 16, WOOD, rx=5) + polygon(
        [(78, 18), (90, 32), (108, 28), (106, 46), (122, 56), (106, 66), (108, 84), (90, 80), (78, 94), (66, 80),
         (48, 84), (50, 66), (34, 56), (50, 46), (48, 28), (66, 32)], STEEL) + circle(78, 56, 10, DARK_STEEL),
    "spring_glove": lambda: path("M16 64 L28 52 L40 76 L52 52 L64 76 L72 64", "none") + circle(92, 64, 28, "#d9434e")
    + rect(62, 50, 16, 28, "#b02e3a", rx=4),
    "sledge": lambda: _turned(rect(10, 58, 80, 12, WOOD, rx=4) + rect(84, 30, 32, 68, DARK_STEEL, rx=6), -30),
    "shock_rod": lambda: _turned(rect(10, 56, 84, 16, RUBBER, rx=6) + rect(90, 52, 20, 24, "#ffd23a", rx=4)
                                 + polygon([(112, 40), (100, 64), (112, 64), (104, 88), (124, 58), (112, 58), (120, 40)],
                                           "#8ff0ff"), -30),
    "rocket_fist": lambda: polygon([(8, 52), (34, 58), (34, 70), (8, 76), (18, 64)], "#ff773b")
    + rect(30, 48, 40, 32, DARK_STEEL, rx=6) + rect(66, 40, 48, 48, "#7a5cc2", rx=16),
    "jumper_cables": lambda: path("M20 100 C40 40 88 120 108 40", "none") + polygon(
        [(8, 92), (30, 92), (34, 108), (4, 108)], "#e84a5f") + polygon([(98, 28), (120, 28), (124, 44), (94, 44)], "#1d1a24")
    + circle(20, 100, 5, STEEL) + circle(108, 40, 5, STEEL),
    "rivet_gun": lambda: polygon([(16, 48), (104, 48), (104, 66), (56, 66), (48, 100), (28, 100), (32, 66), (16, 66)],
                                 "#f2a63c") + rect(100, 52, 18, 10, DARK_STEEL, rx=2),
    "nailer": lambda: rect(14, 40, 84, 28, "#5abeff", rx=8) + rect(30, 64, 22, 40, RUBBER, rx=6)
    + rect(96, 48, 16, 12, DARK_STEEL) + polygon([(112, 52), (126, 54), (112, 56)], STEEL),
    "scattergun": lambda: rect(8, 58, 40, 26, WOOD, rx=6) + rect(44, 46, 76, 12, DARK_STEEL, rx=3)
    + rect(44, 60, 76, 12, DARK_STEEL, rx=3) + rect(50, 72, 18, 14, RUBBER, rx=3),
    "slingshot": lambda: path("M56 116 L56 70 L30 22 M56 70 L88 22", "none") + rect(48, 84, 16, 34, WOOD, rx=5)
    + path("M30 22 C40 52 78 52 88 22", "none") + circle(59, 44, 8, "#8a8f99"),
    "bolt_thrower": lambda: rect(12, 58, 96, 12, WOOD, rx=4) + path("M80 20 C96 40 96 88 80 108", "none")
    + polygon([(84, 60), (124, 64), (84, 68)], STEEL) + rect(24, 68, 18, 30, WOOD, rx=4),
    "spark_caster": lambda: rect(12, 54, 56, 22, "#3fa7e0", rx=8) + circle(84, 64, 18, "#c27a32")
    + circle(84, 64, 8, "#fff27a") + polygon([(104, 50), (124, 40), (112, 62), (126, 70), (104, 74)], "#fff27a"),
    "can_mortar": lambda: _turned(rect(20, 48, 72, 32, DARK_STEEL, rx=6) + rect(86, 44, 14, 40, "#5a5f6e", rx=3), -40)
    + rect(18, 96, 56, 16, "#5a5f6e", rx=4),
    "firecracker": lambda: _turned(rect(24, 50, 64, 28, "#ff3b3b", rx=6) + rect(36, 50, 10, 28, "#ffd23a")
                                   + rect(64, 50, 10, 28, "#ffd23a") + path("M88 64 C100 60 104 50 112 48", "none"), -20)
    + circle(112, 36, 8, "#fff27a"),
    "ghost_lantern": lambda: rect(40, 18, 48, 12, DARK_STEEL, rx=4) + rect(36, 28, 56, 72, "#3b3f4f", rx=10)
    + path("M64 40 C80 54 80 86 64 90 C48 86 48 54 64 40 Z", "#9ff7d0") + rect(40, 98, 48, 10, DARK_STEEL, rx=4),
    "wisp_wand": lambda: _turned(rect(10, 58, 80, 12, "#7a5cc2", rx=5), -30) + circle(98, 34, 18, "#c7f3ff")
    + circle(98, 34, 8, "#ffffff"),
    "signal_drone": lambda: rect(34, 56, 60, 28, "#9aa0a8", rx=10) + rect(20, 40, 36, 8, RUBBER, rx=4)
    + rect(72, 40, 36, 8, RUBBER, rx=4) + line(38, 48, 44, 56) + line(90, 48, 84, 56) + circle(64, 70, 8, "#ff4b3e"),
    "repair_stapler": lambda: path("M14 56 L96 40 L110 52 L110 70 L14 70 Z", "#56c271") + rect(14, 72, 96, 16, RUBBER, rx=4)
    + polygon([(56, 46), (64, 46), (64, 38), (72, 38), (72, 46), (80, 46), (80, 54), (72, 54), (72, 62), (64, 62),
               (64, 54), (56, 54)], "#ffffff"),
}


def picture(weapon_id):
    return document(128, ART[weapon_id]())
