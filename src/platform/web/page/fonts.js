// The game's typeface: a Latin font, and a Chinese one for what that lacks.

// Text is set in bold. The Chinese font has no such weight, so the browser emboldens it.
const FONTS = [
  { family: "GameLatin", file: "latin.woff2", weight: "bold" },
  { family: "GameChinese", file: "chinese.woff2", weight: "normal" },
];

/** The player may type characters that the game's own fonts were not cut for. */
export const FONT_FAMILIES = [...FONTS.map((font) => font.family), "sans-serif"].join(", ");

export async function installFonts(files) {
  for (const { family, file, weight } of FONTS) {
    document.fonts.add(await new FontFace(family, files[file], { weight }).load());
  }
}
