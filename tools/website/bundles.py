"""Groups the game's assets into the bundles that a phone fetches: one to start with in each language,
with what start-up and the splash need; one with the other texts of the screens around the levels,
and one with their pictures, which come after the program; and one for each ten levels, which comes
when one of them is first needed or in the background.
"""

import json
import re
from pathlib import Path

LANGUAGES = {"en": "En", "zh": ""}
PACKAGES = ["UIQuorvex", "Components", "Level10"]
LEVEL_ITEM = re.compile(r"Level\d+")
SPLASH = "UIQuorvex/shell/Splash.json"
# Start-up may show a notice while the splash is up.
NOTICE = "UIQuorvex/shell/noticepop.json"
# What the start page shows as it opens, whose pictures are decoded first.
START_LAYER = "UIQuorvex/shell/StartLayer.json"
# The game waits for this group before it builds the start page.
START_PAGE = "UIQuorvex/MainLayer"
# Few files for the background to fetch, since each costs the page's main thread a little, and a
# first level that comes soon after the start.
LEVELS_PER_BUNDLE = 10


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
        """What the screens around the levels need."""
        files = self.first()
        for path in [*self.packages, *(set(self.part_of_url.values()) - set(self.parts()))]:
            files |= self.needs(path)
        return files

    def first(self):
        """What start-up needs before the first picture: the settings, the tables, the packages'
        indexes, and the splash and the notice with all that they name."""
        tables = [f"tables/{name}{LANGUAGES[self.language]}.json" for name in ("TipsProperty", "EveryDayProperty", "TaskInfoProperty")]
        files = {"scene.json", "tables/LevelIndexProperty.json", *tables, *self.packages}
        for item in (SPLASH, NOTICE):
            files |= self.needs(f"packages/{self.language}/{item}")
        return files

    def parts(self):
        """The parts that hold levels."""
        return sorted(set(self.part_of_level.values()))


def write(asset_dir, folder, fonts):
    """Writes bundles/<language>/*.json with the texts, and bundles/art/*.json with the pictures that
    both languages share, and returns what the page needs to know of them: for each language, the
    files of the start (before the first picture) and of the start page, each level's files by the
    level's "Package/item", and all levels' files in order. `fonts` gives each language's fonts,
    which the start page needs and the splash does not.
    """
    languages = {language: Language(asset_dir, language) for language in LANGUAGES}
    needs = {}  # Bundle name, to the files that it needs, by language.
    bundle_of_part = {}
    for language, files in languages.items():
        needs.setdefault("start", {})[language] = files.start()
        for number, part in enumerate(files.parts()):
            name = bundle_of_part[part] = f"levels-{number // LEVELS_PER_BUNDLE + 1:02}"
            paths = needs.setdefault(name, {}).setdefault(language, set())
            paths |= files.needs(part)

    def pictures_of(item):
        return {language: art_of(files.needs(f"packages/{language}/{item}")) for language, files in languages.items()}

    start_art = set().union(*(art_of(paths) for paths in needs["start"].values()))
    # The splash's pictures are few and small, and come with the texts: the first picture then
    # waits for no other bundle.
    splash = pictures_of(SPLASH)
    opening = set().union(*pictures_of(START_LAYER).values())
    bundle_files = {}
    for name, by_language in needs.items():
        art = set().union(*(art_of(paths) for paths in by_language.values()))
        if name == "start":
            art -= set().union(*splash.values())
        else:
            art -= start_art
        bundle_files[name] = {"art": write_bundle(asset_dir, folder, f"bundles/art/{name}.json", art, opening)}
        for language, paths in by_language.items():
            texts = paths - art_of(paths)
            if name == "start":
                first = languages[language].first()
                shell = write_bundle(asset_dir, folder, f"bundles/{language}/shell.json", texts - first)
                bundle_files.setdefault("shell", {})[language] = shell
                texts = (texts & first) | splash[language]
            bundle_files[name][language] = write_bundle(asset_dir, folder, f"bundles/{language}/{name}.json", texts)

    index = {}
    for language, files in languages.items():
        of = lambda name: [bundle_files[name][language], bundle_files[name]["art"]]  # noqa: E731
        levels = sorted({bundle_of_part[part] for part in files.parts()})
        shell = bundle_files["shell"][language]
        start_page = [shell, bundle_files["start"]["art"], *fonts[language]]
        # A level's screen is built of the shell's items too.
        groups = {group: [shell, *of(bundle_of_part[part])] for group, part in files.part_of_level.items()}
        index[language] = {
            "start": [bundle_files["start"][language]],
            "startPage": start_page,
            "levels": [path for name in levels for path in of(name)],
            "groups": {START_PAGE: [bundle_files["start"][language], *start_page], **groups},
        }
    return index


def art_of(paths):
    return {path for path in paths if path.startswith("art/")}


def write_bundle(asset_dir, folder, name, paths, first=frozenset()):
    """The page decodes a bundle's pictures in its order, so those of `first` lead."""
    order = sorted(paths, key=lambda path: (path not in first, path))
    path = folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(compact({file: read(asset_dir, file) for file in order}), "utf-8")
    return name


def read(asset_dir, path):
    text = (asset_dir / path).read_text("utf-8")
    return compact(json.loads(text)) if path.endswith(".json") else text
