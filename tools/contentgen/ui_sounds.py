"""The interface's and the run's short sounds, synthesized: 16-bit mono WAV at 22050 Hz.

Toy-like and bright, as the junkyard robots are: soft clicks for buttons, little glides for
panels, chimes for rewards, a brass ring for coins and a tinny clink for scrap bolts; tin thuds
for the units' hits, a swish for a dodge, a crackle for burning, blips for the births.
"""

from . import synth
from .synth import bell, glide, mix, noise, normalized, note_hz, pulse, triangle

RATE = 22050


def _at(seconds):
    return synth.frames(seconds, RATE)


def button_press():
    """A soft, short pop."""
    tone = glide(RATE, 0.07, 900, 520, synth.sine, decay=0.02)
    click = noise(RATE, 0.01, 21, 0.003)
    return normalized(mix((0, tone, 1.0), (0, click, 0.3)), 0.6)


def button_focus():
    """A faint tick, quieter than the press."""
    return normalized(glide(RATE, 0.04, 1600, 1500, synth.sine, decay=0.01), 0.3)


def panel_open():
    """A short rising glide."""
    low = glide(RATE, 0.16, 380, 820, triangle, decay=0.12)
    high = glide(RATE, 0.12, 760, 1640, synth.sine, decay=0.06)
    return normalized(mix((0, low, 1.0), (_at(0.03), high, 0.35)), 0.5)


def panel_close():
    """The opening glide turned downward."""
    return normalized(glide(RATE, 0.14, 820, 360, triangle, decay=0.08), 0.45)


def reward():
    """A bright rising chime of four notes."""
    notes = ["C6", "E6", "G6", "C7"]
    parts = [(_at(0.07 * i), bell(RATE, 0.45, note_hz(n), 0.16), 1.0) for i, n in enumerate(notes)]
    return normalized(mix(*parts), 0.6)


def error():
    """Two low, buzzing notes falling."""
    def buzz(hz):
        return glide(RATE, 0.12, hz, hz, lambda p: pulse(p, 0.3), decay=0.1)
    return normalized(mix((0, buzz(233), 1.0), (_at(0.14), buzz(175), 1.0)), 0.4)


def coin_pickup():
    """A brass token landing: two quick ringing notes."""
    return normalized(mix((0, bell(RATE, 0.12, note_hz("B5"), 0.05), 0.8),
                          (_at(0.05), bell(RATE, 0.25, note_hz("E6"), 0.09), 1.0)), 0.55)


def level_up():
    """A rising arpeggio on a square voice, ending on a held note."""
    notes = ["C5", "E5", "G5", "C6", "E6"]
    parts = []
    for i, n in enumerate(notes):
        length = 0.3 if i == len(notes) - 1 else 0.08
        hz = note_hz(n)
        parts.append((_at(0.07 * i), glide(RATE, length, hz, hz, lambda p: pulse(p, 0.25), 0.15), 0.5))
        parts.append((_at(0.07 * i), bell(RATE, length, hz * 2, 0.1), 0.3))
    return normalized(mix(*parts), 0.55)


def gold_pickup():
    """A scrap bolt picked up: a short, tinny clink."""
    ring = mix((0, bell(RATE, 0.08, 2100, 0.02), 1.0), (0, bell(RATE, 0.06, 3150, 0.015), 0.6))
    return normalized(mix((0, ring, 1.0), (0, noise(RATE, 0.01, 31, 0.002), 0.2)), 0.45)


def gold_pickup_alt():
    """The softer, lower clink of the alternative pickup sounds."""
    ring = mix((0, bell(RATE, 0.09, 1250, 0.025), 1.0), (0, bell(RATE, 0.07, 1900, 0.02), 0.5))
    return normalized(ring, 0.4)


def invade_notify():
    """An elite is coming: a two-tone alarm, twice."""
    def beep(hz):
        return glide(RATE, 0.13, hz, hz, lambda p: pulse(p, 0.5), decay=0.4)
    parts = []
    for i, hz in enumerate([880, 660, 880, 660]):
        parts.append((_at(0.15 * i), beep(hz), 1.0))
    return normalized(mix(*parts), 0.4)


def wave_tick():
    """A clock's tick, for the last seconds of a wave."""
    click = noise(RATE, 0.02, 41, 0.003, smooth=0.3)
    tone = glide(RATE, 0.04, 2000, 1900, synth.sine, decay=0.008)
    return normalized(mix((0, click, 0.6), (0, tone, 1.0)), 0.45)


