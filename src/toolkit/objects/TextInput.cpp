/*
 * Draws the typed text with a caret after its last line, or a smaller and fainter prompt while
 * there is neither caret nor text.
 */
#include "toolkit/objects/TextInput.h"

namespace toolkit {

void TextInput::configure(const ObjectDef& definition) {
  TextField::configure(definition);
  prompt_ = definition.prompt;
  maxLength_ = definition.maxLength;
  numeric_ = definition.numeric;
}

void TextInput::showCaret(bool shown) {
  caretShown_ = shown;
  invalidate();
}

void TextInput::drawContent(Canvas& canvas) {
  TextField::drawContent(canvas);

  if (caretShown_) {
    // It does not blink, so that a player who is thinking costs no frames.
    const TextLayout::Line& line = layout(canvas).lines.back();
    const float em = layout(canvas).font.size;
    // At a font size of 50 the caret starts 43 above the baseline and is 50 tall, 4 past the
    // line's end.
    const Vec2 top = line.baseline + Vec2{line.width + 4, -0.86f * em};
    canvas.drawRect({top.x, top.y, 4, em}, 2, {.fill = style().color});
  } else if (text().empty()) {
    TextStyle faint = style();
    faint.size *= 0.56f;
    faint.color.a /= 2;
    TextLayout(canvas, prompt_, faint, size()).draw(canvas, faint.color);
  }
}

// The whole box takes the touch, so that an empty field can be tapped too.
Ref<Object> TextInput::hitContent(Vec2 ownPoint) {
  return box().contains(ownPoint) ? this : nullptr;
}

}  // namespace toolkit
