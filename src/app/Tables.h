#pragma once

#include <string>
#include <vector>

#include "app/Records.h"

// Each reads the text of a table. One that is malformed, or whose rows do not fit together, throws
// an engine::DataError that names `file` and the place.
namespace app {

std::vector<TipsProperty> readTipsTable(const std::string& text, const std::string& file);
std::vector<EveryDayProperty> readEveryDayTable(const std::string& text, const std::string& file);
std::vector<TaskInfoProperty> readTaskTable(const std::string& text, const std::string& file);
std::vector<LevelIndexProperty> readLevelIndexTable(const std::string& text,
                                                    const std::string& file);

}  // namespace app
