"""The pictures of what lies in the arena and of the robots' bodies in a run.

Scrap bolts (the run's materials) come in five shapes, one drawn at random for each drop; the
brass token is the coin. The consumables wear their catalogue icons. Each robot's body is drawn
for its collision size, in two pieces the player wears: the body and its feet, which move on
their own; all of them share one shadow, and the shield bubble that shows while a revived robot
cannot be hurt.
"""

from . import robots
from .svg import OUTLINE, circle, document, polygon, rect

PICKUP_SIZE = 48  # the pickups' collision diameter
BODY_SIZE = 96    # the player's collision size
STEEL, DARK_STEEL, RUST, BRASS, BRASS_DARK = "#c9cdd6", "#7d8590", "#b8683a", "#f2c23a", "#b8862a"


def _hex_points(cx, cy, r):
    return [(round(cx + r * c, 2), round(cy + r * s, 2))
            for c, s in [(1, 0), (0.5, 0.866), (-0.5, 0.866), (-1, 0), (-0.5, -0.866), (0.5, -0.866)]]


def _nut():
    return polygon(_hex_points(24, 24, 19), STEEL, PICKUP_SIZE) + circle(24, 24, 7, "#2b2833", PICKUP_SIZE)


def _bolt():
    return (rect(19, 14, 10, 30, DARK_STEEL, PICKUP_SIZE, rx=2)
            + polygon(_hex_points(24, 12, 10), STEEL, PICKUP_SIZE))


def _washer():
    return circle(24, 24, 19, RUST, PICKUP_SIZE) + circle(24, 24, 8, "#2b2833", PICKUP_SIZE)


def _screw():
    return (polygon([(19, 16), (29, 16), (26, 42), (22, 42)], STEEL, PICKUP_SIZE)
            + rect(12, 6, 24, 10, DARK_STEEL, PICKUP_SIZE, rx=4))


def _spring():
    coil = "M14 10 L34 16 L14 22 L34 28 L14 34 L34 40"
    # The wire: a dark line under a lighter one, the outline every picture has.
    wire = ''.join('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                   'stroke-linejoin="round"/>' % (coil, colour, width)
                   for colour, width in [(OUTLINE, 7), (STEEL, 3.5)])
    return wire + circle(14, 10, 3, RUST, PICKUP_SIZE) + circle(34, 40, 3, RUST, PICKUP_SIZE)


GOLD_SHAPES = [_nut, _bolt, _washer, _screw, _spring]


def _coin():
    star = polygon([(24, 13), (27, 21), (35, 21), (29, 26), (31, 34), (24, 29), (17, 34), (19, 26),
                    (13, 21), (21, 21)], BRASS_DARK, PICKUP_SIZE)
    return circle(24, 24, 19, BRASS, PICKUP_SIZE) + circle(24, 24, 13, BRASS, PICKUP_SIZE) + star


def gold_path(i):
    return "items/pickups/gold_%d.svg" % (i + 1)


def build_pickups(files):
    for i, shape in enumerate(GOLD_SHAPES):
        files.svg(gold_path(i), document(PICKUP_SIZE, shape()))
    files.svg("items/pickups/gold_coin.svg", document(PICKUP_SIZE, _coin()))


def build_bodies(files):
    """Each robot's body and feet beside its other pictures, and the shadow they share."""
    shrink = '<g transform="scale(%s)">%%s</g>' % (BODY_SIZE / 128)
    for key in robots.ROBOTS:
        folder = "items/characters/%s/" % key[len("character_"):]
        files.svg(folder + "body.svg", document(BODY_SIZE, shrink % robots.body(key)))
        files.svg(folder + "legs.svg", document(BODY_SIZE, shrink % robots.feet(key)))
    shadow = '<ellipse cx="48" cy="88" rx="34" ry="8" fill="#000000" fill-opacity="0.35"/>'
    files.svg("items/characters/shadow.svg", document(BODY_SIZE, shadow))
    files.svg("items/characters/shield.svg", document(SHIELD_SIZE, _shield()))


SHIELD_SIZE = 128  # the bubble stands a little wider than the body


def _shield():
    """A pale blue bubble: a see-through disc with a bright rim and one glint."""
    c = SHIELD_SIZE / 2
    return ('<circle cx="%g" cy="%g" r="%g" fill="#7fd4ff" fill-opacity="0.18" stroke="#bfeaff" '
            'stroke-width="5" stroke-opacity="0.85"/>' % (c, c, c - 4)
            + '<path d="M %g %g A %g %g 0 0 1 %g %g" fill="none" stroke="#ffffff" stroke-width="6" '
              'stroke-linecap="round" stroke-opacity="0.7"/>'
            % (c - 40, c - 22, c - 12, c - 12, c - 14, c - 44))
