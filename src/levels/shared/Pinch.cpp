/*
 * Turns two-finger moves into spreading or closing steps, and steps into changes of scale.
 */
#include "levels/shared/Pinch.h"

#include <memory>

#include "engine/Engine.h"
#include "toolkit/Stage.h"

namespace levels {

void setMultiTouch(bool on) {
  engine::current().device.multiTouch = on;
}

void onPinch(const Ref<Object>& object, std::function<void(bool spreading)> onStep) {
  setMultiTouch(true);
  const auto dis = std::make_shared<float>(0.f);  // The gap at the last move; 0 until measured.

  object->onTouchBegin.set([](const Event& touch) { touch.captureTouch(); });
  object->onTouchMove.set([dis, onStep = std::move(onStep)] {
    const toolkit::Touches& fingers = toolkit::stage().touches;
    const bool pinching = fingers.count() == 2;
    const float gap = pinching ? (fingers.position(0) - fingers.position(1)).length() : 0;
    // Gaps of 100, 120 and 110 give no step, then spreading, then closing. A move with one finger
    // stores 0, so the next pinch starts by measuring.
    const float before = std::exchange(*dis, gap);
    if (pinching && before != 0) onStep(gap > before);
  });
}

void pinchToZoom(const Ref<Object>& object, Zoom zoom) {
  onPinch(object, [object, zoom](bool spreading) {
    const Vec2 scale = object->scale();
    // Only x is tested, though both axes are stepped. With growsBelow 1.8 and growStep 0.1, a
    // scale of 1.75 still grows, to 1.85.
    if (spreading ? scale.x >= zoom.growsBelow : scale.x <= zoom.shrinksAbove) return;
    const float step = spreading ? zoom.growStep : -zoom.shrinkStep;
    object->setScale(scale + Vec2{step, step});
  });
}

}  // namespace levels