def end_wave():
    """A wave cleared: three bright notes stepping up, the last one ringing."""
    notes = [("G5", 0.1), ("C6", 0.1), ("E6", 0.45)]
    parts = []
    for i, (n, length) in enumerate(notes):
        hz = note_hz(n)
        parts.append((_at(0.09 * i), bell(RATE, length, hz, length * 0.5), 1.0))
        parts.append((_at(0.09 * i), glide(RATE, length, hz, hz, triangle, decay=length * 0.4), 0.35))
    return normalized(mix(*parts), 0.55)


def run_won():
    """A run won: a rising major fanfare of five bell notes over a held chord."""
    notes = [("C5", 0.12), ("E5", 0.12), ("G5", 0.12), ("C6", 0.2), ("E6", 0.5)]
    parts = []
    for i, (n, length) in enumerate(notes):
        hz = note_hz(n)
        parts.append((_at(0.11 * i), bell(RATE, length, hz, length * 0.6), 1.0))
        parts.append((_at(0.11 * i), glide(RATE, length, hz, hz, triangle, decay=length * 0.5), 0.4))
    for n in ("C5", "G5"):
        hz = note_hz(n)
        parts.append((_at(0.44), glide(RATE, 0.5, hz, hz, triangle, decay=0.3), 0.25))
    return normalized(mix(*parts), 0.6)


def run_lost():
    """A run lost: three low notes sinking, the last one drooping in pitch."""
    parts = []
    for i, n in enumerate(["E4", "C4"]):
        hz = note_hz(n)
        parts.append((_at(0.22 * i), glide(RATE, 0.2, hz, hz, triangle, decay=0.12), 1.0))
    low = note_hz("A3")
    parts.append((_at(0.44), glide(RATE, 0.5, low, low * 0.85, triangle, decay=0.3), 1.0))
    parts.append((_at(0.44), glide(RATE, 0.5, low / 2, low * 0.42, synth.sine, decay=0.3), 0.5))
    return normalized(mix(*parts), 0.5)


def unit_hurt():
    """A unit struck: a dull tin thud."""
    thud = glide(RATE, 0.09, 320, 140, triangle, decay=0.04)
    return normalized(mix((0, thud, 1.0), (0, noise(RATE, 0.03, 51, 0.01, smooth=0.5), 0.5)), 0.5)


def unit_crit():
    """A critical hit: the thud with a sharp clang on top."""
    clang = mix((0, bell(RATE, 0.16, 1480, 0.05), 1.0), (0, bell(RATE, 0.12, 2220, 0.04), 0.5))
    return normalized(mix((0, unit_hurt(), 0.8), (0, clang, 0.7)), 0.6)


def unit_dodge():
    """A hit dodged: a quick airy swish."""
    return normalized(noise(RATE, 0.12, 61, 0.05, smooth=0.85), 0.35)


def unit_burn():
    """A burning tick: a short crackle."""
    return normalized(noise(RATE, 0.08, 71, 0.03, smooth=0.2), 0.3)


def birth_begin():
    """A mark appearing on the floor: a faint rising blip."""
    return normalized(glide(RATE, 0.1, 300, 600, triangle, decay=0.08), 0.3)


def birth_end():
    """Something arrives: a soft pop."""
    return normalized(mix((0, glide(RATE, 0.08, 520, 260, synth.sine, decay=0.03), 1.0),
                          (0, noise(RATE, 0.02, 81, 0.006), 0.3)), 0.45)
def repair_pickup():
    """A repair pickup: a quick gulp rising, with a soft fizz."""
    gulp = glide(RATE, 0.14, 320, 760, synth.sine, decay=0.08)
    fizz = noise(RATE, 0.1, 51, 0.05, smooth=0.6)
    return normalized(mix((0, gulp, 1.0), (_at(0.04), fizz, 0.25)), 0.5)


def repair_pickup_low():
    """The same gulp a little lower, so that a run of pickups does not repeat itself."""
    gulp = glide(RATE, 0.15, 270, 640, synth.sine, decay=0.09)
    fizz = noise(RATE, 0.1, 53, 0.05, smooth=0.6)
    return normalized(mix((0, gulp, 1.0), (_at(0.04), fizz, 0.25)), 0.5)


