"""The items' pictures: flat junkyard finds on a 128-unit square."""

import math

from . import glyphs as g
from .svg import circle, document, line, path, polygon, rect, scaled

STEEL, DARK, WOOD, GOLD, WHITE = "#b8bcc6", "#2b2833", "#9a6a3a", "#f2c23a", "#ffffff"


def _turned(body, degrees):
    return '<g transform="rotate(%s 64 64)">%s</g>' % (degrees, body)


def _ring(cx, cy, outer, inner, count, turn=-90):
    """The points of a star or a toothed ring."""
    points = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / count)
        points.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return points


def _hex(cx, cy, r, fill):
    return polygon([(round(cx + r * math.cos(math.radians(a)), 2), round(cy + r * math.sin(math.radians(a)), 2))
                    for a in range(0, 360, 60)], fill)


def _rivets(points, fill=STEEL):
    return "".join(circle(x, y, 5, fill) for x, y in points)


ART = {
    # ---- common
    "scrap_plate": lambda: rect(16, 24, 96, 80, "#8a8f99", rx=8) + _rivets([(28, 36), (100, 36), (28, 92), (100, 92)])
    + line(40, 60, 88, 68),
    "oil_drip": lambda: g.drop("#3b3048") + circle(50, 82, 9, "#8a7fa8"),
    "spare_bolt": lambda: _hex(64, 30, 24, STEEL) + rect(54, 48, 20, 66, STEEL, rx=3) + line(54, 64, 74, 60)
    + line(54, 80, 74, 76) + line(54, 96, 74, 92),
    "bent_antenna": lambda: rect(36, 96, 56, 18, DARK, rx=5) + path("M64 96 L64 62 L92 28", "none")
    + circle(92, 24, 9, "#e84a5f"),
    "lucky_penny": lambda: circle(64, 64, 48, "#c8834a") + circle(64, 64, 36, "#e09a5c")
    + polygon(_ring(64, 66, 20, 9, 5), "#c8834a"),
    "duct_tape": lambda: rect(60, 88, 52, 20, "#a0a4b0", rx=2) + circle(56, 60, 46, "#a0a4b0") + circle(56, 60, 22, WHITE),
    "rubber_duck": lambda: circle(58, 80, 36, "#ffd23a") + circle(84, 42, 22, "#ffd23a")
    + polygon([(102, 40), (122, 46), (102, 52)], "#ff8a3d") + circle(88, 36, 4, DARK),
    "spark_plug": lambda: rect(58, 8, 12, 18, STEEL) + rect(48, 24, 32, 40, WHITE, rx=6) + _hex(64, 74, 20, STEEL)
    + rect(56, 90, 16, 20, STEEL) + path("M72 110 L72 120 L60 120", "none"),
    "knuckle_nuts": lambda: rect(12, 70, 104, 14, DARK, rx=6) + "".join(_hex(x, 58, 13, STEEL) + circle(x, 58, 5, DARK)
                                                                        for x in (28, 52, 76, 100)),
    "scope_lens": lambda: circle(64, 64, 46, DARK) + circle(64, 64, 32, "#7ad3e8") + line(64, 36, 64, 92)
    + line(36, 64, 92, 64),
    "coffee_thermos": lambda: rect(40, 26, 48, 90, "#d9434e", rx=10) + rect(44, 12, 40, 18, "#6b6f7a", rx=4)
    + rect(40, 60, 48, 12, WHITE),
    "sponge_filter": lambda: rect(18, 34, 92, 62, "#f2d01d", rx=12) + circle(40, 56, 7, "#c9a82a")
    + circle(70, 50, 5, "#c9a82a") + circle(88, 74, 8, "#c9a82a") + circle(52, 80, 5, "#c9a82a"),
    "pocket_screwdriver": lambda: _turned(rect(10, 52, 50, 24, "#ff773b", rx=10) + rect(58, 60, 50, 8, STEEL)
                                          + rect(106, 58, 10, 12, STEEL, rx=2), -40),
    "magnet_strip": lambda: path("M24 20 L52 20 L52 70 C52 86 76 86 76 70 L76 20 L104 20 L104 70 C104 124 24 124 24 70 Z",
                                 "#d9434e") + rect(24, 20, 28, 16, WHITE) + rect(76, 20, 28, 16, WHITE),
    "tin_whistle": lambda: rect(14, 52, 76, 30, STEEL, rx=8) + circle(92, 70, 22, STEEL) + rect(40, 46, 18, 10, DARK)
    + circle(92, 70, 8, DARK),
    "old_manual": lambda: rect(26, 14, 78, 100, "#4f8fe6", rx=6) + rect(26, 14, 12, 100, "#2f5fa6", rx=4)
    + line(50, 40, 92, 40) + line(50, 56, 92, 56) + line(50, 72, 80, 72),
    "fuse_wire": lambda: path("M16 104 C40 60 64 120 84 72 C92 52 100 40 104 32", "none") + rect(8, 100, 20, 16, DARK, rx=3)
    + polygon(_ring(108, 26, 16, 6, 6), "#ffd23a"),
    "bottle_cap": lambda: polygon(_ring(64, 64, 52, 44, 16), "#e84a5f") + circle(64, 64, 34, WHITE)
    + circle(64, 64, 20, "#e84a5f"),
    "leaky_battery": lambda: rect(32, 30, 64, 82, "#4cb944", rx=8) + rect(50, 18, 28, 14, "#6b6f7a", rx=3)
    + scaled(g.bolt(WHITE), 0.5, 128) + circle(100, 112, 7, "#9ff7a0"),
    "rusty_spring": lambda: path("M24 100 L104 90 L24 80 L104 70 L24 60 L104 50 L24 40 L104 30", "none")
    + rect(16, 100, 96, 12, "#b07a4a", rx=4) + rect(16, 18, 96, 12, "#b07a4a", rx=4),
    "bandage_roll": lambda: _turned(rect(16, 44, 96, 40, "#f0d9b5", rx=14) + rect(56, 52, 16, 24, "#e84a5f")
                                    + rect(52, 56, 24, 16, "#e84a5f"), -30),
    # ---- uncommon
    "riveted_vest": lambda: path("M36 16 L52 16 C56 30 72 30 76 16 L92 16 L108 40 L100 112 L28 112 L20 40 Z", "#6d8fb3")
    + _rivets([(40, 56), (88, 56), (40, 84), (88, 84)]) + line(64, 36, 64, 112),
    "cooling_fan": lambda: rect(14, 14, 100, 100, DARK, rx=14) + circle(64, 64, 42, "#7ad3e8")
    + "".join(_turned(path("M64 64 C60 40 72 26 84 30 C80 44 74 56 64 64 Z", WHITE), a) for a in (0, 120, 240))
    + circle(64, 64, 9, STEEL),
    "whetstone": lambda: polygon([(14, 86), (40, 50), (114, 50), (88, 86)], "#8a8f99")
    + polygon([(14, 86), (88, 86), (88, 100), (14, 100)], "#6b6f7a") + polygon(_ring(96, 30, 16, 5, 4), "#ffffff"),
    "long_barrel": lambda: rect(8, 52, 112, 16, DARK, rx=4) + rect(20, 66, 22, 36, WOOD, rx=5)
    + rect(98, 46, 10, 28, "#6b6f7a", rx=2),
    "clover_decal": lambda: rect(14, 14, 100, 100, WHITE, rx=18) + scaled(g.clover("#4cb944"), 0.7, 128),
    "solar_cell": lambda: _turned(rect(14, 30, 100, 68, "#2f5fa6", rx=4) + line(47, 30, 47, 98) + line(81, 30, 81, 98)
                                  + line(14, 64, 114, 64), -10) + circle(104, 20, 12, GOLD),
    "gyro_wheel": lambda: circle(64, 64, 54, "#38c6b0") + circle(64, 64, 36, DARK) + circle(64, 64, 14, STEEL)
    + line(64, 10, 64, 118) + line(10, 64, 118, 64),
    "scrap_bin": lambda: polygon([(20, 40), (108, 40), (96, 116), (32, 116)], "#6b6f7a") + rect(14, 30, 100, 14, "#8a8f99", rx=4)
    + _hex(50, 24, 12, GOLD) + _hex(80, 22, 10, STEEL),
    "crumpled_coupon": lambda: _turned(polygon([(12, 36), (116, 28), (112, 96), (16, 100), (22, 68)], "#fff27a")
                                       + circle(46, 52, 7, "#d9434e") + circle(80, 76, 7, "#d9434e") + line(84, 48, 42, 82), 6),
    "rubber_tires": lambda: circle(42, 72, 34, DARK) + circle(42, 72, 14, STEEL) + circle(88, 52, 32, DARK)
    + circle(88, 52, 13, STEEL),
    "laser_pointer": lambda: _turned(rect(12, 56, 60, 16, "#6b6f7a", rx=6), -25) + line(70, 48, 116, 26)
    + circle(116, 26, 7, "#ff3b3b") + circle(30, 88, 4, "#ff3b3b"),
    "tool_belt": lambda: rect(6, 42, 116, 20, WOOD, rx=4) + rect(52, 38, 24, 28, GOLD, rx=3) + rect(14, 60, 30, 40, "#7a5a3a", rx=5)
    + rect(84, 60, 30, 40, "#7a5a3a", rx=5) + rect(22, 48, 8, 24, STEEL),
    "powder_keg": lambda: path("M32 28 C24 64 24 64 32 112 L96 112 C104 64 104 64 96 28 Z", WOOD) + line(28, 52, 100, 52)
    + line(28, 88, 100, 88) + path("M64 28 C64 16 76 12 84 10", "none") + polygon(_ring(88, 10, 10, 4, 5), "#ffd23a"),
    "siphon_valve": lambda: rect(8, 70, 112, 22, "#c2334d", rx=4) + rect(56, 44, 16, 30, STEEL)
    + circle(64, 36, 24, "#6b6f7a") + circle(64, 36, 10, STEEL),
    "bolt_magnet": lambda: scaled(path("M24 20 L52 20 L52 70 C52 86 76 86 76 70 L76 20 L104 20 L104 70 C104 124 24 124 "
                                       "24 70 Z", "#5abeff"), 0.8, 128) + _hex(64, 40, 14, GOLD),
    "study_notes": lambda: rect(28, 16, 76, 98, "#fff8e0", rx=4) + "".join(circle(28, y, 5, STEEL) for y in (28, 48, 68, 88, 104))
    + line(44, 40, 92, 40) + line(44, 58, 92, 58) + line(44, 76, 92, 76),
    "loaded_die": lambda: _turned(rect(22, 22, 84, 84, WHITE, rx=14) + "".join(circle(x, y, 7, DARK) for x, y in
                                                                              ((44, 44), (84, 44), (64, 64), (44, 84), (84, 84))), 12),
    "mesh_shield": lambda: g.shield("#6d8fb3") + line(40, 40, 96, 88) + line(88, 40, 36, 88) + line(64, 24, 64, 104),
    "piggy_bank": lambda: circle(62, 68, 42, "#f7a8c0") + circle(104, 66, 12, "#f7a8c0") + rect(40, 100, 12, 16, "#f7a8c0")
    + rect(72, 100, 12, 16, "#f7a8c0") + rect(52, 28, 24, 6, DARK, rx=3) + circle(78, 56, 4, DARK),
    # ---- rare
    "overclock_chip": lambda: "".join(rect(x, 8, 8, 16, STEEL) + rect(x, 104, 8, 16, STEEL) for x in (34, 52, 70, 88))
    + rect(22, 22, 84, 84, DARK, rx=8) + scaled(g.bolt("#ff4b3e"), 0.5, 128),
    "heavy_plating": lambda: rect(10, 60, 96, 52, "#5a5f6e", rx=6) + rect(22, 36, 96, 52, "#6d8fb3", rx=6)
    + rect(34, 12, 84, 50, "#8a8f99", rx=6) + _rivets([(46, 24), (106, 24), (46, 50), (106, 50)]),
    "turbo_treads": lambda: rect(8, 50, 112, 52, DARK, rx=26) + "".join(circle(x, 76, 14, STEEL) for x in (34, 64, 94))
    + polygon([(12, 30), (56, 30), (48, 42), (4, 42)], "#38c6b0"),
    "plasma_coil": lambda: circle(64, 64, 52, "#ff6a3d") + "".join(rect(30, y, 68, 10, GOLD, rx=5) for y in (30, 48, 66, 84))
    + rect(58, 14, 12, 100, "#6b6f7a", rx=4),
    "sniper_optic": lambda: _turned(rect(8, 50, 112, 26, DARK, rx=10) + circle(102, 63, 18, "#7ad3e8")
                                    + rect(40, 74, 20, 18, "#6b6f7a"), -15),
    "hydraulic_arm": lambda: rect(14, 86, 40, 28, "#6b6f7a", rx=6) + _turned(rect(30, 56, 70, 18, "#f2a63c", rx=8), -40)
    + rect(70, 30, 24, 12, STEEL) + polygon([(92, 16), (120, 28), (92, 40)], STEEL),
    "four_leaf_chip": lambda: rect(14, 14, 100, 100, DARK, rx=10) + scaled(g.clover("#4cb944"), 0.6, 128)
    + _rivets([(24, 24), (104, 24), (24, 104), (104, 104)], GOLD),
    "repair_kit": lambda: rect(14, 34, 100, 76, "#e84a5f", rx=10) + rect(44, 22, 40, 16, DARK, rx=5)
    + scaled(g.plus(WHITE), 0.45, 128),
    "blueprint_roll": lambda: _turned(rect(18, 40, 98, 48, "#3f7fd0", rx=6) + circle(24, 64, 20, "#2f5fa6")
                                      + line(40, 52, 100, 52) + line(40, 76, 86, 76) + rect(60, 56, 22, 16, "none"), -20),
    "reflex_relay": lambda: rect(18, 30, 92, 70, "#7ad3e8", rx=10) + scaled(g.bolt(GOLD), 0.55, 128)
    + rect(30, 98, 12, 20, STEEL) + rect(86, 98, 12, 20, STEEL),
    "demolition_charge": lambda: "".join(rect(x, 40, 22, 74, "#ff3b3b", rx=6) for x in (24, 53, 82))
    + rect(18, 66, 92, 12, DARK) + path("M64 40 C64 24 80 18 92 16", "none") + polygon(_ring(94, 14, 10, 4, 5), "#ffd23a"),
    "gilded_plating": lambda: rect(16, 24, 96, 80, GOLD, rx=8) + _rivets([(28, 36), (100, 36), (28, 92), (100, 92)], "#fff27a")
    + line(36, 84, 56, 44) + line(52, 88, 72, 48),
    "drill_tip": lambda: _turned(polygon([(14, 40), (84, 56), (120, 64), (84, 72), (14, 88)], STEEL)
                                 + line(30, 48, 40, 80) + line(52, 52, 62, 76) + rect(2, 44, 18, 40, "#6b6f7a", rx=3), -30),
    "bargain_bin": lambda: polygon([(20, 40), (108, 40), (96, 116), (32, 116)], "#4cb944") + rect(14, 30, 100, 14, "#6bd16b", rx=4)
    + polygon([(60, 60), (100, 60), (110, 76), (100, 92), (60, 92)], "#fff27a") + circle(70, 76, 5, DARK),
    # ---- legendary
    "reactor_core": lambda: circle(64, 64, 54, DARK) + circle(64, 64, 40, "#9ff7d0") + circle(64, 64, 24, "#3fe0a0")
    + polygon(_ring(64, 64, 20, 8, 3), WHITE),
    "titan_frame": lambda: rect(20, 36, 88, 80, "#7a5cc2", rx=12) + rect(40, 12, 48, 30, "#9a7fe0", rx=8)
    + circle(54, 26, 5, "#ff3b3b") + circle(74, 26, 5, "#ff3b3b") + rect(36, 56, 56, 16, "#5a3fa6", rx=4)
    + _rivets([(30, 104), (98, 104)]),
    "quantum_clover": lambda: scaled(g.clover("#4cb944"), 0.7, 128) + path("M10 64 C10 30 118 30 118 64 C118 98 10 98 10 64 Z",
                                                                         "none") + circle(112, 48, 7, "#ad5aff"),
    "storm_capacitor": lambda: rect(32, 24, 64, 88, "#3f7fd0", rx=14) + rect(32, 24, 64, 16, "#6fa7f0", rx=8)
    + rect(48, 112, 8, 12, STEEL) + rect(72, 112, 8, 12, STEEL) + scaled(g.bolt("#fff27a"), 0.55, 128),
    "sixth_sense": lambda: path("M8 64 C36 20 92 20 120 64 C92 108 36 108 8 64 Z", WHITE) + circle(64, 64, 26, "#ad5aff")
    + circle(64, 64, 11, DARK) + circle(70, 58, 4, WHITE),
    "golden_gearbox": lambda: rect(12, 40, 104, 76, "#8a6a2a", rx=8) + polygon(_ring(46, 40, 30, 22, 10), GOLD)
    + circle(46, 40, 9, "#8a6a2a") + polygon(_ring(88, 30, 22, 16, 8), GOLD) + circle(88, 30, 7, "#8a6a2a"),
    "war_engine": lambda: rect(14, 48, 100, 64, "#5a5f6e", rx=8) + "".join(rect(x, 18, 18, 34, STEEL, rx=4)
                                                                           for x in (26, 55, 84))
    + circle(64, 82, 16, "#ff3b3b") + rect(4, 70, 12, 24, DARK, rx=3),
    "infinity_lens": lambda: circle(64, 64, 52, DARK) + circle(64, 64, 42, "#c7f3ff")
    + path("M30 64 C30 44 54 44 64 64 C74 84 98 84 98 64 C98 44 74 44 64 64 C54 84 30 84 30 64 Z", "none"),
    "master_toolkit": lambda: rect(10, 44, 108, 70, "#d9434e", rx=8) + path("M40 44 L40 26 L88 26 L88 44", "none")
    + rect(10, 64, 108, 10, "#a02e3a") + rect(56, 58, 16, 20, GOLD, rx=3),
    "phoenix_cell": lambda: rect(34, 30, 60, 86, "#ff773b", rx=8) + rect(50, 18, 28, 14, "#6b6f7a", rx=3)
    + scaled(g.flame("#ffd23a"), 0.5, 128),
    "big_red_button": lambda: rect(14, 84, 100, 30, DARK, rx=8) + path("M26 88 C26 40 102 40 102 88 Z", "#ff3b3b")
    + path("M44 62 C50 52 60 48 70 48", "none"),
    "black_box": lambda: polygon([(20, 40), (64, 18), (108, 40), (108, 96), (64, 118), (20, 96)], "#1d1a24")
    + polygon([(20, 40), (64, 62), (108, 40), (64, 18)], "#3b3f4f") + polygon([(20, 62), (64, 84), (64, 96), (20, 74)], "#ff8a3d")
    + polygon([(108, 62), (64, 84), (64, 96), (108, 74)], "#ff8a3d"),
    # ---- the finds with special effects
    "pilot_light": lambda: rect(40, 70, 48, 46, STEEL, rx=6) + rect(58, 50, 12, 24, "#6b6f7a")
    + scaled(g.flame("#5abeff"), 0.4, 128),
    "gun_oil": lambda: path("M36 40 L92 40 L100 112 L28 112 Z", "#c8a040") + rect(54, 14, 20, 28, DARK, rx=4)
    + rect(40, 66, 48, 24, WHITE, rx=4),
    "zap_purse": lambda: path("M20 52 C20 36 108 36 108 52 L100 112 L28 112 Z", "#8a5a3a")
    + scaled(g.bolt("#ffd23a"), 0.45, 128),
    "sticky_tar": lambda: rect(26, 24, 76, 24, "#6b6f7a", rx=6) + path("M30 48 L98 48 L98 82 C98 96 86 92 84 110 "
                                                                   "C80 92 64 96 60 114 C56 96 30 100 30 82 Z", "#2b2833"),
    "nail_pouch": lambda: rect(24, 48, 80, 64, "#9a6a3a", rx=10) + "".join(
        rect(x, 20, 6, 34, STEEL) + rect(x - 5, 16, 16, 6, STEEL, rx=2) for x in (42, 61, 80)),
    "torque_key": lambda: polygon([(18, 102), (82, 38), (92, 48), (28, 112)], STEEL) + _hex(94, 34, 22, STEEL)
    + circle(94, 34, 9, DARK),
    "anchor_bolts": lambda: path("M64 18 L64 96 M36 78 C36 104 92 104 92 78", "none") + _hex(64, 20, 14, STEEL)
    + rect(40, 40, 48, 10, STEEL, rx=3),
    "shrapnel_jar": lambda: rect(30, 32, 68, 82, "#9fd8e8", rx=12) + rect(34, 18, 60, 16, "#6b6f7a", rx=4)
    + "".join(polygon([(x, y), (x + 12, y + 4), (x + 4, y + 14)], STEEL) for x, y in ((42, 56), (66, 50), (52, 80), (74, 84))),
    "static_charm": lambda: circle(64, 70, 38, "#ad5aff") + rect(58, 14, 12, 24, STEEL, rx=4)
    + scaled(g.bolt(WHITE), 0.4, 128),
    "bolt_hoard": lambda: "".join(_hex(x, y, 16, GOLD) + circle(x, y, 6, DARK)
                                  for x, y in ((40, 96), (72, 96), (104, 96), (56, 68), (88, 68), (72, 40))),
    "scrap_press": lambda: rect(18, 94, 92, 20, "#6b6f7a", rx=4) + rect(30, 14, 68, 22, "#d9434e", rx=4)
    + rect(58, 34, 12, 30, STEEL) + rect(36, 62, 56, 14, "#d9434e", rx=3) + rect(40, 80, 48, 14, GOLD, rx=3),
    "fizz_bomb": lambda: scaled(g.bomb("#4cb944"), 0.9, 128) + circle(44, 66, 6, WHITE) + circle(60, 84, 4, WHITE),
    "tin_can_mines": lambda: rect(14, 70, 44, 40, STEEL, rx=6) + rect(70, 70, 44, 40, STEEL, rx=6)
    + circle(36, 64, 8, "#ff3b3b") + circle(92, 64, 8, "#ff3b3b"),
    "bottle_turret": lambda: rect(28, 86, 72, 26, "#6b6f7a", rx=6) + rect(46, 20, 36, 70, "#4cb944", rx=14)
    + rect(78, 44, 40, 12, DARK, rx=4),
    "vip_card": lambda: rect(14, 34, 100, 62, GOLD, rx=10) + rect(14, 50, 100, 12, DARK)
    + rect(26, 72, 36, 12, WHITE, rx=4) + polygon(_ring(94, 78, 12, 5, 5), WHITE),
    "headlamp_ring": lambda: circle(64, 64, 48, "#6b6f7a") + circle(64, 64, 30, DARK)
    + "".join(circle(round(64 + 48 * math.cos(math.radians(a)), 2), round(64 + 48 * math.sin(math.radians(a)), 2), 9,
                     "#fff27a") for a in range(0, 360, 60)),
    "storm_rod": lambda: rect(58, 40, 12, 80, "#6b6f7a", rx=4) + polygon(_ring(64, 30, 24, 10, 4), STEEL)
    + scaled(g.bolt("#5abeff"), 0.35, 128),
    "torch_turret": lambda: rect(28, 86, 72, 26, "#6b6f7a", rx=6) + rect(46, 34, 36, 56, "#ff773b", rx=10)
    + rect(78, 48, 30, 12, DARK, rx=4) + '<g transform="translate(92 30) scale(0.28)">%s</g>' % g.flame("#ffd23a"),
    "cast_iron_shell": lambda: g.shield("#3b3f4f") + _rivets([(40, 40), (88, 40), (64, 96)]) + rect(50, 56, 28, 20, "#6b6f7a", rx=4),
    "white_flag": lambda: g.flag(WHITE) + circle(96, 100, 14, GOLD),
    "grease_coat": lambda: path("M36 16 L52 16 C56 30 72 30 76 16 L92 16 L108 40 L100 112 L28 112 L20 40 Z", "#3b3048")
    + '<g transform="translate(32 44) scale(0.5)">%s</g>' % g.drop("#8a7fa8"),
    "multiplier_gear": lambda: polygon(_ring(50, 70, 40, 30, 9), "#ff773b") + circle(50, 70, 12, DARK)
    + polygon(_ring(94, 38, 26, 18, 7), GOLD) + circle(94, 38, 8, DARK),
    "blast_goggles": lambda: rect(10, 56, 108, 14, DARK, rx=6) + circle(40, 62, 24, "#ff773b") + circle(88, 62, 24, "#ff773b")
    + circle(40, 62, 12, "#ffd23a") + circle(88, 62, 12, "#ffd23a"),
    "reactive_plating": lambda: rect(16, 24, 96, 80, "#6d8fb3", rx=8) + scaled(g.burst("#ff3b3b"), 0.5, 128)
    + _rivets([(28, 36), (100, 36), (28, 92), (100, 92)]),
}


def picture(item_id):
    return document(128, ART[item_id]())
