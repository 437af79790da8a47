#pragma once

#include <emscripten/val.h>

#include <unordered_map>

#include "engine/Canvas.h"

namespace platform {

/// Hands every call to the page's Painter (page/painter.js), which records it (page/recording.js)
/// and has the game's one typeface.
class WebCanvas : public engine::Canvas {
 public:
  explicit WebCanvas(emscripten::val painter) : painter_(std::move(painter)) {}

  void save() override;
  void restore() override;
  void transform(const engine::Matrix& matrix) override;
  void clip(const engine::Rect& rect) override;
  void multiplyAlpha(float alpha) override;
  void beginSliding(const engine::Matrix& shown, const engine::Matrix& home) override;
  void endSliding() override;

  void drawRect(const engine::Rect& rect, float radius, const engine::Paint& paint) override;
  void drawEllipse(const engine::Rect& rect, const engine::Paint& paint) override;
  void drawPolygon(std::span<const engine::Vec2> points, const engine::Paint& paint) override;
  void drawPicture(const std::string& name, const engine::Rect& rect) override;
  void drawText(const std::string& text, engine::Vec2 baseline, const engine::Font& font,
                engine::Color color) override;
  float textWidth(const std::string& text, const engine::Font& font) override;

  /// Fills all but `root`, in pixels, with the colours at the edges of what was drawn there.
  /// `scale` is the root's pixels to a unit.
  void fillMargins(const engine::Rect& root, float scale);

 private:
  emscripten::val painter_;
  std::unordered_map<std::string, int> pictureIds_;
};

}  // namespace platform
