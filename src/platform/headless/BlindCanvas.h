/*
 * Stands in for a real canvas where only the drawing code's own behaviour matters: drawing calls
 * do nothing, and text is measured by arithmetic alone.
 */
#pragma once

#include "engine/Canvas.h"

namespace headless {

/// Lets the drawing code run without paying for pixels. Its text widths are rough guesses.
class BlindCanvas : public engine::Canvas {
 public:
  void save() override {}
  void restore() override {}
  void transform(const engine::Matrix&) override {}
  void clip(const engine::Rect&) override {}
  void multiplyAlpha(float) override {}
  void drawRect(const engine::Rect&, float, const engine::Paint&) override {}
  void drawEllipse(const engine::Rect&, const engine::Paint&) override {}
  void drawPolygon(std::span<const engine::Vec2>, const engine::Paint&) override {}
  void drawPicture(const std::string&, const engine::Rect&) override {}
  void drawText(const std::string&, engine::Vec2, const engine::Font&, engine::Color) override {}
  float textWidth(const std::string& text, const engine::Font& font) override {
    // Half the font size for each byte, not each character: "20" at size 12 is 12 wide, and "米",
    // three bytes in UTF-8, is 18.
    return static_cast<float>(text.size()) * font.size / 2;
  }
};

}  // namespace headless
