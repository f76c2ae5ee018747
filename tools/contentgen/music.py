"""The music playlist: three short loops, synthesized from chords and tunes written here.

Each track is a few bars on a grid of steps, played by a handful of toy voices (a square lead, a
plucked arpeggio, a triangle bass, a soft pad and a small drum kit). Notes that ring past the
last bar wrap round to the first, so each track loops without a seam. Written as mono mu-law WAV
at 16 kHz, about 16 kB a second, the same bytes every run.
"""

import math

from . import synth
from .synth import frames, note_hz, pulse, sine, triangle

RATE = 16000

CHORDS = {
    "C": ["C", "E", "G"], "Dm": ["D", "F", "A"], "E": ["E", "G#", "B"], "F": ["F", "A", "C"],
    "G": ["G", "B", "D"], "Gm": ["G", "Bb", "D"], "A": ["A", "C#", "E"], "Am": ["A", "C", "E"],
    "Bb": ["Bb", "D", "F"],
}


def chord_hz(chord, octave):
    """The notes of a chord rising from its root in `octave`."""
    out = []
    for name in CHORDS[chord]:
        hz = note_hz(name + str(octave))
        while out and hz <= out[-1]:
            hz *= 2
        out.append(hz)
    return out


# ---- voices: (frequency, length in seconds) to samples --------------------------------------------

def lead(hz, seconds):
    """A square-ish lead with a little vibrato once the note is held, its harshest highs rolled
    off (about 3 kHz)."""
    smooth = 1 - math.exp(-2 * math.pi * 3000 / RATE)
    n, phase, low, out = frames(seconds, RATE), 0.0, 0.0, []
    for i in range(n):
        t = i / RATE
        wobble = 1 + 0.006 * sine(5.5 * t) * min(1.0, max(0.0, (t - 0.15) * 5))
        phase += hz * wobble / RATE
        level = synth.envelope(i, n, RATE, 0.01, 0.06) * (0.75 + 0.25 * math.exp(-t * 4))
        low += smooth * (pulse(phase, 0.25) - low)
        out.append((low * 0.5 + sine(phase) * 0.5) * level)
    return out


def pluck(hz, seconds):
    """A short plucked note: a triangle and its octave dying away."""
    n, out = frames(seconds + 0.2, RATE), []
    for i in range(n):
        t = i / RATE
        level = synth.envelope(i, n, RATE, 0.003, 0.05) * math.exp(-t / 0.18)
        out.append(level * (0.7 * triangle(hz * t) + 0.3 * sine(2 * hz * t)))
    return out


def bass(hz, seconds):
    n, out = frames(seconds, RATE), []
    for i in range(n):
        t = i / RATE
        level = synth.envelope(i, n, RATE, 0.005, 0.04) * (0.8 + 0.2 * math.exp(-t * 6))
        out.append(level * triangle(hz * t))
    return out


def pad(hz, seconds):
    """A soft held chord note: two slightly detuned triangles, fading in and out."""
    n, out = frames(seconds, RATE), []
    for i in range(n):
        t = i / RATE
        level = synth.envelope(i, n, RATE, 0.25, 0.3)
        out.append(level * 0.5 * (triangle(hz * 0.997 * t) + triangle(hz * 1.003 * t)))
    return out


def kick(_hz, _seconds):
    return synth.glide(RATE, 0.16, 130, 42, sine, decay=0.07)


def snare(_hz, _seconds):
    rattle = synth.noise(RATE, 0.14, 5, 0.045, smooth=0.25)
    body = synth.glide(RATE, 0.08, 230, 170, sine, decay=0.03)
    return synth.mix((0, rattle, 0.8), (0, body, 0.6))


def hat(_hz, _seconds):
    return synth.noise(RATE, 0.04, 9, 0.012)


VOICES = {"lead": (lead, 0.17), "pluck": (pluck, 0.11), "bass": (bass, 0.3), "pad": (pad, 0.06),
          "kick": (kick, 0.45), "snare": (snare, 0.22), "hat": (hat, 0.07)}


# ---- the score ----------------------------------------------------------------------------------

class Track:
    """Notes on a grid: `steps` steps to the bar, `bpm` quarter notes a minute."""

    def __init__(self, bars, bpm, steps):
        self.bars, self.steps = bars, steps
        self.step_seconds = 60.0 / bpm * 4 / steps
        self.notes = []  # (voice, step, frequency, length in steps)

    def add(self, voice, step, hz=0.0, length=1):
        self.notes.append((voice, step, hz, length))

    def tune(self, voice, text, stretch=1):
        """A tune written as one token a grid step: a note ("E5"), "-" to hold it, "." to rest;
        "|" between bars is for the reader. With `stretch` each token lasts that many steps."""
        tokens = [t for t in text.split() if t != "|"]
        for i, token in enumerate(tokens):
            if token in "-.":
                continue
            length = 1
            while i + length < len(tokens) and tokens[i + length] == "-":
                length += 1
            self.add(voice, i * stretch, note_hz(token), length * stretch)

    def render(self):
        length = frames(self.bars * self.steps * self.step_seconds, RATE)
        out = [0.0] * length
        made = {}
        for voice, step, hz, steps in self.notes:
            key = (voice, hz, steps)
            if key not in made:
                make, gain = VOICES[voice]
                made[key] = [v * gain for v in make(hz, steps * self.step_seconds)]
            offset = frames(step * self.step_seconds, RATE)
            for i, v in enumerate(made[key]):
                out[(offset + i) % length] += v
        return synth.normalized(out, 0.85)


