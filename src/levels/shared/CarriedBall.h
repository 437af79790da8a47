#pragma once

#include "app/Interactivedesign.h"
#include "levels/Level.h"

// The basketball that the player carries out of each of levels 64 to 67, to score with it in 68.
namespace levels {

/// The switches that say how far the ball has come in this run.
inline app::Interactivedesign& ballRelay() {
  return app::Interactivedesign::Instance();
}

/// Shows the ball and lets it be dragged. A release at either side of the screen carries it off.
void offerBall(const Ref<Object>& ball, Callback onCarriedOff);

}  // namespace levels
