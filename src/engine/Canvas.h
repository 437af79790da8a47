#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/Geometry.h"

namespace engine {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  friend bool operator==(Color, Color) = default;
};

/// A shape is filled, then outlined along its edge. A clear colour leaves that step out.
struct Paint {
  Color fill{};
  Color stroke{};
  float strokeWidth = 0;
};

struct Font {
  std::string typeface;
  float size = 0;  ///< The em, in the units of the current transform.
  /// The typeface's Chinese font comes before its Latin one.
  bool chineseFirst = false;
};

/// All the drawing that a front end has to provide.
class Canvas {
 public:
  virtual ~Canvas() = default;

  /// Transform, clip and alpha are saved and restored together.
  virtual void save() = 0;
  virtual void restore() = 0;
  /// Applies before the transform already in force.
  virtual void transform(const Matrix& matrix) = 0;
  virtual void clip(const Rect& rect) = 0;
  /// Fades each later drawing call on its own.
  virtual void multiplyAlpha(float alpha) = 0;

  /// Like `save` and `transform(shown)`, for a large thing that slides: `shown` differs from
  /// `home`, where it rests, only in its translation. A front end whose painting is slow may keep
  /// what is drawn up to `endSliding` as one picture, and move that.
  virtual void beginSliding(const Matrix& shown, const Matrix& /*home*/) {
    save();
    transform(shown);
  }
  virtual void endSliding() { restore(); }

  /// The radius is at most half the shorter side.
  virtual void drawRect(const Rect& rect, float radius, const Paint& paint) = 0;
  virtual void drawEllipse(const Rect& rect, const Paint& paint) = 0;
  /// A closed outline with round joins.
  virtual void drawPolygon(std::span<const Vec2> points, const Paint& paint) = 0;

  /// Draws the asset `picturePath(name)` with `rect` as its viewport, so the picture's own
  /// preserveAspectRatio decides whether it is fitted or stretched.
  virtual void drawPicture(const std::string& name, const Rect& rect) = 0;

  /// One run of UTF-8 text, starting at the left end of its baseline.
  virtual void drawText(const std::string& text, Vec2 baseline, const Font& font, Color color) = 0;
  /// Unhinted, so it is proportional to the font's size and independent of the transform.
  virtual float textWidth(const std::string& text, const Font& font) = 0;
};

inline std::string picturePath(const std::string& name) {
  return "art/" + name + ".svg";
}

}  // namespace engine
