#include "app/StoredForm.h"

#include <algorithm>
#include <limits>

#include "engine/Json.h"

namespace app {
namespace {

using engine::Json;

Json parseOrDiscard(const std::string& text) {
  return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

/// The flat objects of a text that is not JSON as a whole, each with the members that still are.
/// A member counts only with the comma or brace after it, since "42" cut short would read as 4.
Json salvageRecords(const std::string& text) {
  Json records = Json::array();
  bool inRecord = false;
  std::string member;
  for (const char character : text) {
    if (character == '{') {
      records.push_back(Json::object());
      inRecord = true;
      member.clear();
    } else if (inRecord && (character == ',' || character == '}')) {
      const Json parsed = parseOrDiscard('{' + member + '}');
      // With a brace lost, the next record runs into this one; it must not replace its values.
      if (parsed.is_object()) records.back().insert(parsed.begin(), parsed.end());
      inRecord = character == ',';
      member.clear();
    } else {
      member += character;
    }
  }
  return records;
}

Json recordsIn(const std::string& text) {
  Json json = parseOrDiscard(text);
  if (json.is_discarded()) return salvageRecords(text);
  if (json.is_array()) return json;
  Json records = Json::array();
  records.push_back(std::move(json));
  return records;
}

int countOr(const Json& record, const char* key, int fallback,
            int highest = std::numeric_limits<int>::max()) {
  if (!record.contains(key) || !engine::isInt32(record[key])) return fallback;
  const int value = record[key].get<int>();
  return value >= 0 && value <= highest ? value : fallback;
}

bool flagOr(const Json& record, const char* key, bool fallback) {
  return record.contains(key) && record[key].is_boolean() ? record[key].get<bool>() : fallback;
}

/// Removes and returns the first record with this value; null if there is none.
Json takeRecord(Json& records, const char* key, const Json& value) {
  const auto found = std::find_if(records.begin(), records.end(), [&](const Json& record) {
    return record.contains(key) && record[key] == value;
  });
  if (found == records.end()) return nullptr;
  Json record = std::move(*found);
  records.erase(found);
  return record;
}

}  // namespace

std::string storedForm(const Player& player) {
  return Json{{"keys", player.keys()}, {"tili", player.tili()}}.dump();
}

std::string storedForm(const std::vector<LevelState>& levels) {
  Json list = Json::array();
  for (const LevelState& level : levels) {
    list.push_back(
        {{"index", level.index}, {"state", level.state}, {"tipshowed", level.tipshowed}});
  }
  return list.dump();
}

std::string storedForm(const std::vector<TaskState>& tasks) {
  Json list = Json::array();
  for (const TaskState& task : tasks) {
    list.push_back({{"taskid", task.taskid}, {"isFinished", task.isFinished}});
  }
  return list.dump();
}

std::string storedForm(const std::vector<Daylabel>& days) {
  Json list = Json::array();
  for (const Daylabel& day : days) {
    list.push_back({{"dayindex", day.dayindex}, {"ischecked", day.ischecked}});
  }
  return list.dump();
}

void readStoredForm(const std::string& text, Player& player) {
  const Json records = recordsIn(text);
  if (records.empty()) return;
  player.setKeys(countOr(records.front(), "keys", player.keys()));
  player.setTili(countOr(records.front(), "tili", player.tili()));
}

void readStoredForm(const std::string& text, std::vector<LevelState>& levels) {
  Json records = recordsIn(text);
  for (LevelState& level : levels) {
    const Json record = takeRecord(records, "index", level.index);
    level.state = countOr(record, "state", level.state, Passed);
    level.tipshowed = flagOr(record, "tipshowed", level.tipshowed);
  }
}

void readStoredForm(const std::string& text, std::vector<TaskState>& tasks) {
  Json records = recordsIn(text);
  for (TaskState& task : tasks) {
    const Json record = takeRecord(records, "taskid", task.taskid);
    task.isFinished = flagOr(record, "isFinished", task.isFinished);
  }
}

void readStoredForm(const std::string& text, std::vector<Daylabel>& days) {
  Json records = recordsIn(text);
  for (Daylabel& day : days) {
    const Json record = takeRecord(records, "dayindex", day.dayindex);
    day.ischecked = flagOr(record, "ischecked", day.ischecked);
  }
}

}  // namespace app
