#pragma once

#include "levels/Level.h"

namespace levels {

/// Multi-touch is one switch for the whole engine. It stays as it is left, also for the levels
/// that come after.
void setMultiTouch(bool on);

/// Turns multi-touch on, and reports each move of a pinch that has a finger on `object`, in place
/// of its touch listeners. A move that does not widen the gap counts as closing it. Only a move
/// with another number of fingers makes it forget the gap, so the first two-finger move after one
/// only takes the measure.
void onPinch(const Ref<Object>& object, std::function<void(bool spreading)> onStep);

/// The bounds are tested before a step and do not clamp it. They are doubles, so `1.8f` compares as
/// the scale's own single precision would, and `1.8` does not.
struct Zoom {
  float growStep;
  double growsBelow;
  float shrinkStep;
  double shrinksAbove;
};

/// Each move of a pinch steps the object's scale at once.
void pinchToZoom(const Ref<Object>& object, Zoom zoom);

}  // namespace levels
