#pragma once

#include "platform/headless/Session.h"

// What the running game shows. Each handle is empty when there is no such thing.
namespace headless {

Ref<Component> mainScreen();
Ref<Component> levelFrame();
/// The puzzle inside the frame.
Ref<Component> level();
/// The topmost dialog, notice or loading veil.
Ref<Component> topPopUp();
/// The topmost pop-up that takes touches.
Ref<Component> topDialog();

int shownFrameCount();
/// Throws a Failure if there is no such level.
void checkLevelNumber(int number);

}  // namespace headless
