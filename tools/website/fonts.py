"""Cuts the two fonts down to the characters that the game can show."""

import logging

from fontTools import subset

FONTS = {"latin.woff2": "Quicksand-Bold.ttf", "chinese.woff2": "wqy-microhei.ttc"}
PRINTABLE_ASCII = set(range(0x20, 0x7F))
# Chinese text takes its quotation marks, dashes and ellipses from the Chinese font, where they are
# as wide as a character.
GENERAL_PUNCTUATION = set(range(0x2000, 0x2070))
# A Latin ? ! , : or ; after a Chinese character is drawn in its Chinese form.
CHINESE_FORMS = {ord(character) for character in "？！，：；"}


def of_language(language):
    """The files that a language's texts need. The Latin font has the digits and the punctuation."""
    return list(FONTS) if language == "zh" else ["latin.woff2"]


def write_subsets(font_dir, texts, out_dir):
    """Returns the names of the files. Each font takes what those before it lack, and the Chinese
    one the general punctuation too."""
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # It warns of each table that it drops.
    wanted = PRINTABLE_ASCII | CHINESE_FORMS | {ord(character) for text in texts for character in set(text)}
    punctuation = wanted & GENERAL_PUNCTUATION
    options = subset.Options(flavor="woff2", font_number=0, hinting=False, name_IDs=["*"])
    for name, source in FONTS.items():
        font = subset.load_font(font_dir / source, options)
        present = wanted & font.getBestCmap().keys()
        if name == "chinese.woff2":
            present |= punctuation & font.getBestCmap().keys()
        wanted -= present
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=present)
        subsetter.subset(font)
        subset.save_font(font, out_dir / name, options)
    return list(FONTS)
