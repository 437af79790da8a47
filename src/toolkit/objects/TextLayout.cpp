#include "toolkit/objects/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Utf8.h"
#include "toolkit/Stage.h"

namespace toolkit {
namespace {

// In ems.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.86f;

constexpr float kSmallestShare = 0.55f;
constexpr float kSmallestShareForPhrases = 0.85f;
constexpr float kShrinkStep = 0.94f;

bool isWide(char32_t character) {
  return character >= 0x2E80;
}

bool isChinese(const std::u32string& text) {
  return std::any_of(text.begin(), text.end(), isWide);
}

/// The Latin font has these too, but narrow, so that in Chinese they crowd the characters beside
/// them; the Chinese font's are as wide as a character.
bool comesFromChineseFont(char32_t character) {
  return std::u32string_view(U"‘’“”…—").find(character) != std::u32string_view::npos;
}

/// A stretch of text drawn in one of the typeface's two fonts.
struct Run {
  std::string text;
  bool chineseFirst = false;
};

/// A Latin mark after a Chinese character is drawn in its Chinese form, as wide as a character:
/// the narrow one crowds the character before it.
char32_t asDrawnAfter(char32_t before, char32_t character) {
  constexpr std::u32string_view kLatin = U"?!,:;";
  constexpr std::u32string_view kChinese = U"？！，：；";
  const std::size_t at = kLatin.find(character);
  return at != kLatin.npos && isWide(before) ? kChinese[at] : character;
}

std::vector<Run> runsOf(const std::string& text, bool chinese) {
  if (!chinese) return {{text}};
  std::vector<Run> runs;
  std::u32string run;
  bool chineseFirst = false;
  char32_t before = 0;
  for (char32_t character : engine::decodeUtf8(text)) {
    character = asDrawnAfter(std::exchange(before, character), character);
    if (!run.empty() && comesFromChineseFont(character) != chineseFirst) {
      runs.push_back({engine::encodeUtf8(run), chineseFirst});
      run.clear();
    }
    chineseFirst = comesFromChineseFont(character);
    run += character;
  }
  if (!run.empty()) runs.push_back({engine::encodeUtf8(run), chineseFirst});
  return runs;
}

engine::Font withFace(engine::Font font, bool chineseFirst) {
  font.chineseFirst = chineseFirst;
  return font;
}

float widthOf(Canvas& canvas, const std::string& text, const engine::Font& font, bool chinese) {
  float width = 0;
  for (const Run& run : runsOf(text, chinese)) {
    width += canvas.textWidth(run.text, withFace(font, run.chineseFirst));
  }
  return width;
}

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ，。、！？：；）》」”’…,.!?:;)";
  constexpr std::u32string_view kNeverLast = U"（《「“‘(";
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U' ' || isWide(before) || isWide(after);
}

/// Chinese has no spaces, so only its punctuation shows for sure where no word is cut in two. A
/// closing quotation mark ends a word too, but the character before an opening one often belongs
/// with what is quoted.
bool endsPhrase(char32_t before, char32_t after) {
  constexpr std::u32string_view kPauses = U" ，。、！？：；”’";
  return kPauses.find(before) != kPauses.npos && mayBreakBetween(before, after);
}

/// A run of characters that stays on one line, measured at the text's full size.
struct Word {
  std::string text;
  float width = 0;
  float spaceWidth = 0;  ///< The trailing spaces' share, which the end of a line drops.
  bool endsParagraph = false;
};

std::vector<Word> splitIntoWords(Canvas& canvas, const std::u32string& text,
                                 const engine::Font& font, bool chinese,
                                 bool (*breaksBetween)(char32_t, char32_t)) {
  std::vector<Word> words;
  std::u32string run;
  const auto finishWord = [&](bool endsParagraph) {
    Word word{.text = engine::encodeUtf8(run), .endsParagraph = endsParagraph};
    if (!run.empty()) word.width = widthOf(canvas, word.text, font, chinese);
    const std::size_t spaces = run.size() - (run.find_last_not_of(U' ') + 1);
    if (spaces > 0) word.spaceWidth = spaces * canvas.textWidth(" ", font);
    words.push_back(std::move(word));
    run.clear();
  };
  for (const char32_t character : text) {
    if (character == U'\n') {
      finishWord(true);
      continue;
    }
    if (!run.empty() && breaksBetween(run.back(), character)) finishWord(false);
    run += character;
  }
  finishWord(true);
  return words;
}

