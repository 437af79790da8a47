#pragma once

#include <functional>

#include "engine/Device.h"
#include "engine/Scene.h"

namespace app {

using CheckPhoneRotationDle = std::function<void()>;

/// Watches for the phone being turned or shaken. A level installs its callback and sets the flag of
/// a watch. A watch that fires clears its flag first, so the callback may set it again.
class CheckPhoneRotation : public engine::SceneObject {
 public:
  static inline CheckPhoneRotation* Instance = nullptr;

  ~CheckPhoneRotation() override;

  /// Disarms every watch, and drops the callback and the jolts counted so far.
  void Init();

  void onStart() override;
  void onFrame() override;
  /// Only while the present readings would change something, so a level can wait in its sleep.
  bool wantsFrames() const override;

  CheckPhoneRotationDle PhoneRotationDle;
  bool IsNeedCheckPortraitdown = false;    ///< Upright.
  bool IsNeedCheckPortraitup = false;      ///< Upside down.
  bool IsNeedCheckLandscapeLeft = false;   ///< The home button on the left.
  bool IsNeedCheckLandscapeRight = false;  ///< The home button on the right.
  bool IsYaoyiyao = false;                 ///< Shaken: the third jolt, however far apart they are.

 private:
  void watchShake();
  void fire(bool& watch);

  float oldPos = 0;  ///< The vertical acceleration in the last frame that was watched for a shake.
  int YaoCount = 0;  ///< Jolts so far.
};

}  // namespace app
