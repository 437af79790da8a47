#pragma once

#include "generated/UIQuorvex/yaoshilibaoComp.h"

namespace UIQuorvex {

/// The row of the key gift. It pays for every video, even once its button says that it is claimed.
class UI_yaoshilibaoComp : public generated::yaoshilibaoComp {
 public:
  toolkit::Ref<UI_yaoshilibaoComp> Init();
  void GetKey();
};

}  // namespace UIQuorvex
