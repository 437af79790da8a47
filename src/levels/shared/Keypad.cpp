/*
 * Keeps a count behind four keys: plus, minus and clear all go through one setter, which updates
 * the number and the display together, and confirm only reads it.
 */
#include "levels/shared/Keypad.h"

#include <algorithm>
#include <memory>

namespace levels {
namespace {

void setCaption(Component& key, const std::string& caption) {
  key.child("n1").as<toolkit::TextField>()->setText(caption);
}

}  // namespace

void useKeypad(const Keypad& keypad, std::function<void(int count)> onConfirm) {
  setCaption(*keypad.confirm, isEnglish() ? "Sure" : "确定");
  setCaption(*keypad.clear, isEnglish() ? "Clean" : "清除");

  const auto count = std::make_shared<int>(0);
  // Minus at 0 asks for -1, which is raised to 0. The shared count outlives this call because the
  // key handlers hold it.
  const auto setCount = [count, display = keypad.display](int value) {
    playSound("clickbtn");
    *count = std::max(value, 0);
    display->setText(std::to_string(*count));
  };
  keypad.plus->onClick.add([=] { setCount(*count + 1); });
  keypad.minus->onClick.add([=] { setCount(*count - 1); });
  keypad.clear->onClick.add([=] { setCount(0); });
  keypad.confirm->onClick.add([count, onConfirm = std::move(onConfirm)] {
    playSound("clickbtn");
    onConfirm(*count);
  });
}

}  // namespace levels
