#include "levels/shared/CarriedBall.h"

namespace levels {
namespace {

// The ball's pivot lies 60 pixels left of its centre, which makes the two margins equal.
constexpr float kLeftBound = 50;
constexpr float kRightBound = 550;

}  // namespace

void offerBall(const Ref<Object>& ball, Callback onCarriedOff) {
  ball->setVisible(true);
  ball->setDraggable(true);
  ball->onDragEnd.set([onCarriedOff = std::move(onCarriedOff)](const Event& release) {
    const float x = release.sender->x();
    if (x < kLeftBound || x > kRightBound) onCarriedOff();
  });
}

}  // namespace levels
