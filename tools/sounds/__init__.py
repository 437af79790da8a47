"""A small synthesiser, and what the game plays on it."""
