#pragma once

#include "levels/Level.h"
#include "toolkit/objects/TextField.h"

namespace levels {

/// A counter from 0, with its display and its four keys.
struct Keypad {
  Ref<Object> plus;
  Ref<Object> minus;
  Ref<Component> clear;
  Ref<Component> confirm;
  Ref<toolkit::TextField> display;
};

/// Captions and wires the keys. The confirm key hands the count to `onConfirm`, and keeps it.
void useKeypad(const Keypad& keypad, std::function<void(int count)> onConfirm);

}  // namespace levels
