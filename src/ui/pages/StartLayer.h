#pragma once

#include "generated/UIQuorvex/StartLayer.h"
#include "ui/ShowsKeys.h"

namespace UIQuorvex {

/// The page that the game opens on.
class UI_StartLayer : public generated::StartLayer, public ShowsKeys {
 public:
  void Init();
};

}  // namespace UIQuorvex
