"""The music loop: three slow verses in F major, with room between the phrases to think in."""

import random

from .instruments import bass, marimba, music_box
from .track import Track

BEAT = 0.64
BAR = 4 * BEAT
SLOTS_PER_BAR = 8
SWING = 0.07 * BEAT

# The bass's two notes, then the three that the marimba picks from.
CHORDS = {
    "F": "F2 C3 A3 C4 F4",
    "Fmaj7": "F2 C3 A3 C4 E4",
    "F/A": "A2 C3 A3 C4 F4",
    "Gm7": "G2 D3 Bb3 D4 F4",
    "Am7": "A2 E3 G3 C4 E4",
    "Bb": "Bb2 F3 Bb3 D4 F4",
    "Bbmaj7": "Bb2 F3 A3 D4 F4",
    "Bbm6": "Bb2 F3 G3 Db4 F4",
    "C": "C3 G2 G3 C4 E4",
    "C7": "C3 G2 G3 Bb3 E4",
    "Csus": "C3 G2 Bb3 D4 F4",
    "Dm7": "D3 A2 A3 C4 F4",
    "D7": "D3 A2 A3 C4 F#4",
}

# A bar is its chord and eight half beats of tune; "." lets the last note ring.
OPENING = (
    ("Fmaj7", "A5 .  .  C6 A5 .  G5 . "),
    ("Am7", "E5 .  .  .  .  .  C5 E5"),
    ("Bbmaj7", "F5 .  .  A5 F5 .  D5 . "),
    ("F/A", "C5 .  .  .  .  .  .  . "),
    ("Gm7", "D5 .  F5 .  Bb5 . A5 G5"),
    ("Dm7", "A5 .  .  F5 .  .  D5 . "),
    ("Gm7", "F5 .  .  G5 A5 .  F5 . "),
    ("C", "G5 .  .  .  .  .  .  . "),
)
WANDERING = (
    ("Bbmaj7", ".  .  D5 F5 A5 .  .  . "),
    ("C", "G5 .  E5 .  C5 .  .  . "),
    ("Am7", ".  .  C5 E5 G5 .  .  . "),
    ("Dm7", "F5 .  D5 .  A4 .  .  . "),
    ("Gm7", ".  .  Bb4 D5 F5 . G5 . "),
    ("Am7", "E5 .  .  C5 .  .  .  . "),
    ("Bb", "D5 .  .  F5 .  .  D5 . "),
    ("C7", "C5 .  .  .  .  .  .  . "),
)
HOMECOMING = (
    ("F", "A5 .  .  C6 A5 .  G5 F5"),
    ("Am7", "E5 .  .  G5 .  .  C6 . "),
    ("Bbmaj7", "D6 .  .  C6 A5 .  F5 . "),
    ("Bbm6", "G5 .  .  .  .  .  F5 G5"),
    ("F/A", "A5 .  .  F5 C5 .  .  . "),
    ("D7", "D5 .  F#5 . A5 .  .  . "),
    ("Gm7", "Bb5 . .  A5 F5 .  D5 . "),
    ("Csus", "G5 .  .  .  .  .  .  . "),
)

# The bars, who plays the tune, and which chord note the marimba plays on each half beat.
VERSES = (
    (OPENING, music_box, "..1.2.1."),
    (WANDERING, marimba, ".0.2..1."),
    (HOMECOMING, music_box, ".0121.2."),
)


def notes_of_bar(chord, tune, lead, picking):
    """Yields the half beat, the sound and the gain of each note."""
    root, fifth, *upper = CHORDS[chord].split()
    yield 0, bass(root), 0.42
    yield 4, bass(fifth), 0.26
    for slot, pick in enumerate(picking):
        if pick != ".":
            yield slot, marimba(upper[int(pick)]), 0.34
    for slot, note in enumerate(tune.split()):
        if note != ".":
            yield slot, lead(note), 0.4 if slot % 2 else 0.5


def compose():
    hand = random.Random(7)  # A player is never quite even in time or touch.
    track = Track()
    bar_start = 0.0
    for bars, lead, picking in VERSES:
        for chord, tune in bars:
            for slot, sound, gain in notes_of_bar(chord, tune, lead, picking):
                lateness = SWING * (slot % 2) + hand.uniform(0, 0.012)
                seconds = bar_start + slot * BAR / SLOTS_PER_BAR + lateness
                track.add(seconds, sound, gain * hand.uniform(0.85, 1))
            bar_start += BAR
    return track.in_room().looped(bar_start).with_peak(0.45)
