"""Small building blocks for synthesized sounds: WAV writers, oscillators and envelopes.

Samples are floats from -1 to 1. Everything here is plain arithmetic, so the same call gives the
same bytes on every machine and every run.
"""

import io
import math
import random
import struct
import wave


def pcm16_wav(samples, rate):
    """A 16-bit mono PCM WAV file."""
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples))
    return out.getvalue()


def _mulaw_byte(value):
    """The G.711 mu-law byte of a 16-bit sample."""
    sign = 0x80 if value < 0 else 0
    magnitude = min(-value if value < 0 else value, 32635) + 0x84
    exponent, mask = 7, 0x4000
    while exponent > 0 and not magnitude & mask:
        exponent -= 1
        mask >>= 1
    mantissa = (magnitude >> (exponent + 3)) & 0x0F
    return ~(sign | (exponent << 4) | mantissa) & 0xFF


# Mu-law keeps about 14 bits of a sample: one table entry per 14-bit step.
_MULAW = bytes(_mulaw_byte((i - 8192) * 4) for i in range(16384))


def mulaw_wav(samples, rate):
    """An 8-bit mono mu-law WAV file: half the size of 16-bit PCM at nearly its quality, for music.
    The music decoder and the sound loader of the engine both read it."""
    data = bytes(_MULAW[max(0, min(16383, round(s * 8191) + 8192))] for s in samples)
    fmt = struct.pack("<HHIIHHH", 7, 1, rate, rate, 1, 8, 0)
    body = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
            + b"fact" + struct.pack("<II", 4, len(data))
            + b"data" + struct.pack("<I", len(data)) + data)
    if len(data) % 2:
        body += b"\0"  # chunks are padded to an even length
    return b"RIFF" + struct.pack("<I", len(body)) + body


def frames(seconds, rate):
    return int(round(rate * seconds))


def note_hz(name):
    """The frequency of a note written as "A4", "C#5" or "Bb3" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semitone, rest = semitone + 1, rest[1:]
    elif rest[0] == "b":
        semitone, rest = semitone - 1, rest[1:]
    return 440.0 * 2 ** ((semitone + 12 * (int(rest) - 4)) / 12)


def envelope(i, n, rate, attack=0.005, release=0.05):
    """A linear attack and release around a held level of 1, over a sound of n frames."""
    t = i / rate
    left = (n - i) / rate
    level = 1.0
    if t < attack:
        level = t / attack
    if left < release:
        level = min(level, left / release)
    return level


def sine(phase):
    return math.sin(2 * math.pi * phase)


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def pulse(phase, duty=0.5):
    """A pulse wave, shifted so that it averages zero whatever its duty."""
    return (1.0 if phase % 1.0 < duty else -1.0) + 1.0 - 2.0 * duty


def glide(rate, seconds, start_hz, end_hz, wave_of=sine, decay=None):
    """A tone sliding from one pitch to another, with an optional exponential decay (in s)."""
    n, phase, out = frames(seconds, rate), 0.0, []
    for i in range(n):
        t = i / n
        phase += (start_hz + (end_hz - start_hz) * t) / rate
        level = envelope(i, n, rate, 0.002, min(0.03, seconds / 3))
        if decay:
            level *= math.exp(-i / (rate * decay))
        out.append(wave_of(phase) * level)
    return out


def bell(rate, seconds, hz, decay):
    """A struck, bell-like tone: the fundamental and a few inharmonic partials."""
    partials = ((1.0, 1.0), (2.76, 0.4), (5.4, 0.2))
    n, out = frames(seconds, rate), []
    for i in range(n):
        t = i / rate
        level = envelope(i, n, rate, 0.002, 0.04) * math.exp(-t / decay)
        out.append(level * sum(a * sine(hz * r * t) for r, a in partials) / 1.6)
    return out


def noise(rate, seconds, seed, decay, smooth=0.0):
    """White noise (or, with smooth above 0, noise with its highs rolled off) dying away."""
    rng, n, level, out = random.Random(seed), frames(seconds, rate), 0.0, []
    for i in range(n):
        value = rng.uniform(-1.0, 1.0)
        level = value if smooth <= 0 else level + (1 - smooth) * (value - level)
        out.append(level * math.exp(-i / (rate * decay)) * envelope(i, n, rate, 0.001, 0.01))
    return out


def mix(*parts):
    """Sounds laid over each other, each given as (offset in frames, samples, gain)."""
    length = max(offset + len(samples) for offset, samples, _ in parts)
    out = [0.0] * length
    for offset, samples, gain in parts:
        for i, v in enumerate(samples):
            out[offset + i] += v * gain
    return out


def normalized(samples, peak):
    """The samples scaled so that the loudest reaches `peak`."""
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]
