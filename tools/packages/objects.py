"""Expands items and their objects: presets applied, names looked up, every place worked out."""

from dataclasses import dataclass, field

from . import steps
from .source import PackageError, Source, check_keys, choose, inside, item_url

COMPONENT_KINDS = ("component", "button", "progress")
KINDS = ("graph", "image", "text", "input", "group", "clip", "list", *COMPONENT_KINDS)

FLAGS = {"visible", "touchable", "gives", "staysOnTop", "ellipse", "numeric", "opaque", "clips",
         "scrolls", "solid"}
NUMBERS = {"rotation", "alpha", "strokeWidth", "radius", "lip", "fps", "maxLength", "columns",
           "padding", "value"}
PAIRS = {"pivot", "scale", "gap"}
COLORS = {"fill", "stroke", "color", "shadow"}

COMMON_KEYS = {"like", "kind", "at", "size", "box", "pivot", "scale", "rotation", "alpha", "visible",
               "touchable", "fill", "stroke", "strokeWidth", "radius", "lip", "ellipse", "points",
               "with", "gives", "staysOnTop", "pages", "byPage", "follow"}
TEXT_KEYS = {"text", "font", "color", "shadow", "align", "valign"}
COMPONENT_KEYS = {"item", "opaque", "clips", "scrolls", "view", "solid", "value", "page", "set"}
KEYS_BY_KIND = {
    "image": {"picture"},
    "text": TEXT_KEYS,
    "input": TEXT_KEYS | {"prompt", "maxLength", "numeric"},
    "clip": {"frames", "fps"},
    "list": {"cell", "columns", "gap", "padding", "cells", "opaque"},
    **dict.fromkeys(COMPONENT_KINDS, COMPONENT_KEYS),
}
# What belongs to an item itself, and not to each use of it.
# What an object keeps when its parent is resized, by the word that names it.
FOLLOWS = {"left": ("followX", "start"), "right": ("followX", "end"), "centre": ("followX", "middle"),
           "width": ("followX", "stretch"), "top": ("followY", "start"),
           "bottom": ("followY", "end"), "middle": ("followY", "middle"),
           "height": ("followY", "stretch")}
CONTENT_KEYS = {"children", "controllers", "transitions", "picture", "as", *TEXT_KEYS}
CLASS_KEYS = {"plain", "code", "base", "id"}


@dataclass
class Node:
    """An expanded object."""

    data: dict
    preset: str = None
    item: "Item" = None
    decorations: dict = field(default_factory=dict)

    def find(self, path):
        name, _, rest = path.partition(".")
        parts = {**self.decorations, **(self.item.children if self.item else {})}
        found = choose(name, parts, "object")
        return found.find(rest) if rest else found


@dataclass
class Item:
    source: Source
    node: Node = None
    children: dict = field(default_factory=dict)
    controllers: dict = field(default_factory=dict)
    transitions: dict = field(default_factory=dict)

    def data(self):
        return {
            **self.node.data,
            "controllers": [{"name": name, "pages": n} for name, n in self.controllers.items()],
            "children": [child.data for child in self.children.values()],
            "transitions": list(self.transitions.values()),
        }


def pair(value):
    x, y = value if isinstance(value, list) else (value, value)
    return [x + 0, y + 0]


def kind_of(value):
    if "kind" in value:
        return choose(value["kind"], KINDS, "kind")
    hints = {"item": "component", "children": "component", "picture": "image", "text": "text",
             "frames": "clip", "cell": "list", "cells": "list"}
    return next((kind for key, kind in hints.items() if key in value), "graph")


