"""The notices that have to travel with the art, the fonts and the compiled-in libraries."""

from pathlib import Path

STOCK_PICTURES = """Some pictures are from Noto Emoji, copyright Google Inc., and are used under the
Apache License, Version 2.0, which is given at the end of this file.
"""

RUNTIME = """The program includes the Emscripten runtime, copyright the Emscripten authors, under the
MIT (Expat) licence, whose terms follow.
"""

# What each Debian package supplied.
PACKAGES = {
    "fonts-quicksand": "The Latin font (a subset of Quicksand Bold)",
    "fonts-wqy-microhei": "The Chinese font (a subset of WenQuanYi Micro Hei)",
}


def expat_terms():
    """The MIT (Expat) terms, as the runtime's package states them, one line for each paragraph."""
    text = Path("/usr/share/doc/emscripten/copyright").read_text("utf-8")
    stanza = next(part for part in text.split("\n\n") if part.startswith("License: Expat\n"))
    paragraphs = " ".join(line.strip() for line in stanza.splitlines()[1:]).split(" . ")
    return "\n\n".join(paragraphs) + "\n"


def notices():
    sections = {"Stock pictures": STOCK_PICTURES}
    for package, title in PACKAGES.items():
        sections[title] = Path(f"/usr/share/doc/{package}/copyright").read_text("utf-8")
    sections["The runtime"] = RUNTIME + "\n" + expat_terms()
    sections["Apache License"] = Path("/usr/share/common-licenses/Apache-2.0").read_text("utf-8")
    return "\n\n".join(f"{title}\n{'=' * len(title)}\n\n{text}" for title, text in sections.items())
