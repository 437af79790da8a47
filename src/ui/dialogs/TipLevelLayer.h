#pragma once

#include <string>

#include "generated/UIQuorvex/TipLevelLayer.h"

namespace UIQuorvex {

/// Shows a level's tip.
class UI_TipLevelLayer : public generated::TipLevelLayer {
 public:
  void showContent(const std::string& content);
};

}  // namespace UIQuorvex
