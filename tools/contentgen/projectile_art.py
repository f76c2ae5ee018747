"""The pictures of what flies and bursts in a fight: each ranged weapon's shot, facing right on a
32-unit square (its hit area is about that wide), the plain bullet of structures and item effects,
the enemies' goo shot, and the player's explosion on a 160-unit square, the size of its hit area
at scale 1. The paths are those the projectile scenes load (game/projectiles/projectile_scenes.h).
"""

from .svg import OUTLINE, circle, document, path, polygon, rect

SHOT = 32
BURST = 160
STEEL, DARK_STEEL, BRASS = "#c9cdd6", "#7d8590", "#f2c23a"


def _c(cx, cy, r, fill):
    return circle(cx, cy, r, fill, SHOT)


def _r(x, y, w, h, fill, rx=0):
    return rect(x, y, w, h, fill, SHOT, rx=rx)


def _p(points, fill):
    return polygon(points, fill, SHOT)


SHOTS = {
    "bullet/bullet": lambda: _p([(4, 11), (20, 11), (28, 16), (20, 21), (4, 21)], BRASS),
    "bullet_taser/wisp": lambda: _c(16, 16, 11, "#c7f3ff") + _c(18, 16, 5, "#ffffff")
    + _p([(2, 13), (8, 16), (2, 19)], "#9fd8ff"),
    "rivet_gun/rivet": lambda: _r(4, 12, 16, 8, DARK_STEEL, rx=2) + _c(21, 16, 7, "#f2a63c"),
    "nailer/nail": lambda: _r(2, 14, 20, 4, STEEL) + _p([(22, 13), (30, 16), (22, 19)], STEEL)
    + _r(2, 11, 4, 10, DARK_STEEL, rx=1),
    "scattergun/pellet": lambda: _c(16, 16, 8, "#8a8f99") + _c(14, 14, 3, STEEL),
    "slingshot/pebble": lambda: _p([(6, 12), (14, 6), (25, 9), (28, 18), (20, 26), (8, 23)], "#a08a6e")
    + _c(13, 13, 2.5, "#c9b79a"),
    "bolt_thrower/bolt": lambda: _r(4, 12, 20, 8, "#9a6a3a", rx=2) + _p([(20, 7), (31, 16), (20, 25)], STEEL)
    + _p([(1, 7), (10, 12), (10, 20), (1, 25)], "#e84a5f"),
    "spark_caster/spark": lambda: _p([(4, 16), (12, 10), (14, 4), (18, 11), (29, 16), (18, 21), (14, 28),
                                      (12, 22)], "#fff27a") + _c(16, 16, 4, "#ffffff"),
    "can_mortar/can": lambda: _r(6, 8, 20, 16, "#5a9e5c", rx=3) + _r(6, 8, 20, 4, STEEL, rx=2)
    + _r(6, 20, 20, 4, STEEL, rx=2),
    "firecracker/cracker": lambda: _r(4, 10, 18, 12, "#ff3b3b", rx=3) + _r(10, 10, 4, 12, "#ffd23a")
    + path("M22 16 C25 14 26 11 29 10", "none", SHOT) + _c(29, 9, 2.5, "#fff27a"),
    "ghost_lantern/ghost": lambda: path("M6 22 C6 8 14 6 20 8 C28 10 30 16 28 22 L24 19 L20 23 L16 19 L12 23 "
                                        "L9 19 Z", "#9ff7d0", SHOT) + _c(16, 14, 2, OUTLINE) + _c(22, 14, 2, OUTLINE),
    "signal_drone/pulse": lambda: path("M4 5 C16 8 16 24 4 27 C10 20 10 12 4 5 Z", "#ffb0a8", SHOT)
    + path("M12 8 C22 10 22 22 12 24 C16 19 16 13 12 8 Z", "#ff7a6e", SHOT) + _c(24, 16, 6, "#ff4b3e"),
    "repair_stapler/staple": lambda: path("M4 10 L26 10 L26 22 L4 22 L4 18 L22 18 L22 14 L4 14 Z", "#56c271",
                                          SHOT),
    "bullet_enemy/enemy_projectile": lambda: _c(16, 16, 11, "#b04ad9") + _c(13, 13, 4, "#e6a8ff")
    + _c(21, 20, 2, "#e6a8ff"),
}


def _explosion():
    rays = [(80, 6), (96, 40), (140, 28), (118, 66), (154, 86), (114, 100), (130, 146), (92, 118), (72, 154),
            (62, 114), (16, 130), (42, 94), (6, 70), (44, 58), (26, 20), (64, 42)]
    return (polygon(rays, "#ff773b", BURST) + circle(80, 80, 40, "#ffd23a", BURST)
            + circle(80, 80, 18, "#fff6c8", BURST))


def build(files):
    for name, draw in SHOTS.items():
        files.svg("projectiles/%s.svg" % name, document(SHOT, draw()))
    files.svg("projectiles/explosion/explosion.svg", document(BURST, _explosion()))
