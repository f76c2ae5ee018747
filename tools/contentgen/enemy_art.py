"""The pests and rogue machines of the waves, drawn as flat SVG, and the birth mark on the floor.

Each enemy kind has a shape of its own, drawn on a square of its body's size (the sizes the
game's unit scenes give them), facing right. Its own picture, beside its scene's path, wears a
plain rust palette; each zone repaints the kinds it sends in its own colours (the zone's skins,
under entities/units/enemies/img_res/<zone>/<kind>.svg), so a kind reads the same everywhere
while every zone keeps its look.
"""

from configgen import zones as config_zones

from .svg import OUTLINE
from .zone_art import ZONE_PALETTES

# Kind: (size in pixels, shape). The sizes match game/entities/units/unit_scenes.cpp.
KINDS = {
    1: (80, "nibbler"), 5: (88, "revver"), 7: (104, "booster"), 8: (92, "spitter"),
    9: (80, "fuse"), 12: (96, "medic"), 13: (72, "skitter"), 16: (100, "splitter"),
    20: (96, "double_tap"), 23: (104, "hatcher"), 25: (112, "lugnut"), 26: (136, "charger"),
    10: (176, "grinder"), 11: (184, "scrapjaw"), 22: (196, "sludge_king"), 27: (200, "compactor"),
    28: (208, "furnace_heart"), config_zones.TREE: (112, "scrap_tree"),
}

# The kinds' own colours: a rusty body, a darker trim, a bright eye and an accent.
BASE = dict(body="#b0603a", trim="#5a2f1d", eye="#ffe9a8", accent="#e8c33a")

BIRTH_SIZE = 80


def _svg(size, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 100 100">'
            '%s</svg>\n' % (size, size, body))


def _shape(tag, fill, **attrs):
    parts = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    return '<%s %s fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
        tag, parts, fill, OUTLINE)


def _circle(cx, cy, r, fill):
    return _shape("circle", fill, cx=cx, cy=cy, r=r)


def _rect(x, y, w, h, fill, rx=0):
    return _shape("rect", fill, x=x, y=y, width=w, height=h, rx=rx)


def _poly(points, fill):
    return _shape("polygon", fill, points=" ".join("%s,%s" % p for p in points))


