"""The steps that turn the built game into a static site."""
