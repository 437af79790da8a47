#pragma once

#include <string>

#include "generated/UIQuorvex/jianglilibaoComp.h"

namespace UIQuorvex {

/// The row of a task. Task k can be claimed once the player has reached display position 10 k.
class UI_jianglilibaoComp : public generated::jianglilibaoComp {
 public:
  /// `str` describes the task, and `num` is its reward in keys.
  toolkit::Ref<UI_jianglilibaoComp> Init(const std::string& str, int num,
                                         const std::string& taskid);
  void GetKey();

 private:
  void claim();

  std::string _taskid;
  int _num = 0;
};

}  // namespace UIQuorvex
