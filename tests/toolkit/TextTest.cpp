/*
 * Lays out text on a canvas with known character widths and checks line breaks, the font chosen
 * for each run, shrinking, and typing into an input. Layouts measure at size 10, so a full
 * character is 10 wide and a 50-wide box takes five. Drawing a layout appends runs to the same
 * canvas, so a test that draws twice must clear them in between.
 */
#include "engine/Utf8.h"
#include "tests/toolkit/Bench.h"

namespace toolkit {
namespace {

/// Every character is one em wide, but for the Latin font's narrow quotation marks.
struct RulerCanvas : Canvas {
  float textWidth(const std::string& text, const engine::Font& font) override {
    float ems = 0;
    for (const char32_t character : engine::decodeUtf8(text)) {
      // At size 10 a curly quotation mark is 5 wide in the Latin font and 10 in the Chinese one,
      // so a width tells which font measured it.
      ems += !font.chineseFirst &&
                     std::u32string_view(U"“”").find(character) != std::u32string_view::npos
                 ? 0.5f
                 : 1;
    }
    return ems * font.size;
  }

  void save() override {}
  void restore() override {}
  void transform(const Matrix&) override {}
  void clip(const Rect&) override {}
  void multiplyAlpha(float) override {}
  void drawRect(const Rect&, float, const engine::Paint&) override {}
  void drawEllipse(const Rect&, const engine::Paint&) override {}
  void drawPolygon(std::span<const Vec2>, const engine::Paint&) override {}
  void drawPicture(const std::string&, const Rect&) override {}
  void drawText(const std::string& text, Vec2 baseline, const engine::Font& font, Color) override {
    drawn.push_back({text, baseline.x, font.chineseFirst});
  }

  struct Run {
    std::string text;
    float x;
    bool chineseFirst;
    friend bool operator==(const Run&, const Run&) = default;
  };
  std::vector<Run> drawn;
};

struct TextTest : OnBench {
  TextLayout layOut(const std::string& text, Vec2 box) { return {canvas, text, {.size = 10}, box}; }

  RulerCanvas canvas;
};

TEST_F(TextTest, LinesBreakAtSpacesAndBetweenChineseButNotBeforePunctuation) {
  // The space after "ab cd" hangs past the 50-wide box but stays in the line's text. Breaking
  // after the comma is preferred though 三四 would still fit, and 五 moves down so that 。 does not
  // start a line.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"ab cd efg", {"ab cd ", "efg"}},       {"a\n\nb", {"a", "", "b"}},
      {"一二三四五六", {"一二三四五", "六"}}, {"一二，三四五六", {"一二，", "三四五六"}},
      {"一二三四五。", {"一二三四", "五。"}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> lines;
    for (const auto& line : layOut(text, {50, 100}).lines) lines.push_back(line.text);
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(TextTest, AnEnglishLineDoesNotEndOnALoneLetterThatTheNextLineCanTake) {
  // "abc a" fills 50 exactly, and so does "a bcd" once the letter moves down; "a bcde" would need
  // 60.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"abc a bcd", {"abc ", "a bcd"}},
      {"abc I bcd", {"abc ", "I bcd"}},
      {"abc a bcde", {"abc a ", "bcde"}},            // No room for it below.
      {"a bcdef", {"a ", "bcdef"}},                  // Nothing else to leave on the line.
      {"一二三 A 四五六", {"一二三 A ", "四五六"}},  // Chinese keeps its breaks.
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> lines;
    for (const auto& line : layOut(text, {50, 100}).lines) lines.push_back(line.text);
    EXPECT_EQ(lines, expected) << text;
  }
}

TEST_F(TextTest, ChineseBreaksAfterAQuotationRatherThanInsideAWord) {
  std::vector<std::string> lines;
  // 五 would still fit, making 70, but the line ends at 60, after the closing mark.
  for (const auto& line : layOut("一二“三四”五六七", {70, 100}).lines) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"一二“三四”", "五六七"}));
}

TEST_F(TextTest, ChineseTextTakesItsQuotationMarksFromTheChineseFont) {
  const TextLayout chinese = layOut("点“重来”", {100, 100});
  // Five characters at 10 each; marks from the Latin font would give 40.
  EXPECT_EQ(chinese.lines[0].width, 50);
  chinese.draw(canvas, {});
  EXPECT_EQ(canvas.drawn,
            (std::vector<RulerCanvas::Run>{
                {"点", 0, false}, {"“", 10, true}, {"重来", 20, false}, {"”", 40, true}}));

  canvas.drawn.clear();
  const TextLayout english = layOut("“Mia”", {100, 100});
  EXPECT_EQ(english.lines[0].width, 40);
  english.draw(canvas, {});
  EXPECT_EQ(canvas.drawn, (std::vector<RulerCanvas::Run>{{"“Mia”", 0, false}}));
}

TEST_F(TextTest, ALatinMarkAfterAChineseCharacterIsDrawnInItsChineseForm) {
  const TextLayout question = layOut("是否跳过?", {100, 100});
  EXPECT_EQ(question.lines[0].text, "是否跳过?");
  question.draw(canvas, {});
  EXPECT_EQ(canvas.drawn, (std::vector<RulerCanvas::Run>{{"是否跳过？", 0, false}}));

  canvas.drawn.clear();
  // Here the mark follows a Latin letter, so it stays as typed despite the Chinese character
  // earlier.
  layOut("点 Mia?", {100, 100}).draw(canvas, {});
  EXPECT_EQ(canvas.drawn, (std::vector<RulerCanvas::Run>{{"点 Mia?", 0, false}}));
}

TEST_F(TextTest, TextShrinksToFitButOnlySoFar) {
  // Seven characters need size 50 / 7, about 7.1, to fit on one line; twelve would need about 4.2,
  // which the layout refuses.
  const TextLayout shrunk = layOut("abcdefg", {50, 10});
  EXPECT_TRUE(shrunk.fits);
  EXPECT_LE(shrunk.lines[0].width, 50);
  EXPECT_FALSE(layOut("abcdefghijkl", {50, 10}).fits);
}

TEST_F(TextTest, TypingGoesToTheTouchedInputInWholeCharacters) {
  stage.keyboard.type("lost");
  stroke({{10, 410}});
  // The newline is dropped and the field stops at four characters, so c is lost.
  stage.keyboard.type("a\n钥匙bc");
  EXPECT_EQ(table->m_field->text(), "a钥匙b");
  // Each backspace removes one character, not one byte: first b, then 匙.
  stage.keyboard.backspace();
  stage.keyboard.backspace();
  stroke({{100, 100}});
  stage.keyboard.type("lost");
  EXPECT_EQ(table->m_field->text(), "a钥");
}

}  // namespace
}  // namespace toolkit
