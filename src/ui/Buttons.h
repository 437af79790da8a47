#pragma once

#include "bridges/soundController.h"
#include "toolkit/objects/Object.h"

namespace UIQuorvex {

inline void playClick() {
  bridges::soundController::instance->PlayingSound("clickbtn");
}

/// Makes a tap on the button sound a click, and then do `action`.
inline void onPress(toolkit::Object& button, engine::Callback action) {
  button.onClick.add([action = std::move(action)] {
    playClick();
    action();
  });
}

}  // namespace UIQuorvex
