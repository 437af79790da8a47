#pragma once

#include "generated/UIQuorvex/moregame.h"

namespace UIQuorvex {

/// Cards that lead to the store pages of other games.
class UI_moregame : public generated::moregame {
 public:
  void Init();
};

}  // namespace UIQuorvex
