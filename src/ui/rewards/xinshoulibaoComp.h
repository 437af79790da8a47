#pragma once

#include "generated/UIQuorvex/xinshoulibaoComp.h"

namespace UIQuorvex {

/// The row of the new player's gift, which can be taken once.
class UI_xinshoulibaoComp : public generated::xinshoulibaoComp {
 public:
  toolkit::Ref<UI_xinshoulibaoComp> Init();
  void GetKey();
};

}  // namespace UIQuorvex
