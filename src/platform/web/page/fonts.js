// The game's typeface: a Latin font, and a Chinese one for what that lacks.

// Text is set in bold. The Chinese font has no such weight, so the browser emboldens it.
const FONTS = {
  "latin.woff2": { family: "GameLatin", weight: "bold" },
  "chinese.woff2": { family: "GameChinese", weight: "normal" },
};

const families = (fonts) => [...fonts.map((font) => font.family), "sans-serif"].join(", ");

/** The player may type characters that the game's own fonts were not cut for. */
export const FONT_FAMILIES = families(Object.values(FONTS));
/** For the punctuation that Chinese text takes from the Chinese font. */
export const CHINESE_FIRST_FAMILIES = families(Object.values(FONTS).reverse());

/** `files` maps a font's file name to its bytes. */
export async function installFonts(files) {
  for (const [file, bytes] of Object.entries(files)) {
    const { family, weight } = FONTS[file];
    document.fonts.add(await new FontFace(family, bytes, { weight }).load());
  }
}
