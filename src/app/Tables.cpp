/*
 * Turns the JSON text of a table into rows and checks each row as it is read. `readTable` parses
 * the text, hands each element with its place to the lambda of the calling reader, and compares
 * the row count last. The helpers check one field and return its value. The checks here report
 * through the reader of the spot in question, so an error points at the field, or at the table
 * when the count is wrong.
 */
#include "app/Tables.h"

#include <optional>
#include <set>

#include "app/Decimal.h"
#include "engine/Json.h"

namespace app {
namespace {

using engine::JsonReader;

/// `readRow` is given each row and its place in the table, from 0.
template <class Row, class ReadRow>
std::vector<Row> readTable(const std::string& text, const std::string& file,
                           std::optional<int> rowCount, ReadRow readRow) {
  const engine::Json json = engine::parseJson(text, file);
  const JsonReader table(json, file);
  std::vector<Row> rows;
  for (const JsonReader& row : table.elements()) {
    // The size before the push is the row's place: 0 for the first row, 1 for the second.
    rows.push_back(readRow(row, static_cast<int>(rows.size())));
  }
  if (rowCount && std::ssize(rows) != *rowCount) {
    table.fail("expected " + std::to_string(*rowCount) + " rows");
  }
  return rows;
}

// Checks a field that repeats the row's place, so a missing, doubled or swapped row is caught
// where the numbering breaks.
int rowNumber(const JsonReader& field, int expected) {
  if (field.integer() != expected) field.fail("expected " + std::to_string(expected));
  return expected;
}

int keyCount(const JsonReader& field) {
  if (field.integer() < 0) field.fail("expected a number of keys, from 0");
  return field.integer();
}

}  // namespace

std::vector<TipsProperty> readTipsTable(const std::string& text, const std::string& file) {
  return readTable<TipsProperty>(text, file, kLevelCount, [](const JsonReader& row, int place) {
    return TipsProperty{rowNumber(row["index"], place + 1), row["question"].text(),
                        row["content"].text(), row["passLevel"].text()};
  });
}

std::vector<EveryDayProperty> readEveryDayTable(const std::string& text, const std::string& file) {
  // Days are numbered from 0, so the first row must hold 0; the tips and the level index start at
  // 1.
  return readTable<EveryDayProperty>(text, file, kSignInDays, [](const JsonReader& row, int place) {
    return EveryDayProperty{rowNumber(row["dayindex"], place), keyCount(row["daykey"])};
  });
}

std::vector<TaskInfoProperty> readTaskTable(const std::string& text, const std::string& file) {
  return readTable<TaskInfoProperty>(text, file, std::nullopt, [](const JsonReader& row, int) {
    const JsonReader id = row["taskid"];
    // The id stays a text in the record; it is parsed only to prove that it is a number.
    if (!parseCount(id.text())) id.fail("expected a decimal number as a text");
    return TaskInfoProperty{id.text(), row["taskContent"].text(), keyCount(row["rewardKey"])};
  });
}

std::vector<LevelIndexProperty> readLevelIndexTable(const std::string& text,
                                                    const std::string& file) {
  std::set<int> placed;
  const auto readRow = [&](const JsonReader& row, int place) {
    const JsonReader level = row["levelname"];
    if (level.integer() < 1 || level.integer() > kLevelCount) level.fail("there is no such level");
    // With the range check and the fixed row count, this makes the table a permutation: every
    // level from 1 to kLevelCount has exactly one place.
    if (!placed.insert(level.integer()).second) level.fail("this level has a place already");
    return LevelIndexProperty{rowNumber(row["index"], place + 1), level.integer()};
  };
  return readTable<LevelIndexProperty>(text, file, kLevelCount, readRow);
}

}  // namespace app
