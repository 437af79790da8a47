#pragma once

#include "generated/UIQuorvex/WinLevelLayer.h"

namespace UIQuorvex {

/// Explains the solved level, and leads on to the next. Every frame holds one, out of view until
/// its "t0" plays.
class UI_WinLevelLayer : public generated::WinLevelLayer {
 public:
  void Init();
  /// The reward of the panel's video: a key and, if the panel is still shown, the next level.
  void GetKey();
};

}  // namespace UIQuorvex