def place(value, parent_size):
    pivot = pair(value.get("pivot", 0.5))
    if "box" in value and not ("at" in value and "size" in value):
        x, y, *size = value["box"]
        size = pair(value.get("size", size))
        return {"at": value.get("at", [x + size[0] * pivot[0], y + size[1] * pivot[1]]), "size": size}
    size = pair(value.get("size", parent_size))
    centred = [(parent_size[i] - size[i]) / 2 + size[i] * pivot[i] for i in (0, 1)]
    placed = {"at": pair(value.get("at", centred)), "size": size}
    if "at" in value:
        return placed
    # What has no place of its own covers its parent if it is as large, and stays centred if not.
    if size == pair(parent_size):
        return {**placed, "fills": True}
    return {**placed, "followX": "middle", "followY": "middle"}


def laid_over(defaults, value):
    """`value` over `defaults`, where a box and a place replace each other whole."""
    if "box" in value:
        defaults = {key: given for key, given in defaults.items() if key not in ("at", "size")}
    merged = {**defaults, **value}
    if "with" in defaults and "with" in value:
        merged["with"] = {**defaults["with"], **value["with"]}
    return merged


class Expander:
    def __init__(self, theme, sources, has_picture):
        self.theme = theme
        self.has_picture = has_picture
        self.sources = dict(sources)
        self.items = {}
        self.pictures = set()
        self._under_way = set()
        for key in sources:
            self.item(*key)

    def item(self, package, name):
        if "/" in name:
            package, name = name.split("/")
        key = (package, name)
        if key not in self.sources:
            raise PackageError(f'there is no item "{name}" in {package}')
        if key not in self.items:
            if key in self._under_way:
                raise PackageError(f'"{name}" contains itself')
            self._under_way.add(key)
            with inside(name, self.sources[key].file):
                self.items[key] = self._expand_item(self.sources[key])
        return self.items[key]

    def picture(self, name):
        if not self.has_picture(name):
            raise PackageError(f'there is no picture "{name}"')
        self.pictures.add(name)
        return name.replace(":", "/")

    def look(self, value):
        check_keys(value or {}, steps.LOOK_KEYS)
        convert = {"text": str, "picture": self.picture}
        return {key: convert.get(key, self.theme.color)(v) for key, v in (value or {}).items()}

    def _expand_item(self, source):
        value = source.value
        if "size" not in value:
            raise PackageError("an item needs a size")
        item = Item(source)
        own_kind = choose(value.get("kind", "component"), COMPONENT_KINDS, "kind of item")
        item.controllers = {"button": 2} if own_kind == "button" else {}
        item.controllers.update(value.get("controllers", {}))

        size = pair(value["size"])
        children = value.get("children", {})
        if single := {key: value[key] for key in ("picture", *TEXT_KEYS) if key in value}:
            children = {value.get("as", "n0"): single, **children}
        for name, child in children.items():
            item.children[name] = self._object(name, child, size, source)
        item.node = self._use(source.name, {}, size, source, item, alone=True)

        for name, transition in value.get("transitions", {}).items():
            with inside(name):
                item.transitions[name] = steps.expand(name, transition, item, self)
        for name, transition in item.transitions.items():
            with inside(name):
                steps.check_cues(transition, item)
        return item

    def _object(self, name, value, parent_size, owner):
        with inside(name):
            given = {"like": value} if isinstance(value, str) else value
            preset = self.theme.with_preset(given["like"]) if "like" in given else {}
            value = laid_over(preset, given)
            if "item" in value:
                item = self.item(owner.package, value["item"])
                node = self._use(name, value, parent_size, owner, item)
            elif kind_of(value) in COMPONENT_KINDS:
                node = self._item_in_place(name, value, parent_size, owner)
            else:
                node = self._node(name, value, parent_size, owner)
            node.preset = given.get("like")
            return node

    def _item_in_place(self, name, value, parent_size, owner):
        content = {key: value[key] for key in (*CONTENT_KEYS, "kind", "with") if key in value}
        content.update(size=place(value, parent_size)["size"], plain=True)
        item_name = f"{owner.name}.{name}"
        while (owner.package, item_name) in self.sources:
            item_name += "'"
        url = item_url(self.theme, owner.package, item_name)
        self.sources[owner.package, item_name] = Source(owner.package, item_name, url, owner.file, content)

        use = {key: given for key, given in value.items() if key not in content or key == "size"}
        node = self._use(name, use, parent_size, owner, self.item(owner.package, item_name))
        node.data.update(place(value, parent_size))
        return node

    def _use(self, name, value, parent_size, owner, item, alone=False):
        """`alone`: the item as an object of its own, with no parent to cover or to stay centred in."""
        defaults = {key: given for key, given in item.source.value.items()
                    if key not in CONTENT_KEYS | CLASS_KEYS}
        kind = defaults.get("kind", "component")
        merged = {"gives": kind == "button", **laid_over(defaults, value), "kind": kind}
        # The item's own decorations name items of its own package.
        node = self._node(name, merged, parent_size, owner if "with" in value else item.source, alone)
        node.item = item
        node.data["url"] = item.source.url
        for controller in node.data.get("page", {}):
            choose(controller, item.controllers, "controller")
        for path in node.data.get("set", {}):
            node.find(path)
        return node

    def _node(self, name, value, parent_size, owner, alone=False):
        kind = kind_of(value)
        check_keys(value, COMMON_KEYS | KEYS_BY_KIND.get(kind, set()))
        placed = place(value, parent_size)
        data = {"name": name, "kind": kind, **({key: placed[key] for key in ("at", "size")} if alone else placed)}
        if "stroke" in value:
            data["strokeWidth"] = 3
        if kind in ("text", "input"):
            data.update(self._text_style(value))
        for key, given in value.items():
            with inside(key):
                data.update(self._value(key, given, owner))

        node = Node(data)
        for part_name, part in value.get("with", {}).items():
            node.decorations[part_name] = self._object(part_name, part, data["size"], owner)
        if node.decorations:
            data["with"] = [part.data for part in node.decorations.values()]
        if kind == "list":
            cells = enumerate(value.get("cells", []))
            data["cells"] = [self._object(str(i), cell, data["size"], owner).data for i, cell in cells]
            data["scrolls"] = True
        return node

    def _text_style(self, value):
        across = choose(value.get("align", "center"), {"left": 0, "center": 0.5, "right": 1}, "align")
        down = choose(value.get("valign", "middle"), {"top": 0, "middle": 0.5, "bottom": 1}, "valign")
        return {"font": self.theme.font(value.get("font", "body")), "color": self.theme.color("ink"),
                "alignment": [across, down]}

    def _value(self, key, given, owner):
        """What one key of an object adds to its expanded form."""
        if key in FLAGS:
            return {key: choose(given, (True, False), "switch")}
        if key in NUMBERS:
            return {key: given + 0}
        if key in PAIRS:
            return {key: pair(given)}
        if key in COLORS:
            return {key: self.theme.color(given)}
        match key:
            case "text" | "prompt":
                return {key: given + ""}
            case "page":
                return {key: given}
            case "points":
                return {key: [pair(point) for point in given]}
            case "picture":
                return {"pictures": [self.picture(given)]}
            case "frames":
                return {"pictures": [self.picture(frame) for frame in given]}
            case "pages":
                return {key: {name: p if isinstance(p, list) else [p] for name, p in given.items()}}
            case "byPage":
                return {key: {name: list(map(self.look, looks)) for name, looks in given.items()}}
            case "set":
                return {key: {path: self.look(look) for path, look in given.items()}}
            case "view":
                if not (isinstance(given, list) and len(given) == 4):
                    raise PackageError("a view is [x, y, width, height]")
                return {key: [number + 0 for number in given]}
            case "cell":
                return {key: self.item(owner.package, given).source.url}
            case "follow":
                ways = [choose(word, FOLLOWS, "way to follow")
                        for word in (given if isinstance(given, list) else [given])]
                follows = dict(ways)
                if len(follows) < len(ways):
                    raise PackageError("it follows two ways along one axis")
                return follows
        return {}
