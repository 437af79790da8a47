#!/usr/bin/env python3
"""Checks the packages, and writes the game's assets and its generated classes."""

import argparse
import json
import sys
from pathlib import Path

from packages import classes, source
from packages.art import Art
from packages.objects import Expander

PROJECT = Path(__file__).resolve().parent.parent
STOCK_PICTURES = PROJECT / "node_modules/@iconify-json/noto/icons.json"


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def package_files(package, language, items, sources):
    """The package's file, and a part for each file of its source, which the game reads when it
    first builds one of the part's items.

    So a start reads no more than the screens that it shows, and a phone fetches a level's part and
    pictures only when the level is about to be played.
    """
    parts = {}
    for (owner, _), item in items.items():
        if owner == package:
            part = item.source.file.relative_to(sources / package).with_suffix("").as_posix()
            parts.setdefault(part, []).append(item)
    files, index = {}, []
    for part, part_items in sorted(parts.items()):
        path = f"packages/{language}/{package}/{part}.json"
        files[f"assets/{path}"] = compact({"name": package, "items": [item.data() for item in part_items]})
        index.append({"file": path, "items": [[item.source.name, item.source.url] for item in part_items]})
    files[f"assets/packages/{language}/{package}.json"] = compact({"name": package, "items": [], "parts": index})
    return files


def expand(assets):
    """The text of every file to write, by its path; and the pictures that nothing uses."""
    art = Art(assets / "art", STOCK_PICTURES)
    files, pictures = {}, set()
    for language in source.LANGUAGES:
        theme, sources = source.load(assets / "packages", language)
        expander = Expander(theme, sources, art.exists)
        pictures |= expander.pictures
        for package in theme.package_ids:
            files.update(package_files(package, language, expander.items, assets / "packages"))

    for path, text in classes.files(theme.package_ids, list(expander.items.values())).items():
        files[f"include/{path}"] = text
    for name in pictures:
        files[f"assets/art/{name.replace(':', '/')}.svg"] = art.svg(name)
    for path in [*assets.glob("tables/*.json"), *assets.glob("scene.json")]:
        source.read_json(path)
        files[f"assets/{path.relative_to(assets).as_posix()}"] = path.read_text("utf-8")
    return files, art.unused(pictures)


def write(files, folder):
    """Leaves unchanged files alone, so that only what changed is compiled again."""
    for stale in [*(folder / "assets/art").rglob("*.svg"), *(folder / "assets/packages").rglob("*.json")]:
        if stale.relative_to(folder).as_posix() not in files:
            stale.unlink()
    for name, text in files.items():
        path = folder / name
        if not path.is_file() or path.read_text("utf-8") != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, "utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, default=PROJECT / "assets", help="the source folder")
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--out", type=Path, help="where to write assets/ and include/")
    action.add_argument("--check", action="store_true", help="write nothing; refuse unused art too")
    args = parser.parse_args()
    try:
        files, unused = expand(args.assets)
    except source.PackageError as error:
        sys.exit(str(error))
    if args.out:
        write(files, args.out)
    elif unused:
        sys.exit(f"No package uses these pictures: {', '.join(unused)}")


if __name__ == "__main__":
    main()
