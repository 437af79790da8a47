/*
 * Arms one watch for a turn or a shake; both share a single callback slot, so a later call
 * replaces the earlier callback.
 */
#include "levels/shared/Phone.h"

#include "app/CheckPhoneRotation.h"
#include "engine/Engine.h"

namespace levels {
namespace {

using app::CheckPhoneRotation;

void arm(bool CheckPhoneRotation::*watch, Callback sucess) {
  engine::current().device.lockedToPortrait = true;
  CheckPhoneRotation::Instance->PhoneRotationDle = std::move(sucess);
  CheckPhoneRotation::Instance->*watch = true;
}

}  // namespace

void onTurn(Home home, Callback sucess) {
  // Indexed by Home, so the order must match that enum: Left is 1 and picks
  // IsNeedCheckLandscapeLeft.
  constexpr bool CheckPhoneRotation::*kWatches[] = {
      &CheckPhoneRotation::IsNeedCheckPortraitdown, &CheckPhoneRotation::IsNeedCheckLandscapeLeft,
      &CheckPhoneRotation::IsNeedCheckPortraitup, &CheckPhoneRotation::IsNeedCheckLandscapeRight};
  arm(kWatches[static_cast<int>(home)], std::move(sucess));
}

void onShake(Callback sucess) {
  arm(&CheckPhoneRotation::IsYaoyiyao, std::move(sucess));
}

}  // namespace levels
