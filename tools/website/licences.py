"""The notices that have to travel with the art, the fonts and the compiled-in libraries."""

from pathlib import Path

STOCK_PICTURES = """Some pictures are from Noto Emoji, copyright Google Inc., and are used under the
Apache License, Version 2.0, which is given at the end of this file.
"""

RUNTIME = """The program includes the Emscripten runtime, copyright the Emscripten authors, under the
MIT (Expat) licence, whose terms are given above.
"""

# What each Debian package supplied.
PACKAGES = {
    "fonts-quicksand": "The Latin font (a subset of Quicksand Bold)",
    "fonts-wqy-microhei": "The Chinese font (a subset of WenQuanYi Micro Hei)",
    "nlohmann-json3-dev": "The JSON library",
}


def notices():
    sections = {"Stock pictures": STOCK_PICTURES}
    for package, title in PACKAGES.items():
        sections[title] = Path(f"/usr/share/doc/{package}/copyright").read_text("utf-8")
    sections["The runtime"] = RUNTIME
    sections["Apache License"] = Path("/usr/share/common-licenses/Apache-2.0").read_text("utf-8")
    return "\n\n".join(f"{title}\n{'=' * len(title)}\n\n{text}" for title, text in sections.items())
