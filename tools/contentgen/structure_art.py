"""The player's structures and the fight's feedback, drawn and synthesized.

Structures are scrap-built helpers on a 96-unit square: a pressure mine (and the mine pressed
flat), a bolt turret on a tripod, its flame-spitting cousin with a fuel tank, and the wandering
bot, a hovering saucer with a slowing coil. The feedback pictures are small: a spark streak, a
plus for heals and the four-pointed flash of a hit. The sounds (16-bit mono WAV at 22050 Hz) are
the mine's click, the bot's slowing zap and the floating texts' chimes, up for a gain and down
for a loss. The paths are those the game loads (game/entities/structures/structure_scenes.h,
game/particles/effect_scenes.h, game/visual_effects/feedback_sounds.h).
"""

from . import synth
from .svg import OUTLINE, circle, document, path, polygon, rect
from .synth import bell, glide, mix, noise, normalized

SIZE = 96
RATE = 22050
STEEL, DARK_STEEL, BRASS, RUST = "#c9cdd6", "#7d8590", "#f2c23a", "#b8683a"


def _landmine(pressed):
    lift = 8 if pressed else 0
    body = (rect(14, 52, 68, 20, DARK_STEEL, SIZE, rx=8)
            + rect(22, 40 + lift, 52, 18 - lift, STEEL, SIZE, rx=6)
            + rect(40, 30 + lift * 2, 16, 12 - lift, BRASS if not pressed else RUST, SIZE, rx=3))
    light = "#ff3b3b" if pressed else "#5fe07a"
    return body + circle(48, 63, 5, light, SIZE)


def _tripod():
    return (polygon([(44, 60), (52, 60), (70, 88), (62, 88)], DARK_STEEL, SIZE)
            + polygon([(44, 60), (52, 60), (34, 88), (26, 88)], DARK_STEEL, SIZE)
            + rect(44, 60, 8, 28, DARK_STEEL, SIZE))


def _turret():
    return (_tripod() + circle(48, 48, 22, STEEL, SIZE) + rect(56, 40, 34, 14, DARK_STEEL, SIZE, rx=3)
            + rect(84, 38, 8, 18, BRASS, SIZE, rx=2) + circle(44, 46, 7, "#6fd3ff", SIZE))


def _flame_turret():
    return (_tripod() + rect(18, 30, 20, 34, "#e84a3c", SIZE, rx=6) + rect(22, 26, 12, 6, STEEL, SIZE, rx=2)
            + circle(52, 48, 18, STEEL, SIZE) + polygon([(62, 40), (84, 34), (84, 62), (62, 56)], DARK_STEEL, SIZE)
            + path("M84 40 C92 44 92 52 84 56 C88 50 88 46 84 40 Z", "#ffb13b", SIZE))


def _wandering_bot():
    return (path("M8 52 C8 40 88 40 88 52 C88 62 8 62 8 52 Z", STEEL, SIZE)
            + path("M28 46 C28 22 68 22 68 46 Z", "#9fe7ff", SIZE) + circle(48, 36, 6, OUTLINE, SIZE)
            + rect(20, 58, 56, 8, DARK_STEEL, SIZE, rx=4)
            + path("M30 70 C36 78 42 70 48 78 C54 70 60 78 66 70", "none", SIZE))


def _spark():
    return polygon([(2, 8), (11, 6), (16, 8), (11, 10)], "#fff6c8", 16)


def _plus():
    return rect(6, 2, 4, 12, "#ffffff", 16, rx=1) + rect(2, 6, 12, 4, "#ffffff", 16, rx=1)


def _hit_flash():
    return (polygon([(32, 2), (38, 26), (62, 32), (38, 38), (32, 62), (26, 38), (2, 32), (26, 26)], "#fff27a", 64)
            + circle(32, 32, 9, "#ffffff", 64))


PICTURES = {
    "entities/structures/landmine.svg": (SIZE, lambda: _landmine(False)),
    "entities/structures/landmine_pressed.svg": (SIZE, lambda: _landmine(True)),
    "entities/structures/turret.svg": (SIZE, _turret),
    "entities/structures/flame_turret.svg": (SIZE, _flame_turret),
    "entities/structures/wandering_bot.svg": (SIZE, _wandering_bot),
    "particles/spark.svg": (16, _spark),
    "particles/plus.svg": (16, _plus),
    "visual_effects/hit_effect.svg": (64, _hit_flash),
}


def mine_press():
    """The mine stepped on: a dry click with a spring's short ring."""
    click = noise(RATE, 0.015, 201, 0.004, smooth=0.2)
    ring = bell(RATE, 0.12, 1800, 0.03)
    return normalized(mix((0, click, 1.0), (synth.frames(0.01, RATE), ring, 0.4)), 0.5)


def bot_slow():
    """The bot's coil slowing a unit: a falling electric zap."""
    zap = glide(RATE, 0.18, 1400, 300, lambda p: synth.pulse(p, 0.25), decay=0.08)
    fizz = noise(RATE, 0.12, 203, 0.05, smooth=0.5)
    return normalized(mix((0, zap, 0.8), (0, fizz, 0.4)), 0.4)


def _chime(notes, seed):
    parts = []
    for i, name in enumerate(notes):
        parts.append((synth.frames(0.06 * i, RATE), bell(RATE, 0.25, synth.note_hz(name), 0.08), 1.0 - 0.15 * i))
    parts.append((0, noise(RATE, 0.01, seed, 0.003), 0.1))
    return normalized(mix(*parts), 0.4)


SOUNDS = {
    "sounds/structures/mine_press.wav": mine_press,
    "sounds/structures/bot_slow.wav": bot_slow,
    "sounds/feedback/stat_up.wav": lambda: _chime(("C5", "G5"), 205),
    "sounds/feedback/stat_down.wav": lambda: _chime(("G4", "C4"), 207),
    "sounds/feedback/harvest_up.wav": lambda: _chime(("E5", "A5", "C6"), 209),
    "sounds/feedback/harvest_down.wav": lambda: _chime(("A4", "E4"), 211),
}


def build(files):
    for name, (size, draw) in PICTURES.items():
        files.svg(name, document(size, draw()))
    for name, make in SOUNDS.items():
        files.binary(name, synth.pcm16_wav(make(), RATE))
