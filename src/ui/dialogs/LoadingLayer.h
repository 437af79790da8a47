#pragma once

#include "generated/UIQuorvex/LoadingLayer.h"

namespace UIQuorvex {

/// Covers the screen while a video, or the art of a level, is on its way.
class UI_LoadingLayer : public generated::LoadingLayer {
 public:
  /// Shows for `t` seconds.
  void ShowAndRemove(float t);
  /// Shows until it is removed.
  void ShowAboveAll();
};

}  // namespace UIQuorvex
