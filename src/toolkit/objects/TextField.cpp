/*
 * Keeps a text and its style, and builds the layout when it is first asked for; a new text or size
 * only drops the old layout, and the next draw or overflow check makes another.
 */
#include "toolkit/objects/TextField.h"

namespace toolkit {

void TextField::configure(const ObjectDef& definition) {
  Object::configure(definition);
  text_ = definition.text;
  style_ = definition.textStyle;
}

void TextField::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layout_.reset();
  invalidate();
}

void TextField::setLook(const Look& look) {
  Object::setLook(look);
  if (look.text) setText(*look.text);
  if (look.color && *look.color != style_.color) {
    // The colour is passed to each draw and moves no line, so the layout is kept.
    style_.color = *look.color;
    invalidate();
  }
}

void TextField::onResized(Vec2 previous) {
  Object::onResized(previous);
  layout_.reset();
}

const TextLayout& TextField::layout(Canvas& canvas) {
  if (!layout_) layout_.emplace(canvas, text_, style_, size());
  return *layout_;
}

void TextField::drawContent(Canvas& canvas) {
  const TextLayout& lines = layout(canvas);
  if (style_.shadow.a > 0) lines.draw(canvas, style_.shadow, {0, lines.font.size / 16});
  lines.draw(canvas, style_.color);
}

}  // namespace toolkit
