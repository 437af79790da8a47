"""Finds the pictures that the packages name, and makes each a self-contained SVG."""

import json
import re
from functools import cached_property
from xml.etree import ElementTree

from .source import PackageError, inside

STOCK = "noto:"
STOCK_USE = re.compile(r'<use\b([^>]*?)\shref="noto:([^"]+)"([^>]*?)/>')
BOX = ("x", "y", "width", "height")


class Art:
    def __init__(self, folder, stock_file):
        self.folder = folder
        self.stock_file = stock_file

    @cached_property
    def _stock(self):
        return json.loads(self.stock_file.read_text("utf-8"))

    def exists(self, name):
        if name.startswith(STOCK):
            return name.removeprefix(STOCK) in self._stock["icons"]
        return (self.folder / f"{name}.svg").is_file()

    def svg(self, name):
        if name.startswith(STOCK):
            view_box, body = self._stock_picture(name.removeprefix(STOCK))
            return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}">{body}</svg>'

        path = self.folder / f"{name}.svg"
        with inside(file=path):
            text = path.read_text("utf-8")
            try:
                root = ElementTree.fromstring(text)
            except ElementTree.ParseError as error:
                raise PackageError(str(error)) from error
            if "viewBox" not in root.attrib or not root.tag.startswith("{"):
                raise PackageError("the <svg> needs an xmlns and a viewBox")
            if re.search(r"<(text|filter)\b", text):
                raise PackageError("<text> and <filter> do not look the same everywhere")
            return STOCK_USE.sub(self._inline, text)

    def unused(self, used):
        names = (path.relative_to(self.folder).with_suffix("") for path in self.folder.rglob("*.svg"))
        return sorted({name.as_posix() for name in names} - used)

    def _stock_picture(self, name):
        if name not in self._stock["icons"]:
            raise PackageError(f'there is no picture "{STOCK}{name}"')
        icon = {"left": 0, "top": 0, **self._stock, **self._stock["icons"][name]}
        return "{left} {top} {width} {height}".format_map(icon), icon["body"]

    def _inline(self, use):
        view_box, body = self._stock_picture(use[2])
        attributes = dict(re.findall(r'([\w-]+)="([^"]*)"', use[1] + use[3]))

        for swap in attributes.pop("data-swap", "").replace(",", " ").split():
            old, new = swap.split("=")
            body, count = re.subn(f'"{re.escape(old)}"', f'"{new}"', body, flags=re.IGNORECASE)
            if count == 0:
                raise PackageError(f"{STOCK}{use[2]} has no colour {old}")
        # Each copy gets ids of its own, or a recoloured one would borrow the first one's gradients.
        body = re.sub(r'(\bid="|url\(#|href="#)', rf"\1u{use.start()}", body)

        box = {"width": 128, "height": 128, **{key: attributes.pop(key) for key in BOX if key in attributes}}
        outer, inner = ("".join(f' {k}="{v}"' for k, v in a.items()) for a in (attributes, box))
        return f'<g{outer}><svg{inner} viewBox="{view_box}">{body}</svg></g>'
