"""The short sounds. They are in the music's key, F major, so that they never jar with it."""

from .instruments import bass, bubble, coin, marimba, music_box, puff
from .track import Track


def button():
    track = Track().add(0, bubble("F4", "F5", 0.09)).add(0, marimba("C6", ring=0.015), 0.25)
    return track.with_peak(0.35)


def right():
    track = Track()
    for seconds, low, high in ((0, "C5", "C6"), (0.11, "F5", "F6")):
        track.add(seconds, marimba(low, ring=0.14)).add(seconds, music_box(high, ring=0.18), 0.45)
    return track.add(0.11, marimba("A5", ring=0.14), 0.4).in_room().with_peak(0.55)


def wrong():
    """A small "uh-oh": most tries at a trick puzzle are wrong, so this must not scold."""
    track = Track().add(0, marimba("G4", ring=0.07), 0.9).add(0.14, marimba("E4", ring=0.11))
    return track.add(0.14, bubble("E4", "D4", 0.3), 0.3).with_peak(0.4)


def win():
    track = Track()
    for step, note in enumerate(("F4", "A4", "C5", "F5", "E5", "G5")):
        track.add(0.095 * step, marimba(note, ring=0.13), 0.8 + 0.04 * step)
    landing = 0.665
    track.add(landing, bass("F3"), 0.35)
    for step, note in enumerate(("A4", "C5", "F5", "A5")):
        track.add(landing + 0.014 * step, marimba(note, ring=0.28), 0.5)
    for step, note in enumerate(("F6", "C6", "A6", "F6")):
        track.add(landing + 0.11 * step, music_box(note, ring=0.3), 0.4 - 0.06 * step)
    return track.in_room().with_peak(0.62)


def reward():
    track = Track().add(0, coin("F6", ring=0.05), 0.6).add(0.06, coin("A6", ring=0.05), 0.6)
    track.add(0.12, coin("C7", ring=0.13), 0.6).add(0.12, music_box("C6", ring=0.16), 0.7)
    return track.in_room().with_peak(0.42)


def poof():
    track = Track().add(0, puff(0.45), 2.2).add(0, bubble("C5", "F3", 0.2), 0.45)
    return track.add(0.17, music_box("C6", ring=0.1), 0.12).with_peak(0.5)


def jingling_coins():
    clinks = (
        (0.0, "C7", 0.8), (0.055, "G6", 0.6), (0.13, "D7", 0.9), (0.17, "A6", 0.7),
        (0.26, "F7", 0.6), (0.3, "C7", 1.0), (0.385, "G6", 0.6), (0.43, "D7", 0.6),
        (0.53, "A6", 0.5), (0.6, "F7", 0.35), (0.71, "C7", 0.3),
    )
    track = Track()
    for seconds, note, gain in clinks:
        track.add(seconds, coin(note, ring=0.06), gain)
    return track.in_room().with_peak(0.36)


CLIPS = {
    "clickbtn": button,
    "right": right,
    "wrong": wrong,
    "win": win,
    "getcoin": reward,
    "catsmoke": poof,
    "goldup": jingling_coins,
}
