#pragma once

#include <string>

namespace app {

struct TaskHelp {
  /// Stores the first task of this id as claimed. An unknown id changes nothing.
  static void FinishTask(const std::string& c_taskid);
};

}  // namespace app
