"""The zones' looks, drawn as flat SVG: each zone's palette, its ground picture (the arena's
floor as the player sees it) and the tile of the fence around the arena.

The ground picture is drawn at half the arena's default size (32 by 35 tiles of 64 pixels) and
stretched over the arena, whatever size the run gives it. Its scattered scrap is placed by a
generator seeded with the zone's name, so the same sources always draw the same pictures.
"""

import random

from configgen import zones as config_zones

from .svg import OUTLINE

# Five colours a zone: the ground, its darker seams, the details lying on it, an accent of the
# zone's own and the fence. The enemies of the zone are painted from the same palette.
ZONE_PALETTES = {
    "scrap_yard": dict(ground="#5b4f40", seam="#4a4034", detail="#75685a", accent="#c7702f",
                       fence="#8a8f96"),
    "tire_mountain": dict(ground="#3d3f45", seam="#313338", detail="#50535b", accent="#e8c33a",
                          fence="#5d5348"),
    "oil_swamp": dict(ground="#2f3b30", seam="#252f26", detail="#415240", accent="#6f55b0",
                      fence="#6b5636"),
    "crusher_row": dict(ground="#66625c", seam="#55524d", detail="#7a766f", accent="#f2a63c",
                        fence="#3f4045"),
    "furnace_pit": dict(ground="#4a2f2a", seam="#3b2522", detail="#623c31", accent="#ff7a2f",
                        fence="#2f2423"),
    "signal_tower": dict(ground="#2c3446", seam="#232a3a", detail="#3a4560", accent="#8ff0ff",
                         fence="#5a6478"),
    "gold_rush": dict(ground="#7a6230", seam="#665128", detail="#907540", accent="#f2d01d",
                      fence="#4a3a1c"),
}

TILES_WIDE, TILES_HIGH = 32, 35
CELL = 32  # a tile of the arena in the picture's units
WIDTH, HEIGHT = TILES_WIDE * CELL, TILES_HIGH * CELL
SCRAP_PIECES = 90
PUDDLES = 8


def zone_names():
    """Every zone of the tables, the locked one and the gold rush included."""
    return ([z["name"] for z in config_zones.ZONES]
            + [config_zones.LOCKED_ZONE["name"], config_zones.GOLD_RUSH["name"]])


def _svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '%s</svg>\n' % (width, height, width, height, body))


def _scrap(rng, colours):
    """One piece of junk lying on the ground: a bolt, a plate or a bent bar."""
    x, y = rng.uniform(16, WIDTH - 16), rng.uniform(16, HEIGHT - 16)
    kind = rng.randrange(3)
    colour = colours["detail"] if rng.random() < 0.8 else colours["accent"]
    if kind == 0:
        r = rng.uniform(3, 6)
        return ('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'
                '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'
                % (x, y, r, colour, x, y, r * 0.4, colours["seam"]))
    if kind == 1:
        w, h = rng.uniform(10, 22), rng.uniform(8, 16)
        return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="2" fill="%s" '
                'transform="rotate(%d %.1f %.1f)"/>' % (x, y, w, h, colour, rng.randrange(90), x, y))
    dx, dy = rng.uniform(-18, 18), rng.uniform(-18, 18)
    return ('<polyline points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" '
            'stroke-width="3" stroke-linecap="round"/>'
            % (x, y, x + dx, y + dy * 0.3, x + dx * 1.4, y + dy, colour))


def ground(name):
    """The zone's ground: plates along the arena's tiles, worn patches, puddles and scrap."""
    colours = ZONE_PALETTES[name]
    rng = random.Random(name)
    parts = ['<rect width="%d" height="%d" fill="%s"/>' % (WIDTH, HEIGHT, colours["ground"])]
    # Worn patches break the plates up into larger shapes.
    for _ in range(14):
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="0.5"/>'
                     % (rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(60, 160),
                        rng.uniform(40, 110), colours["detail"]))
    # Seams every two tiles, so that the player reads distance on the ground.
    seams = ["M%d 0V%d" % (x, HEIGHT) for x in range(0, WIDTH + 1, 2 * CELL)]
    seams += ["M0 %dH%d" % (y, WIDTH) for y in range(0, HEIGHT + 1, 2 * CELL)]
    parts.append('<path d="%s" stroke="%s" stroke-width="2" opacity="0.8"/>'
                 % (" ".join(seams), colours["seam"]))
    for _ in range(PUDDLES):
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="0.45"/>'
                     % (rng.uniform(40, WIDTH - 40), rng.uniform(40, HEIGHT - 40),
                        rng.uniform(18, 40), rng.uniform(10, 22), colours["accent"]))
    parts.extend(_scrap(rng, colours) for _ in range(SCRAP_PIECES))
    # A darker rim along the fence.
    parts.append('<rect x="6" y="6" width="%d" height="%d" fill="none" stroke="%s" '
                 'stroke-width="12" opacity="0.6"/>' % (WIDTH - 12, HEIGHT - 12, colours["seam"]))
    return _svg(WIDTH, HEIGHT, "".join(parts))


def border(name):
    """One block of the fence: a riveted plate with the dark outline of our art."""
    colours = ZONE_PALETTES[name]
    body = ('<rect width="64" height="64" fill="%s"/>'
            '<rect x="3" y="3" width="58" height="58" rx="6" fill="%s" stroke="%s" stroke-width="3"/>'
            '<path d="M10 32H54" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
            % (OUTLINE, colours["fence"], OUTLINE, colours["accent"]))
    for cx, cy in ((12, 12), (52, 12), (12, 52), (52, 52)):
        body += '<circle cx="%d" cy="%d" r="3.5" fill="%s"/>' % (cx, cy, OUTLINE)
    return _svg(64, 64, body)


def build(files):
    for name in zone_names():
        files.svg("resources/maps/%s.svg" % name, ground(name))
        files.svg("resources/maps/borders/%s.svg" % name, border(name))
