/*
 * Turns the device's orientation and vertical acceleration into calls of one callback. Each frame
 * checks the turn watches in table order and then the shake watch, and wantsFrames makes the same
 * checks without changing anything. Both kinds of watch end in fire, which disarms before it
 * calls.
 */
#include "app/CheckPhoneRotation.h"

#include <cmath>

#include "engine/Engine.h"

namespace app {
namespace {

using engine::Orientation;

constexpr float kJolt = 1;  ///< A greater change of acceleration between frames is a jolt.
constexpr int kJoltsInAShake = 3;

struct TurnWatch {
  bool CheckPhoneRotation::*armed;
  Orientation awaited;

  // This tests a position, not a movement: a watch armed while the phone is already held that way
  // fires in the next frame.
  bool isDue(const CheckPhoneRotation& owner) const {
    return owner.*armed && engine::current().device.orientation == awaited;
  }
};

constexpr TurnWatch kTurnWatches[] = {
    {&CheckPhoneRotation::IsNeedCheckPortraitdown, Orientation::HomeBottom},
    {&CheckPhoneRotation::IsNeedCheckPortraitup, Orientation::HomeTop},
    {&CheckPhoneRotation::IsNeedCheckLandscapeLeft, Orientation::HomeLeft},
    {&CheckPhoneRotation::IsNeedCheckLandscapeRight, Orientation::HomeRight},
};

float verticalAcceleration() {
  return engine::current().device.acceleration.y;
}

}  // namespace

CheckPhoneRotation::~CheckPhoneRotation() {
  // Another object may have become the Instance since, and must stay it.
  if (Instance == this) Instance = nullptr;
}

void CheckPhoneRotation::Init() {
  for (const TurnWatch& watch : kTurnWatches) this->*watch.armed = false;
  IsYaoyiyao = false;
  PhoneRotationDle = nullptr;
  YaoCount = 0;
}

void CheckPhoneRotation::onStart() {
  Instance = this;
  engine::current().device.lockedToPortrait = true;
}

void CheckPhoneRotation::onFrame() {
  for (const TurnWatch& watch : kTurnWatches) {
    if (watch.isDue(*this)) fire(this->*watch.armed);
  }
  if (IsYaoyiyao) watchShake();
}

bool CheckPhoneRotation::wantsFrames() const {
  for (const TurnWatch& watch : kTurnWatches) {
    if (watch.isDue(*this)) return true;
  }
  // Even a small change needs a frame, since watchShake must move oldPos along with it.
  return IsYaoyiyao && verticalAcceleration() != oldPos;
}

void CheckPhoneRotation::watchShake() {
  const bool jolted = std::fabs(verticalAcceleration() - oldPos) > kJolt;
  oldPos = verticalAcceleration();
  // From oldPos 0, the readings 1.5, 0 and 1.5 are three jolts, and the third fires. Calm frames
  // in between keep the count.
  if (!jolted || ++YaoCount < kJoltsInAShake) return;
  YaoCount = 0;
  fire(IsYaoyiyao);
}

void CheckPhoneRotation::fire(bool& watch) {
  watch = false;
  // A copy, since the callback may replace itself.
  if (const CheckPhoneRotationDle callback = PhoneRotationDle) callback();
}

}  // namespace app
