"""Each instrument returns the samples of one note, which start and end in silence."""

import random
from functools import cache
from math import cos, exp, pi, sin, tau

from .track import RATE, sample_count

SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def frequency(note):
    """In hertz, of a name such as "A4" or "Bb3"."""
    semitones = SEMITONES_FROM_A[note[0]] + ACCIDENTALS[note[1:-1]] + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (semitones / 12)


def faded(samples, attack, release):
    """Rounds off both ends, where a sudden step would click."""
    for seconds, index_of in ((attack, lambda i: i), (release, lambda i: -1 - i)):
        count = sample_count(seconds)
        for i in range(count):
            samples[index_of(i)] *= 0.5 - 0.5 * cos(pi * i / count)
    return samples


def struck(note, partials, seconds, attack):
    """Each partial is (multiple of the pitch, gain, seconds in which it falls to a third)."""
    samples = [0.0] * sample_count(seconds)
    for multiple, gain, ring in partials:
        step = tau * frequency(note) * multiple / RATE
        if step > 0.9 * pi:
            continue  # Too high for the sample rate: it would fold back out of tune.
        decay = -1 / (ring * RATE)
        audible = samples[: sample_count(8 * ring)]
        samples[: len(audible)] = [
            sample + gain * exp(decay * i) * sin(step * i) for i, sample in enumerate(audible)
        ]
    return faded(samples, attack, seconds / 3)


@cache
def marimba(note, ring=0.22):
    partials = ((1, 1, ring), (2, 0.08, ring / 2), (4, 0.22, ring / 5), (9.9, 0.04, ring / 16))
    return struck(note, partials, 4.5 * ring, attack=0.004)


@cache
def music_box(note, ring=0.5):
    partials = ((1, 1, ring), (1.003, 0.2, ring), (2, 0.14, ring / 2), (6.27, 0.05, ring / 10))
    return struck(note, partials, 4 * ring, attack=0.003)


@cache
def bass(note):
    # Rich in overtones, because a phone's speaker cannot play the fundamental.
    partials = ((1, 1, 0.55), (2, 0.5, 0.4), (3, 0.22, 0.25), (4, 0.1, 0.15))
    return struck(note, partials, 1.7, attack=0.014)


@cache
def coin(note, ring=0.09):
    partials = ((1, 1, ring), (1.007, 0.4, ring), (2.32, 0.3, ring / 2), (3.9, 0.12, ring / 4))
    return struck(note, partials, 5 * ring, attack=0.002)


def bubble(from_note, to_note, seconds):
    """A round tone that slides as it dies away."""
    start, end = frequency(from_note), frequency(to_note)
    count = sample_count(seconds)
    samples, phase = [], 0.0
    for i in range(count):
        phase += tau * (end + (start - end) * exp(-5 * i / count)) / RATE
        samples.append(exp(-4 * i / count) * (sin(phase) + 0.15 * sin(2 * phase)))
    return faded(samples, 0.004, seconds / 3)


def puff(seconds):
    """A breath of noise that grows duller as it fades."""
    noise = random.Random(1)
    count = sample_count(seconds)
    samples, smooth, smoother, rumble = [], 0.0, 0.0, 0.0
    for i in range(count):
        brightness = 0.1 + 0.4 * exp(-5 * i / count)
        smooth += brightness * (noise.uniform(-1, 1) - smooth)
        smoother += brightness * (smooth - smoother)
        rumble += 0.04 * (smoother - rumble)
        samples.append((smoother - rumble) * exp(-3 * i / count))
    return faded(samples, 0.025, seconds / 2)
