#pragma once

#include <string>
#include <vector>

#include "toolkit/package/Definitions.h"

namespace toolkit {

/// A text broken into lines and placed in a box.
struct TextLayout {
  struct Line {
    std::string text;
    Vec2 baseline;
    float width = 0;
  };

  /// Lines break at spaces and between Chinese characters. A text that does not fit is set smaller,
  /// down to a little over half of its size.
  TextLayout(Canvas& canvas, const std::string& text, const TextStyle& style, Vec2 box);

  void draw(Canvas& canvas, Color color, Vec2 shift = {}) const;

  engine::Font font;
  /// It has a Chinese character, and so its punctuation is Chinese too.
  bool chinese = false;
  std::vector<Line> lines;  ///< At least one, even for no text.
  bool fits = true;
};

}  // namespace toolkit