def scrap_heap():
    """The menus' tune: unhurried, in C major, 8 bars at 96 beats a minute (20 s)."""
    t = Track(bars=8, bpm=96, steps=8)
    chords = ["C", "Am", "F", "G", "C", "Am", "Dm", "G"]
    for bar, chord in enumerate(chords):
        root = chord_hz(chord, 2)[0]
        notes = chord_hz(chord, 4)
        arp = [notes[0], notes[1], notes[2], notes[0] * 2, notes[2], notes[1], notes[0], notes[1]]
        for s, hz in enumerate(arp):
            t.add("pluck", bar * 8 + s, hz)
        for s, hz in ((0, root), (2, root), (4, chord_hz(chord, 2)[2] / 2), (6, root)):
            t.add("bass", bar * 8 + s, hz, 2)
        for hz in notes:
            t.add("pad", bar * 8, hz, 8)
        t.add("kick", bar * 8)
        t.add("kick", bar * 8 + 5)
        for s in (2, 6):
            t.add("hat", bar * 8 + s)
    t.tune("lead", """E5 - G5 - C6 - G5 - | A5 - - G5 E5 - C5 - | F5 - A5 - C6 - A5 G5 | G5 - - - D5 - . .
                      E5 - G5 - C6 - D6 - | E6 - D6 C6 A5 - G5 - | F5 - A5 - D6 - C6 A5 | B5 - - - G5 - . .""")
    return t.render()


def night_shift():
    """A run's tune: steady and a little tense, in A minor, 8 bars at 100 beats a minute."""
    t = Track(bars=8, bpm=100, steps=16)
    chords = ["Am", "Am", "F", "G", "Am", "Am", "F", "E"]
    for bar, chord in enumerate(chords):
        root = chord_hz(chord, 2)[0]
        for s in range(0, 16, 2):
            t.add("bass", bar * 16 + s, root * (2 if s in (6, 14) else 1), 2)
        for hz in chord_hz(chord, 3):
            t.add("pad", bar * 16, hz * 2, 16)
        for s in (0, 8) if bar % 2 == 0 else (0, 8, 10):
            t.add("kick", bar * 16 + s)
        for s in (4, 12):
            t.add("snare", bar * 16 + s)
        for s in range(2, 16, 4):
            t.add("hat", bar * 16 + s)
    t.tune("lead", """A4 - C5 - E5 - D5 C5 | E5 - - - G5 - E5 - | F5 - E5 - C5 - A4 - | B4 - D5 - G5 - - -
                      A5 - G5 - E5 - C5 - | D5 - E5 - C5 - A4 - | F4 - A4 - C5 - F5 - | E5 - - - G#4 - B4 -""",
           stretch=2)
    return t.render()


def bolt_rush():
    """A run's tune for the later waves: quick, in D minor, 12 bars at 132 beats a minute."""
    t = Track(bars=12, bpm=132, steps=8)
    chords = ["Dm", "Dm", "Bb", "C", "Dm", "Dm", "Bb", "A", "Gm", "Bb", "C", "A"]
    for bar, chord in enumerate(chords):
        root = chord_hz(chord, 2)[0]
        notes = chord_hz(chord, 4)
        for s, hz in enumerate([notes[0], notes[2], notes[1], notes[2]] * 2):
            t.add("pluck", bar * 8 + s, hz)
        for s in range(0, 8, 2):
            t.add("bass", bar * 8 + s, root, 1)
            t.add("bass", bar * 8 + s + 1, root * 2, 1)
        for s in (0, 3, 4):
            t.add("kick", bar * 8 + s)
        for s in (2, 6):
            t.add("snare", bar * 8 + s)
        for s in range(8):
            t.add("hat", bar * 8 + s)
    t.tune("lead", """D5 - F5 - A5 - F5 D5 | E5 F5 E5 D5 C5 - A4 - | Bb4 - D5 - F5 - D5 - | C5 - E5 - G5 - E5 C5
                      D5 - F5 - A5 - D6 - | C6 A5 - F5 - E5 D5 - | D5 - F5 - Bb5 - A5 G5 | A5 - - - C#5 - E5 -
                      G5 - Bb5 - D6 - Bb5 G5 | F5 - D5 - Bb4 - D5 F5 | E5 - G5 - C6 - Bb5 G5 | A5 - - - . . . .""")
    return t.render()


TRACKS = {"scrap_heap": scrap_heap, "night_shift": night_shift, "bolt_rush": bolt_rush}


def build(files):
    """Writes the tracks and returns their resource paths, in playlist order."""
    return [files.binary("music/%s.wav" % name, synth.mulaw_wav(make(), RATE))
            for name, make in TRACKS.items()]