def item_box_pickup():
    """A crate picked up: a wooden knock, then a latch clicking shut."""
    knock = glide(RATE, 0.1, 190, 120, triangle, decay=0.04)
    latch = noise(RATE, 0.02, 57, 0.004)
    chime = bell(RATE, 0.2, note_hz("A5"), 0.08)
    return normalized(mix((0, knock, 1.0), (_at(0.07), latch, 0.5), (_at(0.09), chime, 0.45)), 0.55)


def diamond_box_pickup():
    """A power crystal picked up: two glassy notes a fifth apart, ringing."""
    return normalized(mix((0, bell(RATE, 0.3, note_hz("E6"), 0.12), 0.8),
                          (_at(0.06), bell(RATE, 0.4, note_hz("B6"), 0.16), 1.0)), 0.5)


def player_regen():
    """A robot mending itself: a soft ratchet of three clicks under a warm rising hum."""
    hum = glide(RATE, 0.22, 260, 420, synth.sine, decay=0.12)
    clicks = [(_at(0.05 * i), noise(RATE, 0.012, 91 + i, 0.004), 0.35) for i in range(3)]
    return normalized(mix((0, hum, 1.0), *clicks), 0.35)


def player_step():
    """A metal foot on packed dirt: a short low tap."""
    return normalized(mix((0, glide(RATE, 0.05, 150, 90, triangle, decay=0.015), 1.0),
                          (0, noise(RATE, 0.03, 101, 0.008, smooth=0.7), 0.4)), 0.25)


def player_step_alt():
    """The other foot, a shade higher, so that walking does not drone."""
    return normalized(mix((0, glide(RATE, 0.05, 175, 105, triangle, decay=0.015), 1.0),
                          (0, noise(RATE, 0.03, 103, 0.008, smooth=0.7), 0.4)), 0.25)


def player_alien_eyes():
    """The watching eyes fire: an eerie wobbling whistle falling away."""
    return normalized(mix((0, glide(RATE, 0.3, 1400, 700, synth.sine, decay=0.15), 1.0),
                          (_at(0.03), glide(RATE, 0.27, 1480, 760, synth.sine, decay=0.14), 0.6)),
                      0.4)


# Where each sound is written, under res/: the interface's sounds (buttons, panels, rewards) in
# ui/sounds/, the run's own beside the other sounds in sounds/.
SOUNDS = {
    "ui/sounds/button_press.wav": button_press,
    "ui/sounds/button_focus.wav": button_focus,
    "ui/sounds/panel_open.wav": panel_open,
    "ui/sounds/panel_close.wav": panel_close,
    "ui/sounds/reward.wav": reward,
    "ui/sounds/error.wav": error,
    "ui/sounds/coin_pickup.wav": coin_pickup,
    "ui/sounds/level_up.wav": level_up,
    "sounds/gold_pickup.wav": gold_pickup,
    "sounds/gold_pickup_alt.wav": gold_pickup_alt,
    "sounds/invade_notify.wav": invade_notify,
    "sounds/wave_tick.wav": wave_tick,
    "sounds/end_wave.wav": end_wave,
    "sounds/run_won.wav": run_won,
    "sounds/run_lost.wav": run_lost,
    "sounds/units/hurt.wav": unit_hurt,
    "sounds/units/crit.wav": unit_crit,
    "sounds/units/dodge.wav": unit_dodge,
    "sounds/units/burn.wav": unit_burn,
    "sounds/units/birth_begin.wav": birth_begin,
    "sounds/units/birth_end.wav": birth_end,
    "sounds/pickups/repair.wav": repair_pickup,
    "sounds/pickups/repair_low.wav": repair_pickup_low,
    "sounds/pickups/item_box.wav": item_box_pickup,
    "sounds/pickups/diamond_box.wav": diamond_box_pickup,
    "sounds/player/regen.wav": player_regen,
    "sounds/player/step.wav": player_step,
    "sounds/player/step_alt.wav": player_step_alt,
    "sounds/player/alien_eyes.wav": player_alien_eyes,
}

# What each consumable plays when it is picked up: one of its list, at random.
REPAIR_SOUNDS = ["sounds/pickups/repair.wav", "sounds/pickups/repair_low.wav"]
ITEM_BOX_SOUNDS = ["sounds/pickups/item_box.wav"]
DIAMOND_BOX_SOUNDS = ["sounds/pickups/diamond_box.wav"]


def build(files):
    for path, make in SOUNDS.items():
        files.binary(path, synth.pcm16_wav(make(), RATE))
