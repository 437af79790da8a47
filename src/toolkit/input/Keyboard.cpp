/*
 * Applies typing to the focused input, working on whole decoded characters rather than bytes.
 */
#include "toolkit/input/Keyboard.h"

#include "engine/Utf8.h"

namespace toolkit {

Ref<TextInput> Keyboard::focus() const {
  // A hidden or untouchable input counts as no focus, though it stays stored and counts again once
  // it is back.
  return focus_ && focus_->isShown() && focus_->takesTouches() ? focus_ : nullptr;
}

void Keyboard::setFocus(Ref<TextInput> input) {
  if (input == focus_) return;
  if (focus_) focus_->showCaret(false);
  focus_ = std::move(input);
  if (focus_) focus_->showCaret(true);
}

void Keyboard::type(const std::string& utf8) {
  if (focus()) replaceText(focus_->text() + utf8);
}

void Keyboard::backspace() {
  if (!focus()) return;
  std::u32string characters = engine::decodeUtf8(focus_->text());
  // Takes off one code point, so a two-byte "é" goes whole.
  if (!characters.empty()) characters.pop_back();
  focus_->setText(engine::encodeUtf8(characters));
}

void Keyboard::replaceText(const std::string& utf8) {
  if (!focus()) return;
  std::u32string characters = engine::decodeUtf8(utf8);
  // Control characters go before the cut, so they use up none of the length: with a limit of 4,
  // "ab", a line break and "cd" give "abcd".
  std::erase_if(characters, [](char32_t character) { return character < U' '; });
  focus_->setText(engine::encodeUtf8(characters.substr(0, focus_->maxLength())));
}

}  // namespace toolkit
