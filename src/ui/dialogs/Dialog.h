#pragma once

#include <limits>

#include "toolkit/objects/Component.h"
#include "ui/Buttons.h"

namespace UIQuorvex {

/// The drawing order of what lies above every screen, dialog and level.
inline constexpr int kAboveEverything = std::numeric_limits<int>::max();

/// Opens a yes/no dialog. Yes leaves the closing to its callback; no closes the dialog.
inline void openYesNo(toolkit::Component& dialog, toolkit::Object& yesButton,
                      engine::Callback ClickYes, toolkit::Object& noButton,
                      engine::Callback ClickNo) {
  dialog.play("t0");
  onPress(yesButton, std::move(ClickYes));
  onPress(noButton, [&dialog, ClickNo = std::move(ClickNo)] {
    ClickNo();
    dialog.RemoveUI();
  });
  dialog.ShowUI();
}

}  // namespace UIQuorvex
