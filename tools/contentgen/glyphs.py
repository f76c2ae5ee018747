"""Stat and item symbols, drawn on a 128-unit square."""

import math

from .svg import circle, line, path, polygon, rect


def _star_points(cx, cy, outer, inner, count, turn=-90):
    points = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / count)
        points.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return points


def heart(c):
    return path("M64 108 L20 62 C4 44 18 18 40 20 C52 21 60 30 64 38 C68 30 76 21 88 20 "
                "C110 18 124 44 108 62 Z", c)


def shield(c):
    return path("M64 14 L108 30 C108 70 92 98 64 114 C36 98 20 70 20 30 Z", c)


def crosshair(c):
    return (circle(64, 64, 40, c) + circle(64, 64, 14, "#ffffff") + line(64, 10, 64, 38)
            + line(64, 90, 64, 118) + line(10, 64, 38, 64) + line(90, 64, 118, 64))


def clover(c):
    return (circle(64, 40, 22, c) + circle(40, 64, 22, c) + circle(88, 64, 22, c)
            + circle(64, 88, 22, c) + circle(64, 64, 10, "#ffffff"))


def bolt(c):
    return polygon([(72, 10), (28, 72), (58, 72), (48, 118), (100, 50), (68, 50), (80, 10)], c)


def flame(c):
    return path("M64 118 C30 118 22 88 34 64 C40 52 46 48 46 30 C60 38 66 52 64 64 "
                "C74 56 78 44 76 28 C100 48 110 76 100 96 C94 110 80 118 64 118 Z", c)


def plus(c):
    return polygon([(50, 16), (78, 16), (78, 50), (112, 50), (112, 78), (78, 78), (78, 112),
                    (50, 112), (50, 78), (16, 78), (16, 50), (50, 50)], c)


def drop(c):
    return path("M64 12 C80 40 100 60 100 82 C100 104 84 116 64 116 C44 116 28 104 28 82 "
                "C28 60 48 40 64 12 Z", c)


def hammer(c):
    return rect(56, 44, 16, 72, "#b07a4a", rx=4) + rect(24, 16, 80, 36, c, rx=8)


def burst(c):
    return polygon(_star_points(64, 64, 54, 28, 8), c)


def chevrons(c):
    return (polygon([(18, 24), (58, 64), (18, 104), (38, 104), (78, 64), (38, 24)], c)
            + polygon([(56, 24), (96, 64), (56, 104), (76, 104), (116, 64), (76, 24)], c))


def gear(c):
    return polygon(_star_points(64, 64, 56, 42, 10), c) + circle(64, 64, 16, "#ffffff")


def rings(c):
    return circle(64, 64, 50, c) + circle(64, 64, 32, "#ffffff") + circle(64, 64, 14, c)


def bullet(c):
    return path("M40 112 L40 54 C40 30 52 16 64 12 C76 16 88 30 88 54 L88 112 Z", c) + rect(34, 96, 60, 18, "#c8a040", rx=3)


def wheel(c):
    return (circle(64, 64, 50, c) + circle(64, 64, 20, "#ffffff") + line(64, 14, 64, 44)
            + line(64, 84, 64, 114) + line(14, 64, 44, 64) + line(84, 64, 114, 64))


def hexnut(c):
    points = [(round(64 + 52 * math.cos(math.radians(a)), 2), round(64 + 52 * math.sin(math.radians(a)), 2))
              for a in range(0, 360, 60)]
    return polygon(points, c) + circle(64, 64, 20, "#2b2833")


def star(c):
    return polygon(_star_points(64, 68, 54, 24, 5), c)


def fist(c):
    return rect(26, 40, 76, 56, c, rx=18) + rect(40, 90, 48, 26, c, rx=6) + line(50, 40, 50, 66) + line(70, 40, 70, 66)


def hourglass(c):
    return (polygon([(28, 16), (100, 16), (70, 64), (100, 112), (28, 112), (58, 64)], c)
            + rect(22, 10, 84, 10, "#6b5a44", rx=4) + rect(22, 108, 84, 10, "#6b5a44", rx=4))


def bomb(c):
    return circle(58, 72, 42, c) + rect(70, 22, 22, 20, "#6b6b7a", rx=4) + polygon(_star_points(100, 18, 14, 6, 5), "#ffd23a")


def box(c):
    return rect(18, 40, 92, 72, c, rx=6) + rect(12, 28, 104, 22, c, rx=4) + rect(56, 28, 16, 84, "#ffd23a")


def coins(c):
    return circle(48, 76, 34, c) + circle(80, 52, 34, c) + circle(80, 52, 16, "#ffe58a")


def crystal(c):
    return polygon([(64, 8), (108, 48), (64, 120), (20, 48)], c) + polygon([(64, 8), (80, 48), (64, 120), (48, 48)], "#ffffff")


def flag(c):
    return rect(24, 12, 10, 106, "#6b5a44", rx=3) + polygon([(34, 16), (108, 34), (34, 60)], c)


def trophy(c):
    return (path("M32 16 L96 16 L92 56 C88 76 76 84 64 84 C52 84 40 76 36 56 Z", c)
            + rect(56, 82, 16, 18, c) + rect(36, 98, 56, 16, c, rx=4))


def clock(c):
    return circle(64, 64, 52, c) + circle(64, 64, 40, "#ffffff") + line(64, 64, 64, 34) + line(64, 64, 86, 72)


def arrows(c):
    return (polygon([(64, 10), (104, 56), (78, 56), (78, 80), (50, 80), (50, 56), (24, 56)], c)
            + polygon([(30, 86), (98, 86), (98, 112), (30, 112)], c))


def can(c):
    return rect(30, 36, 60, 78, c, rx=8) + rect(84, 20, 12, 34, "#8a8a96", rx=4) + rect(40, 24, 40, 14, "#8a8a96", rx=4)
