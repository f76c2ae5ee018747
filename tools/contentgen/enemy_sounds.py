"""The enemies' own sounds, synthesized: 16-bit mono WAV at 22050 Hz.

The soft pests squelch and pop; the rogue machines clank and fall apart in a rattle of scrap;
the bosses groan low when they change their ways and crash when they go down. The kinds that
boost or heal their neighbours rev, pump and chime.
"""

from . import synth
from .synth import bell, glide, mix, noise, normalized, pulse, triangle

RATE = 22050


def _at(seconds):
    return synth.frames(seconds, RATE)


def pest_hurt():
    """A pest struck: a wet squelch, a falling blob of a tone with a smear of noise."""
    blob = glide(RATE, 0.1, 260, 110, synth.sine, decay=0.05)
    smear = noise(RATE, 0.06, 91, 0.03, smooth=0.9)
    return normalized(mix((0, blob, 1.0), (0, smear, 0.6)), 0.45)


def pest_death():
    """A pest gone: a soft pop, then a splatter."""
    pop = glide(RATE, 0.06, 700, 180, synth.sine, decay=0.02)
    splat = noise(RATE, 0.18, 93, 0.07, smooth=0.7)
    return normalized(mix((0, pop, 1.0), (_at(0.03), splat, 0.7)), 0.5)


def machine_hurt():
    """A machine struck: a hollow clank."""
    clank = mix((0, bell(RATE, 0.12, 640, 0.03), 1.0), (0, bell(RATE, 0.1, 1010, 0.025), 0.6))
    return normalized(mix((0, clank, 1.0), (0, noise(RATE, 0.02, 95, 0.006), 0.4)), 0.45)


def machine_death():
    """A machine falling apart: a crunch and a rattle of parts bouncing away."""
    crunch = noise(RATE, 0.12, 97, 0.05, smooth=0.3)
    parts = [(0, crunch, 1.0)]
    for i, hz in enumerate((1250, 980, 1400, 860)):
        parts.append((_at(0.06 + 0.055 * i), bell(RATE, 0.07, hz, 0.02), 0.55 - 0.08 * i))
    return normalized(mix(*parts), 0.5)


def boss_death():
    """A boss going down: a deep falling boom under a long crash."""
    boom = glide(RATE, 0.7, 120, 40, synth.sine, decay=0.35)
    crash = noise(RATE, 0.6, 99, 0.25, smooth=0.5)
    return normalized(mix((0, boom, 1.0), (0, crash, 0.6)), 0.7)


def phase_roar():
    """A boss changing its ways: a low growl swelling, buzzing under its breath."""
    growl = glide(RATE, 0.6, 90, 70, lambda p: pulse(p, 0.3), decay=0.4)
    rumble = noise(RATE, 0.6, 101, 0.4, smooth=0.95)
    return normalized(mix((0, growl, 0.8), (0, rumble, 0.7)), 0.6)


def speed_boost():
    """A revving engine: a buzz climbing in pitch."""
    return normalized(glide(RATE, 0.22, 140, 420, lambda p: pulse(p, 0.4), decay=0.15), 0.35)


def boost():
    """A neighbour pumped up: two quick pumps and a rising chime."""
    pump = glide(RATE, 0.08, 180, 300, triangle, decay=0.04)
    chime = glide(RATE, 0.2, 600, 1200, synth.sine, decay=0.12)
    return normalized(mix((0, pump, 0.8), (_at(0.09), pump, 0.8), (_at(0.16), chime, 0.6)), 0.5)


def heal():
    """A pest patched up: a soft bubbling rise."""
    parts = [(_at(0.04 * i), glide(RATE, 0.07, 400 + 120 * i, 520 + 120 * i, synth.sine,
                                   decay=0.04), 0.7) for i in range(4)]
    return normalized(mix(*parts), 0.4)


# Where each sound is written, under res/.
SOUNDS = {
    "entities/units/enemies/sounds/pest_hurt.wav": pest_hurt,
    "entities/units/enemies/sounds/pest_death.wav": pest_death,
    "entities/units/enemies/sounds/machine_hurt.wav": machine_hurt,
    "entities/units/enemies/sounds/machine_death.wav": machine_death,
    "entities/units/enemies/sounds/boss_death.wav": boss_death,
    "entities/units/enemies/sounds/speed_boost.wav": speed_boost,
    "entities/units/enemies/sounds/boost.wav": boost,
    "entities/units/enemies/sounds/heal.wav": heal,
    "entities/units/enemies/boss/phase_roar.wav": phase_roar,
}


def build(files):
    for path, make in SOUNDS.items():
        files.binary(path, synth.pcm16_wav(make(), RATE))
