"""Mixing: one mono track that sounds are laid onto."""

import struct
import wave

RATE = 22050

# Seconds and gain of each echo. The times share no beat, so they blur into a small room.
ROOM_ECHOES = ((0.043, 0.16), (0.097, 0.12), (0.173, 0.08), (0.281, 0.05))


def sample_count(seconds):
    return round(seconds * RATE)


class Track:
    """Grows to hold whatever is added."""

    def __init__(self):
        self.samples = []

    def add(self, seconds, sound, gain=1.0):
        start = sample_count(seconds)
        end = start + len(sound)
        self.samples += [0.0] * (end - len(self.samples))
        self.samples[start:end] = [a + b * gain for a, b in zip(self.samples[start:end], sound)]
        return self

    def in_room(self):
        dry = list(self.samples)
        for seconds, gain in ROOM_ECHOES:
            self.add(seconds, dry, gain)
        return self

    def looped(self, seconds):
        """Lets what rings past the end sound over the start, so that the seam cannot be heard."""
        length = sample_count(seconds)
        overhang = self.samples[length:]
        self.samples = (self.samples + [0.0] * length)[:length]
        return self.add(0, overhang)

    def with_peak(self, peak):
        gain = peak / max(map(abs, self.samples))
        self.samples = [sample * gain for sample in self.samples]
        return self

    def write(self, path):
        levels = [round(sample * 32767) for sample in self.samples]
        with wave.open(str(path), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(struct.pack(f"<{len(levels)}h", *levels))