bool isLoneLetter(const Word& word) {
  const std::string letter = word.text.substr(0, word.text.find_last_not_of(' ') + 1);
  return letter.size() == 1 && std::isalpha(static_cast<unsigned char>(letter[0]));
}

/// In English, a line does not end on "a" or "I" when the next line has room for it.
std::vector<TextLayout::Line> wrap(const std::vector<Word>& words, float maxWidth,
                                   bool keepsLoneLetters) {
  std::vector<std::size_t> lineStarts;
  bool lineIsOpen = false;
  float used = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Word& word = words[i];
    if (!lineIsOpen || used + word.width - word.spaceWidth > maxWidth) {
      const bool bringsLetterDown = lineIsOpen && !keepsLoneLetters && i - 1 > lineStarts.back() &&
                                    isLoneLetter(words[i - 1]) &&
                                    words[i - 1].width + word.width - word.spaceWidth <= maxWidth;
      lineStarts.push_back(bringsLetterDown ? i - 1 : i);
      used = bringsLetterDown ? words[i - 1].width : 0;
    }
    used += word.width;
    lineIsOpen = !word.endsParagraph;
  }

  std::vector<TextLayout::Line> lines(lineStarts.size());
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::size_t end = line + 1 < lineStarts.size() ? lineStarts[line + 1] : words.size();
    float width = 0;
    for (std::size_t i = lineStarts[line]; i < end; ++i) {
      lines[line].text += words[i].text;
      width += words[i].width;
    }
    lines[line].width = width - words[end - 1].spaceWidth;
  }
  return lines;
}

/// The same number of lines, as even as they can be, so that no word is left alone on the last.
std::vector<TextLayout::Line> wrapEvenly(const std::vector<Word>& words, float maxWidth,
                                         std::size_t lineCount, bool keepsLoneLetters) {
  float tooNarrow = 0;
  while (maxWidth - tooNarrow > 4) {
    const float width = (tooNarrow + maxWidth) / 2;
    (wrap(words, width, keepsLoneLetters).size() > lineCount ? tooNarrow : maxWidth) = width;
  }
  return wrap(words, maxWidth, keepsLoneLetters);
}

float heightInEms(std::size_t lineCount) {
  return 1 + (lineCount - 1) * kLineHeight;
}

}  // namespace

TextLayout::TextLayout(Canvas& canvas, const std::string& text, const TextStyle& style, Vec2 box)
    : font{stage().defaultFont, style.size} {
  const std::u32string characters = engine::decodeUtf8(text);
  chinese = isChinese(characters);
  std::vector<Word> words;
  float share = 1;
  const auto fit = [&](bool (*breaksBetween)(char32_t, char32_t), float smallestShare) {
    words = splitIntoWords(canvas, characters, font, chinese, breaksBetween);
    for (share = 1;; share *= kShrinkStep) {
      const float maxWidth = box.x / share;
      lines = wrap(words, maxWidth, chinese);
      const bool inside = heightInEms(lines.size()) * style.size * share <= box.y &&
                          std::all_of(lines.begin(), lines.end(), [maxWidth](const Line& line) {
                            return line.width <= maxWidth;
                          });
      if (inside || share * kShrinkStep < smallestShare) return inside;
    }
  };
  fits = fit(endsPhrase, kSmallestShareForPhrases) || fit(mayBreakBetween, kSmallestShare);

  const bool centred = style.alignment.x == 0.5f;
  if (centred && lines.size() > 1) lines = wrapEvenly(words, box.x / share, lines.size(), chinese);

  font.size *= share;
  const float top = (box.y - heightInEms(lines.size()) * font.size) * style.alignment.y;
  float baseline = top + kBaseline * font.size;
  for (Line& line : lines) {
    line.width *= share;
    line.baseline = {(box.x - line.width) * style.alignment.x, baseline};
    baseline += kLineHeight * font.size;
  }
}

void TextLayout::draw(Canvas& canvas, Color color, Vec2 shift) const {
  for (const Line& line : lines) {
    Vec2 start = line.baseline + shift;
    for (const Run& run : runsOf(line.text, chinese)) {
      if (run.text.empty()) continue;
      const engine::Font face = withFace(font, run.chineseFirst);
      canvas.drawText(run.text, start, face, color);
      start.x += canvas.textWidth(run.text, face);
    }
  }
}

}  // namespace toolkit
