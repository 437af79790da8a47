#pragma once

#include "generated/UIQuorvex/ShopLayer.h"

namespace UIQuorvex {

/// Offers a key for a video, as often as the player likes.
class UI_ShopLayer : public generated::ShopLayer {
 public:
  /// The shop stays open after `ClickYes`.
  void ShowYN(engine::Callback ClickYes, engine::Callback ClickNo);
};

}  // namespace UIQuorvex
