#pragma once

#include "generated/UIQuorvex/SkipLevelLayer.h"

namespace UIQuorvex {

/// Offers a skip for a video, to a player who lacks the keys for it.
class UI_SkipLevelLayer : public generated::SkipLevelLayer {
 public:
  /// The dialog stays open after `ClickYes`, since the video may fail.
  void ShowYN(engine::Callback ClickYes, engine::Callback ClickNo);
};

}  // namespace UIQuorvex
