"""Groups the game's assets into the bundles that a phone fetches: one to start with in each language,
and one for each level, which comes when the level is first needed or in the background.
"""

import json
import re
from pathlib import Path

LANGUAGES = {"en": "En", "zh": ""}
PACKAGES = ["UIQuorvex", "Components", "Level10"]
LEVEL_ITEM = re.compile(r"Level\d+")


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for inner in value.values():
            yield from strings(inner)
    elif isinstance(value, list):
        for inner in value:
            yield from strings(inner)


class Language:
    """The files of one language, and what each of them leads to."""

    def __init__(self, asset_dir, language):
        self.asset_dir = asset_dir
        self.language = language
        self.part_of_url = {}  # An item's URL, to the file of the part that holds it.
        self.part_of_level = {}  # A level's "Package/item", to the same.
        self.packages = [f"packages/{language}/{name}.json" for name in PACKAGES]
        for path in self.packages:
            package = json.loads(self.text(path))
            for part in package.get("parts", []):
                for name, url in part["items"]:
                    self.part_of_url[url] = part["file"]
                    if LEVEL_ITEM.fullmatch(name):
                        self.part_of_level[f"{package['name']}/{name}"] = part["file"]

    def text(self, path):
        return (self.asset_dir / path).read_text("utf-8")

    def needs(self, path):
        """The file, and every part and picture that it names, and theirs in turn."""
        found, waiting = set(), [path]
        while waiting:
            path = waiting.pop()
            if path in found:
                continue
            found.add(path)
            for text in strings(json.loads(self.text(path))["items"]):
                if text in self.part_of_url:
                    waiting.append(self.part_of_url[text])
                elif (self.asset_dir / f"art/{text}.svg").is_file():
                    found.add(f"art/{text}.svg")
        return found

    def start(self):
        tables = [f"tables/{name}{LANGUAGES[self.language]}.json" for name in ("TipsProperty", "EveryDayProperty", "TaskInfoProperty")]
        files = {"scene.json", "tables/LevelIndexProperty.json", *tables}
        for path in self.packages:
            files |= self.needs(path)
        return files

    def parts(self):
        return sorted(set(self.part_of_level.values()))


def write(asset_dir, folder):
    """Writes bundles/<language>/*.json, and returns what the page needs to know of them."""
    index = {}
    for language in LANGUAGES:
        files = Language(asset_dir, language)
        out = folder / "bundles" / language
        out.mkdir(parents=True)
        bundles = {"start": files.start()}
        for part in files.parts():
            bundles[Path(part).stem] = files.needs(part) - bundles["start"]
        for name, paths in bundles.items():
            contents = {path: read(asset_dir, path) for path in sorted(paths)}
            (out / f"{name}.json").write_text(compact(contents), "utf-8")
        index[language] = {
            "start": f"bundles/{language}/start.json",
            "levels": [f"bundles/{language}/{Path(part).stem}.json" for part in files.parts()],
            "groups": {group: f"bundles/{language}/{Path(part).stem}.json" for group, part in files.part_of_level.items()},
        }
    return index


def read(asset_dir, path):
    text = (asset_dir / path).read_text("utf-8")
    return compact(json.loads(text)) if path.endswith(".json") else text
