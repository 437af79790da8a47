/*
 * Writes progress as JSON and reads it back over values that the caller already holds. Reading
 * neither adds nor removes rows: each row of the caller's list looks for its own record by key.
 * Text that parses is used as it is, and any other is searched for the members that can be saved.
 * A member that is missing, of the wrong type or out of range leaves the caller's value alone.
 */
#include "app/StoredForm.h"

#include <algorithm>
#include <limits>

#include "engine/Json.h"

namespace app {
namespace {

using engine::Json;

/// The flat objects of a text that is not JSON as a whole, each with the members that still are.
/// A member counts only with the comma or brace after it, since "42" cut short would read as 4.
std::vector<Json> salvageRecords(const std::string& text) {
  // From [{"index":1,"state":2},{"index":2,"sta this gives two records: the first is complete, and
  // the second has only its index, since no comma or brace ends the last piece.
  std::vector<Json> records;
  bool inRecord = false;
  std::string member;
  for (const char character : text) {
    if (character == '{') {
      records.push_back(Json::object());
      inRecord = true;
      member.clear();
    } else if (inRecord && (character == ',' || character == '}')) {
      // With a brace lost, the next record runs into this one; it must not replace its values.
      if (const std::optional<Json> parsed = engine::tryParseJson('{' + member + '}')) {
        for (const auto& [key, value] : parsed->members()) {
          if (!records.back().find(key)) records.back().set(key, value);
        }
      }
      // After a comma the same record goes on. After a closing brace, text is ignored until the
      // next opening one.
      inRecord = character == ',';
      member.clear();
    } else {
      member += character;
    }
  }
  return records;
}

// A lone object, the form of a player, becomes a list of one. An empty array, or broken text with
// no opening brace, gives no records.
std::vector<Json> recordsIn(const std::string& text) {
  std::optional<Json> json = engine::tryParseJson(text);
  if (!json) return salvageRecords(text);
  if (json->isArray()) return json->elements();
  std::vector<Json> records;
  records.push_back(std::move(*json));
  return records;
}

int countOr(const Json& record, const char* key, int fallback,
            int highest = std::numeric_limits<int>::max()) {
  const Json* const value = record.find(key);
  // The type is checked before the cast, so a number too large for an int gives the fallback and
  // is not cut down.
  if (!value || !value->isInt32()) return fallback;
  const int count = static_cast<int>(value->integer());
  return count >= 0 && count <= highest ? count : fallback;
}

bool flagOr(const Json& record, const char* key, bool fallback) {
  const Json* const value = record.find(key);
  return value && value->isBool() ? value->flag() : fallback;
}

/// Numbers match by value, so 3.0 finds the row of 3.
bool same(const Json& stored, const Json& wanted) {
  if (stored.isNumber() && wanted.isNumber()) return stored.number() == wanted.number();
  return stored.isString() && wanted.isString() && stored.text() == wanted.text();
}

/// Removes and returns the first record with this value; null if there is none.
Json takeRecord(std::vector<Json>& records, const char* key, const Json& value) {
  const auto found = std::find_if(records.begin(), records.end(), [&](const Json& record) {
    const Json* const stored = record.find(key);
    return stored && same(*stored, value);
  });
  if (found == records.end()) return {};
  // Moved out before the erase, which would destroy it. Because it is removed, a second row with
  // the same key gets the next match, not this one again.
  Json record = std::move(*found);
  records.erase(found);
  return record;
}

}  // namespace

// Restoring compares these texts exactly. A renamed or added member would therefore make progress
// stored earlier count as damaged, to be copied aside and rewritten.
std::string storedForm(const Player& player) {
  return Json::object({{"keys", player.keys()}, {"tili", player.tili()}}).dump();
}

std::string storedForm(const std::vector<LevelState>& levels) {
  Json list = Json::array();
  for (const LevelState& level : levels) {
    list.push(Json::object(
        {{"index", level.index}, {"state", level.state}, {"tipshowed", level.tipshowed}}));
  }
  return list.dump();
}

std::string storedForm(const std::vector<TaskState>& tasks) {
  Json list = Json::array();
  for (const TaskState& task : tasks) {
    list.push(Json::object({{"taskid", task.taskid}, {"isFinished", task.isFinished}}));
  }
  return list.dump();
}

std::string storedForm(const std::vector<Daylabel>& days) {
  Json list = Json::array();
  for (const Daylabel& day : days) {
    list.push(Json::object({{"dayindex", day.dayindex}, {"ischecked", day.ischecked}}));
  }
  return list.dump();
}

void readStoredForm(const std::string& text, Player& player) {
  const std::vector<Json> records = recordsIn(text);
  if (records.empty()) return;
  // Members are read one by one: {"keys":7} sets 7 keys and keeps the stamina that the player had.
  player.setKeys(countOr(records.front(), "keys", player.keys()));
  player.setTili(countOr(records.front(), "tili", player.tili()));
}

void readStoredForm(const std::string& text, std::vector<LevelState>& levels) {
  std::vector<Json> records = recordsIn(text);
  for (LevelState& level : levels) {
    const Json record = takeRecord(records, "index", level.index);
    // A stored state of 3 or -1 is outside the range up to Passed, so the level keeps the state it
    // had.
    level.state = countOr(record, "state", level.state, Passed);
    level.tipshowed = flagOr(record, "tipshowed", level.tipshowed);
  }
}

// Tasks are matched by id, so a table in another order keeps the finished marks. A record whose
// task is not in the list is dropped.
void readStoredForm(const std::string& text, std::vector<TaskState>& tasks) {
  std::vector<Json> records = recordsIn(text);
  for (TaskState& task : tasks) {
    const Json record = takeRecord(records, "taskid", task.taskid);
    task.isFinished = flagOr(record, "isFinished", task.isFinished);
  }
}

// With a record for day 0 alone, only that day can change; the other days keep their marks.
void readStoredForm(const std::string& text, std::vector<Daylabel>& days) {
  std::vector<Json> records = recordsIn(text);
  for (Daylabel& day : days) {
    const Json record = takeRecord(records, "dayindex", day.dayindex);
    day.ischecked = flagOr(record, "ischecked", day.ischecked);
  }
}

}  // namespace app
