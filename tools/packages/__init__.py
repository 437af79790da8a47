"""Turns the hand-written packages into what the game loads and compiles. See docs/packages.md."""
