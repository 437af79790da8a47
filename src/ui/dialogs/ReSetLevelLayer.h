#pragma once

#include <string>

#include "generated/UIQuorvex/ReSetLevelLayer.h"

namespace UIQuorvex {

/// Asks a question that is answered with yes, or by closing.
class UI_ReSetLevelLayer : public generated::ReSetLevelLayer {
 public:
  /// `ClickYes` has to remove the dialog.
  void ShowYN(const std::string& StrContent, engine::Callback ClickYes, engine::Callback ClickNo);
};

}  // namespace UIQuorvex
