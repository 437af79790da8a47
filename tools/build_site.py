#!/usr/bin/python3
"""Puts the page, the compiled game and its assets together as a static site.

Runs on the system's Python, which is the one that Debian's fonttools is installed for.
"""

import argparse
import hashlib
import json
import shutil
from pathlib import Path
from string import Template

from website import audio, fonts, licences, offline

SOURCES = Path(__file__).resolve().parent.parent / "src"
PAGE = SOURCES / "platform/web/page"


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def read_text_assets(asset_dir):
    """The text of every JSON file and picture, by its path."""
    assets = {}
    for path in sorted([*asset_dir.rglob("*.json"), *asset_dir.rglob("*.svg")]):
        text = path.read_text("utf-8")
        is_json = path.suffix == ".json"
        assets[path.relative_to(asset_dir).as_posix()] = compact(json.loads(text)) if is_json else text
    return assets


def write_game(asset_dir, program, folder):
    shutil.copytree(PAGE, folder, ignore=shutil.ignore_patterns("index.html"))
    shutil.copy(program, folder / "game.js")
    shutil.copy(program.with_suffix(".wasm"), folder / "game.wasm")

    assets = read_text_assets(asset_dir)
    (folder / "assets.json").write_text(compact(assets), "utf-8")
    code = [path.read_text("utf-8") for kind in ("*.cpp", "*.h") for path in SOURCES.rglob(kind)]
    font_files = fonts.write_subsets(asset_dir / "fonts", [*assets.values(), *code], folder)
    music_clip = json.loads(assets["scene.json"])["musicClip"]

    needed_to_start = ["game.wasm", "assets.json", *font_files]
    contents = {
        "sizes": {name: (folder / name).stat().st_size for name in needed_to_start},
        "sounds": audio.write_clips(asset_dir / "sounds", music_clip, folder / "sounds"),
    }
    (folder / "contents.json").write_text(compact(contents))


def fingerprint(folder):
    digest = hashlib.sha256()
    for path in sorted(folder.rglob("*.*")):
        digest.update(path.read_bytes())
    return digest.hexdigest()[:10]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, required=True, help="the built asset folder")
    parser.add_argument("--program", type=Path, required=True, help="Emscripten's .js output")
    parser.add_argument("--out", type=Path, required=True, help="the folder to make; it is replaced")
    args = parser.parse_args()

    shutil.rmtree(args.out, ignore_errors=True)
    folder = args.out / "game"
    write_game(args.assets, args.program, folder)
    offline.write_app(folder)
    # Named after its contents, so that no browser mixes cached files of two versions.
    folder = folder.rename(args.out / f"game-{fingerprint(folder)}")
    page = Template((PAGE / "index.html").read_text("utf-8")).substitute(folder=folder.name)
    (args.out / "index.html").write_text(page, "utf-8")
    (args.out / "licences.txt").write_text(licences.notices(), "utf-8")
    offline.write_worker(args.out, folder)


if __name__ == "__main__":
    main()
