#!/usr/bin/env python3
"""Writes the game's effects and its music loop as WAV files. Every run gives the same bytes."""

import argparse
from pathlib import Path

from sounds import effects, music


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path)
    out_dir = parser.parse_args().out_dir
    out_dir.mkdir(parents=True, exist_ok=True)
    for clip, compose in {**effects.CLIPS, "music": music.compose}.items():
        compose().write(out_dir / f"{clip}.wav")


if __name__ == "__main__":
    main()
