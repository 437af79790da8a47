/*
 * Marks a task as finished in the shared list, then stores the whole list, since its stored form
 * covers all tasks.
 */
#include "app/TaskHelp.h"

#include "app/AppConfig.h"
#include "app/Prefs.h"
#include "app/StoredForm.h"

namespace app {

void TaskHelp::FinishTask(const std::string& c_taskid) {
  for (TaskState& task : AppConfig::taskStateList) {
    if (task.taskid != c_taskid) continue;
    task.isFinished = true;
    Prefs::TaskInfoPrefs.set(storedForm(AppConfig::taskStateList));
    return;
  }
}

}  // namespace app
