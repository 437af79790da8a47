#pragma once

#include "toolkit/objects/Object.h"
#include "toolkit/objects/TextLayout.h"

namespace toolkit {

/// Text that wraps, and then shrinks, to fit its box.
class TextField : public Object {
 public:
  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  void setLook(const Look& look) override;
  /// Whether the text is too long for the box even at its smallest.
  bool overflows(Canvas& canvas) { return !layout(canvas).fits; }

 protected:
  void configure(const ObjectDef& definition) override;
  void drawContent(Canvas& canvas) override;
  void onResized(Vec2 previous) override;

  const TextStyle& style() const { return style_; }
  const TextLayout& layout(Canvas& canvas);

 private:
  std::string text_;
  TextStyle style_;
  std::optional<TextLayout> layout_;
};

}  // namespace toolkit
