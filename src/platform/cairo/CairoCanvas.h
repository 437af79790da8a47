#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Services.h"
#include "platform/cairo/RasterCache.h"

namespace platform {

class Typeface;

/// Draws on cairo image surfaces. Pictures and text are rasterised when first shown, and kept.
class CairoCanvas : public engine::Canvas {
 public:
  /// Throws engine::DataError if a font is missing or malformed.
  CairoCanvas(const engine::Assets& assets, const std::filesystem::path& fontFolder);
  ~CairoCanvas() override;

  /// All drawing goes between these two. A frame starts with one unit to a pixel.
  void begin(cairo_surface_t* image);
  void end();
  /// Whether the last frame showed something in mid-zoom a little soft. The same frame drawn once
  /// more is sharp.
  bool wasDraft() const { return rasters_.borrowed(); }

  bool hasGlyphs(const std::string& text);
  /// Paints the bands around `root`, a box of pixels, in the colours of the root's outermost whole
  /// pixels beside them: each row of a side band takes that row's, and the bands above and below
  /// the one at the middle. So a veil over the root darkens them too.
  void fillMargins(const engine::Rect& root);

  void save() override;
  void restore() override;
  void transform(const engine::Matrix& matrix) override;
  void clip(const engine::Rect& rect) override;
  void multiplyAlpha(float alpha) override { state_.alpha *= alpha; }
  void beginSliding(const engine::Matrix& shown, const engine::Matrix& home) override;

  void drawRect(const engine::Rect& rect, float radius, const engine::Paint& paint) override;
  void drawEllipse(const engine::Rect& rect, const engine::Paint& paint) override;
  void drawPolygon(std::span<const engine::Vec2> points, const engine::Paint& paint) override;
  void drawPicture(const std::string& name, const engine::Rect& rect) override;
  void drawText(const std::string& text, engine::Vec2 baseline, const engine::Font& font,
                engine::Color color) override;
  float textWidth(const std::string& text, const engine::Font& font) override;

 private:
  /// Kept here and not in cairo, which gives up for good on a matrix that it cannot invert.
  struct State {
    engine::Matrix matrix;
    float alpha = 1;
    engine::Rect visible;  ///< In pixels.
  };

  bool shows(const engine::Rect& rect) const;
  /// Readies cairo for a path in the current units; false if nothing could be seen of it.
  bool beginPath();
  void paintPath(const engine::Paint& paint, cairo_line_join_t join);
  void setColor(engine::Color color);
  /// Pixels to a unit, held down so that a drawing of `size` units makes no huge raster.
  engine::Vec2 densityFor(engine::Vec2 size) const;
  /// Draws a picture turned at rest from a raster made turned; false if it must be resampled.
  bool drawTurned(const std::string& name, const engine::Rect& rect);
  /// Makes cairo's units the raster's pixels, with its anchor at `origin`.
  Pattern place(const Raster& raster, engine::Vec2 origin);

  const engine::Assets& assets_;
  std::unique_ptr<Typeface> typeface_;
  RasterCache rasters_;
  Context cairo_;
  float surfacePixels_ = 0;
  State state_;
  std::vector<State> saved_;
  /// How far in pixels a page that slides sideways lies from its place, in this frame.
  std::optional<float> slideOffset_;
};

}  // namespace platform
