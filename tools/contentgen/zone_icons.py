"""The zones' map icons on the home page's zone card: a square of the zone's ground with its
seams, a few patches of scrap and a ring of its accent colour marking the zone's heart.

The home page reads them as PNG (resources/map_icons/zone_001.png for zone 1), so they are
painted pixel by pixel here and written with the standard library's zlib, with no imaging
library. The same palette always paints the same bytes.
"""

import random
import struct
import zlib

from configgen import zones as config_zones

from .zone_art import ZONE_PALETTES

SIZE = 256
SEAM_STEP = 32
PATCHES = 9
OUTLINE = (43, 37, 48)


def _rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def _mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def _png(pixels):
    """Pixels as rows of (r, g, b) tuples, written as an 8-bit RGB PNG."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon(name):
    colours = {key: _rgb(value) for key, value in ZONE_PALETTES[name].items()}
    rng = random.Random("icon:" + name)
    patches = [(rng.uniform(20, SIZE - 20), rng.uniform(20, SIZE - 20), rng.uniform(14, 30),
                rng.uniform(8, 18)) for _ in range(PATCHES)]
    centre = SIZE / 2
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            colour = colours["ground"]
            if x % SEAM_STEP < 2 or y % SEAM_STEP < 2:
                colour = colours["seam"]
            for px, py, rx, ry in patches:
                if ((x - px) / rx) ** 2 + ((y - py) / ry) ** 2 <= 1:
                    colour = _mix(colour, colours["detail"], 0.8)
            distance = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if 38 <= distance <= 50:
                colour = colours["accent"]
            elif distance < 38:
                colour = _mix(colour, colours["accent"], 0.25)
            if min(x, y, SIZE - 1 - x, SIZE - 1 - y) < 8:
                colour = OUTLINE
            row.append(colour)
        pixels.append(row)
    return _png(pixels)


def build(files):
    zones = (config_zones.ZONES + [config_zones.LOCKED_ZONE, config_zones.GOLD_RUSH])
    for zone in zones:
        files.binary("resources/map_icons/zone_%03d.png" % zone["id"], icon(zone["name"]))