def _eye(cx, cy, r, colours):
    """An eye looking right: the white, then a dark pupil toward the front."""
    return _circle(cx, cy, r, colours["eye"]) + (
        '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (cx + r * 0.35, cy, r * 0.5, OUTLINE))


def _legs(colours, ys=(70, 80), spread=(30, 70)):
    out = ""
    for x in spread:
        for y in ys:
            out += ('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="5" '
                    'stroke-linecap="round"/>' % (x, y - 8, x + (8 if x > 50 else -8), y + 6,
                                                   colours["trim"]))
    return out


def _nibbler(c):
    return (_legs(c) + _circle(50, 55, 30, c["body"]) + _poly([(74, 52), (90, 46), (90, 62)], c["trim"])
            + _eye(60, 46, 8, c))


def _skitter(c):
    legs = "".join('<line x1="50" y1="56" x2="%d" y2="%d" stroke="%s" stroke-width="4" '
                   'stroke-linecap="round"/>' % (x, y, c["trim"])
                   for x, y in ((14, 40), (12, 72), (86, 40), (88, 72), (30, 88), (70, 88)))
    return legs + _circle(50, 56, 20, c["body"]) + _eye(58, 50, 6, c)


def _revver(c):
    spokes = "".join('<line x1="50" y1="50" x2="%d" y2="%d" stroke="%s" stroke-width="4"/>'
                     % (x, y, c["trim"]) for x, y in ((50, 16), (84, 50), (50, 84), (16, 50)))
    return (_circle(50, 50, 36, c["trim"]) + _circle(50, 50, 26, c["body"]) + spokes
            + _circle(50, 50, 9, c["accent"]) + _eye(66, 38, 7, c))


def _booster(c):
    return (_rect(22, 24, 56, 62, c["body"], 8) + _rect(40, 12, 20, 12, c["trim"], 3)
            + '<path d="M52 34 L40 56 H52 L46 76 L62 50 H50 Z" fill="%s" stroke="%s" '
              'stroke-width="3" stroke-linejoin="round"/>' % (c["accent"], OUTLINE)
            + _eye(70, 40, 6, c))


def _spitter(c):
    return (_shape("ellipse", c["body"], cx=48, cy=58, rx=34, ry=26)
            + _shape("ellipse", c["trim"], cx=80, cy=60, rx=10, ry=7) + _eye(58, 44, 8, c)
            + _circle(20, 40, 5, c["accent"]))


def _fuse(c):
    return (_circle(46, 58, 30, c["body"]) + _rect(58, 22, 12, 14, c["trim"], 2)
            + '<path d="M64 22 Q70 8 82 12" fill="none" stroke="%s" stroke-width="4"/>' % OUTLINE
            + _circle(84, 12, 6, c["accent"]) + _eye(56, 54, 8, c))


def _splitter(c):
    return (_circle(34, 62, 20, c["body"]) + _circle(66, 62, 20, c["body"])
            + _circle(50, 36, 22, c["body"]) + _eye(58, 32, 7, c) + _eye(72, 60, 5, c))


def _medic(c):
    return (_circle(50, 54, 34, c["body"]) + _rect(40, 30, 20, 48, "#f4f4f4", 3)
            + _rect(26, 44, 48, 20, "#f4f4f4", 3)
            + '<path d="M44 34 H56 V48 H70 V60 H56 V74 H44 V60 H30 V48 H44 Z" fill="%s"/>'
              % c["accent"] + _eye(72, 34, 6, c))


def _double_tap(c):
    return (_rect(18, 30, 52, 46, c["body"], 10) + _rect(68, 34, 24, 10, c["trim"], 3)
            + _rect(68, 56, 24, 10, c["trim"], 3) + _eye(42, 46, 8, c)
            + _circle(28, 70, 5, c["accent"]))


def _hatcher(c):
    eggs = "".join(_shape("ellipse", c["accent"], cx=x, cy=y, rx=8, ry=10)
                   for x, y in ((34, 58), (50, 66), (66, 58)))
    return _shape("ellipse", c["body"], cx=50, cy=54, rx=38, ry=32) + eggs + _eye(62, 34, 8, c)


def _lugnut(c):
    hexagon = [(50, 10), (86, 30), (86, 70), (50, 90), (14, 70), (14, 30)]
    return _poly(hexagon, c["body"]) + _circle(50, 50, 16, c["trim"]) + _eye(62, 36, 8, c)


def _charger(c):
    return (_shape("ellipse", c["body"], cx=46, cy=56, rx=36, ry=28)
            + _poly([(70, 34), (94, 22), (80, 44)], c["accent"])
            + _poly([(70, 76), (94, 88), (80, 66)], c["accent"]) + _eye(64, 48, 8, c)
            + _rect(16, 48, 14, 16, c["trim"], 3))


def _grinder(c):
    teeth = "".join(_rect(46, 4, 8, 16, c["trim"], 2).replace(
        "/>", ' transform="rotate(%d 50 50)"/>' % angle) for angle in range(0, 360, 45))
    return teeth + _circle(50, 50, 36, c["body"]) + _circle(50, 50, 12, c["accent"]) + (
        _eye(66, 38, 9, c) + _eye(66, 62, 9, c))


def _scrapjaw(c):
    return (_rect(12, 20, 60, 34, c["body"], 8) + _rect(12, 56, 60, 26, c["body"], 8)
            + _poly([(72, 54), (94, 40), (94, 70)], c["trim"])
            + "".join(_poly([(x, 54), (x + 6, 64), (x + 12, 54)], "#f4f4f4") for x in (22, 38, 54))
            + _eye(46, 36, 9, c))


def _sludge_king(c):
    return (_shape("path", c["body"], d="M10 86 Q10 30 50 26 Q90 30 90 86 Z")
            + _poly([(30, 28), (36, 8), (46, 22), (54, 6), (62, 22), (70, 8), (72, 28)], c["accent"])
            + _eye(46, 54, 9, c) + _eye(68, 54, 9, c))


def _compactor(c):
    return (_rect(10, 14, 80, 22, c["trim"], 4) + _rect(18, 36, 64, 50, c["body"], 6)
            + _rect(46, 4, 8, 12, c["trim"]) + _rect(26, 72, 48, 8, c["accent"], 2)
            + _eye(44, 52, 8, c) + _eye(66, 52, 8, c))


def _furnace_heart(c):
    return (_circle(50, 54, 38, c["trim"]) + _circle(50, 54, 28, c["body"])
            + _shape("path", c["accent"], d="M50 30 Q66 50 58 66 Q50 78 42 66 Q34 50 50 30 Z")
            + _eye(68, 40, 7, c) + _eye(32, 40, 7, c))


def _scrap_tree(c):
    return (_rect(42, 52, 16, 40, c["trim"], 3) + _circle(50, 40, 30, c["body"])
            + _circle(32, 34, 8, c["accent"]) + _circle(64, 28, 7, c["accent"])
            + _circle(58, 52, 6, c["accent"]))


SHAPES = {
    "nibbler": _nibbler, "skitter": _skitter, "revver": _revver, "booster": _booster,
    "spitter": _spitter, "fuse": _fuse, "splitter": _splitter, "medic": _medic,
    "double_tap": _double_tap, "hatcher": _hatcher, "lugnut": _lugnut, "charger": _charger,
    "grinder": _grinder, "scrapjaw": _scrapjaw, "sludge_king": _sludge_king,
    "compactor": _compactor, "furnace_heart": _furnace_heart, "scrap_tree": _scrap_tree,
}


def enemy(kind, colours):
    size, shape = KINDS[kind]
    return _svg(size, SHAPES[shape](colours))


def zone_colours(zone_name):
    """A zone's enemies: its accent for their bodies, its details and seams for their trim."""
    palette = ZONE_PALETTES[zone_name]
    return dict(body=palette["accent"], trim=palette["seam"], eye="#fff4d6",
                accent=palette["detail"])


def zone_kinds(zone):
    """The kinds a zone's waves send: its swarm, its extras, elites, bosses and the trees."""
    kinds = {zone["swarm"], config_zones.TREE}
    kinds.update(kind for kind, _ in zone.get("extras", []))
    kinds.update(zone.get("elites", []))
    kinds.update(zone.get("bosses", []))
    return sorted(kinds)


def scene_picture(kind):
    return "entities/units/enemies/%03d/%d.svg" % (kind, kind)


def birth_mark():
    """A ring of dashes with a cross in its middle, white so that its colour tints it."""
    dashes = "".join('<rect x="46" y="4" width="8" height="18" rx="3" fill="#ffffff" '
                     'transform="rotate(%d 50 50)"/>' % angle for angle in range(0, 360, 30))
    cross = ('<path d="M36 36 L64 64 M64 36 L36 64" stroke="#ffffff" stroke-width="10" '
             'stroke-linecap="round"/>')
    return _svg(BIRTH_SIZE, dashes + cross)


def spark():
    """The fuse's spark, turning around it: a hot star with a white core."""
    star = _poly([(50, 8), (60, 38), (92, 38), (66, 58), (76, 90), (50, 70), (24, 90), (34, 58),
                  (8, 38), (40, 38)], "#ffb12e")
    return _svg(28, star + '<circle cx="50" cy="52" r="12" fill="#fff6d8"/>')


def blade():
    """One of the grinder's turning blades: a toothed disc."""
    teeth = "".join('<rect x="44" y="2" width="12" height="22" fill="#c9ced6" stroke="%s" '
                    'stroke-width="4" transform="rotate(%d 50 50)"/>' % (OUTLINE, angle)
                    for angle in range(0, 360, 45))
    return _svg(48, teeth + _circle(50, 50, 32, "#9aa3ad") + _circle(50, 50, 10, "#5b636c"))


def build(files):
    for kind in sorted(KINDS):
        files.svg(scene_picture(kind), enemy(kind, BASE))
    for zone in config_zones.ZONES + [config_zones.GOLD_RUSH]:
        colours = zone_colours(zone["name"])
        for kind in zone_kinds(zone):
            files.svg("entities/units/enemies/img_res/%s/%d.svg" % (zone["name"], kind),
                      enemy(kind, colours))
    files.svg("entities/birth/birth.svg", birth_mark())
    files.svg("entities/units/enemies/009/spark.svg", spark())
    files.svg("entities/units/enemies/010/blade.svg", blade())
