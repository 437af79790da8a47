#pragma once

namespace UIQuorvex {

struct LayerHelper {
  static void ShowShopLayer();
  /// What the shop pays for a video.
  static void GetKey();
};

}  // namespace UIQuorvex
