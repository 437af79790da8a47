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

from website import audio, bundles, fonts, licences, offline, scripts

SOURCES = Path(__file__).resolve().parent.parent / "src"
PAGE = SOURCES / "platform/web/page"


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def read_texts(asset_dir):
    """Every text that the game can show, so that the fonts keep what it needs."""
    texts = [path.read_text("utf-8") for path in asset_dir.rglob("*.json")]
    return texts + [path.read_text("utf-8") for kind in ("*.cpp", "*.h") for path in SOURCES.rglob(kind)]


def write_game(asset_dir, program, folder):
    shutil.copytree(PAGE, folder, ignore=shutil.ignore_patterns("index.html"))
    shutil.copy(program, folder / "game.js")
    shutil.copy(program.with_suffix(".wasm"), folder / "game.wasm")
    scripts.bundle(folder)

    language_fonts = {language: fonts.of_language(language) for language in bundles.LANGUAGES}
    bundle_index = bundles.write(asset_dir, folder, language_fonts)
    font_files = fonts.write_subsets(asset_dir / "fonts", read_texts(asset_dir), folder)
    scene = json.loads((asset_dir / "scene.json").read_text("utf-8"))

    to_start = ["game.wasm", *(path for bundle in bundle_index.values() for path in bundle["start"])]
    contents = {
        "sizes": {name: (folder / name).stat().st_size for name in to_start},
        "language": scene["language"],
        "fonts": font_files,
        "bundles": bundle_index,
        "sounds": audio.write_clips(asset_dir / "sounds", scene["musicClip"], folder / "sounds"),
    }
    (folder / "contents.json").write_text(compact(contents))


def preloads(folder):
    """What the page asks for as soon as it arrives, rather than one file after another."""
    links = [f'<link rel="modulepreload" href="{folder.name}/{path.name}" />' for path in sorted(folder.glob("*.js"))]
    for name in ("contents.json", "game.wasm"):
        links.append(f'<link rel="preload" href="{folder.name}/{name}" as="fetch" crossorigin />')
    return "\n    ".join(links)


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
    template = Template((PAGE / "index.html").read_text("utf-8"))
    language = json.loads((folder / "contents.json").read_text())["language"]
    page = template.substitute(folder=folder.name, preloads=preloads(folder), language=language)
    (args.out / "index.html").write_text(page, "utf-8")
    (args.out / "licences.txt").write_text(licences.notices(), "utf-8")
    offline.write_worker(args.out, folder)


if __name__ == "__main__":
    main()
