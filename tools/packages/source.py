"""The package files as written, and the theme that they draw their names from."""

import hashlib
import json
import re
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

LANGUAGES = ("en", "zh")


class PackageError(Exception):
    """A fault in a package or picture. It gathers its place on the way out."""

    def __init__(self, problem):
        super().__init__(problem)
        self.problem = problem
        self.file = None
        self.steps = []

    def __str__(self):
        return ": ".join(filter(None, [self.file, "/".join(self.steps), self.problem]))


@contextmanager
def inside(step=None, file=None):
    try:
        try:
            yield
        except (TypeError, ValueError, AttributeError, KeyError, IndexError) as error:
            raise PackageError(f"a value has the wrong form ({error})") from error
    except PackageError as error:
        if error.file is None:
            if step is not None:
                error.steps.insert(0, str(step))
            error.file = file and str(file)
        raise


def check_keys(value, allowed):
    for key in value:
        if key not in allowed:
            raise PackageError(f'"{key}" has no meaning here')


def choose(value, choices, what):
    if value not in choices:
        raise PackageError(f'there is no {what} "{value}"')
    return choices[value] if isinstance(choices, dict) else value


def in_language(value, language):
    if isinstance(value, list):
        return [in_language(element, language) for element in value]
    if not isinstance(value, dict):
        return value
    if value.keys() == set(LANGUAGES):
        return in_language(value[language], language)
    return {key: in_language(member, language) for key, member in value.items()}


def read_json(path):
    def without_repeats(pairs):
        members = {}
        for key, value in pairs:
            if key in members:
                raise PackageError(f'"{key}" is given twice')
            members[key] = value
        return members

    with inside(file=path):
        try:
            return json.loads(path.read_text("utf-8"), object_pairs_hook=without_repeats)
        except (OSError, ValueError) as error:
            raise PackageError(str(error)) from error


class Theme:
    def __init__(self, values):
        self.package_ids = values["packages"]
        self.colors = values["colors"]
        self.fonts = values["fonts"]
        self.presets = values["presets"]
        self.motions = values["motions"]

    def color(self, text):
        name, _, percent = text.partition("/")
        value = self.colors.get(name, name)
        if not re.fullmatch("#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?", value):
            raise PackageError(f'there is no colour "{text}"')
        alpha = int(value[7:] or "FF", 16) * float(percent or 100) / 100
        return f"{value[:7]}{round(alpha):02X}"

    def font(self, size):
        return choose(size, self.fonts, "text size") if isinstance(size, str) else size

    def with_preset(self, value):
        """`value` laid over the preset that it is like."""
        if isinstance(value, str):
            value = {"like": value}
        if "like" not in value:
            return value
        return {**self.with_preset(choose(value["like"], self.presets, "preset")), **value}


@dataclass
class Source:
    """One item, as written."""

    package: str
    name: str
    url: str
    file: Path
    value: dict


def item_url(theme, package, name, given_id=None):
    return f"ui://{theme.package_ids[package]}{given_id or hashlib.sha1(name.encode()).hexdigest()[:8]}"


def load(folder, language):
    """The theme, and every item by its package and name."""
    with inside(file=folder / "theme.json"):
        theme = Theme(in_language(read_json(folder / "theme.json"), language))
    sources = {}
    for package in theme.package_ids:
        for path in sorted((folder / package).rglob("*.json")):
            with inside(file=path):
                items = in_language(read_json(path), language).items()
            for name, value in items:
                with inside(name, path):
                    if (package, name) in sources:
                        raise PackageError(f"it is also in {sources[package, name].file}")
                    value = theme.with_preset(value)
                    url = item_url(theme, package, name, value.get("id"))
                    sources[package, name] = Source(package, name, url, path, value)
    return theme, sources
