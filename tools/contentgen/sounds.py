"""Short weapon sounds, synthesized: 16-bit mono WAV at 22050 Hz, the same bytes every run."""

import math

from . import synth

RATE = 22050


class _Noise:
    """A small linear congruential generator: white noise that never changes between runs."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def _wav(samples):
    return synth.pcm16_wav(samples, RATE)


def _length(seconds):
    return int(RATE * seconds)


def swing():
    """A whoosh: low-passed noise swelling and fading."""
    noise, n, level, out = _Noise(7), _length(0.18), 0.0, []
    for i in range(n):
        t = i / n
        level += 0.08 * (noise.next() - level)
        out.append(level * 2.2 * math.sin(math.pi * t))
    return _wav(out)


def shot():
    """A short pop: a click and a burst of noise that dies away fast."""
    noise, n, out = _Noise(11), _length(0.12), []
    for i in range(n):
        decay = math.exp(-i / (RATE * 0.025))
        click = math.sin(2 * math.pi * 180 * i / RATE) * math.exp(-i / (RATE * 0.01))
        out.append(0.55 * noise.next() * decay + 0.4 * click)
    return _wav(out)


def zap():
    """An electric chirp: a square wave falling in pitch."""
    n, phase, out = _length(0.16), 0.0, []
    for i in range(n):
        t = i / n
        phase += (1400 - 1100 * t) / RATE
        square = 1.0 if (phase % 1.0) < 0.5 else -1.0
        out.append(0.35 * square * (1 - t) ** 2)
    return _wav(out)


def thump():
    """A dull hit: a low tone dropping in pitch."""
    n, phase, out = _length(0.2), 0.0, []
    for i in range(n):
        t = i / n
        phase += (140 - 80 * t) / RATE
        out.append(0.8 * math.sin(2 * math.pi * phase) * math.exp(-5 * t))
    return _wav(out)


def boom():
    """A burst: a falling low tone under a crackle of noise, both fading over a quarter second."""
    noise, n, phase, rumble, out = _Noise(23), _length(0.28), 0.0, 0.0, []
    for i in range(n):
        t = i / n
        phase += (90 - 55 * t) / RATE
        rumble += 0.2 * (noise.next() - rumble)
        fade = math.exp(-4 * t)
        out.append(0.55 * math.sin(2 * math.pi * phase) * fade + 0.5 * rumble * fade * (1 - t))
    return _wav(out)


SOUNDS = {"swing": swing, "shot": shot, "zap": zap, "thump": thump, "boom": boom}


def path_of(name):
    return "sounds/weapons/%s.wav" % name
