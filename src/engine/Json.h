#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Services.h"

// Slow to compile: include it from sources, not from headers that many include.
namespace engine {

/// Keeps members in the order written, which the stored forms depend on.
using Json = nlohmann::ordered_json;

bool isInt32(const Json& json);

/// Throws DataError naming `file`, the line and the column.
Json parseJson(const std::string& text, const std::string& file);

/// A place in a JSON file. Whatever is missing or of the wrong type throws a DataError that names
/// the file and the place. It must not outlive the Json.
class JsonReader {
 public:
  JsonReader(const Json& json, std::string file) : json_(json), step_(std::move(file)) {}

  bool has(const char* key) const { return json_.is_object() && json_.contains(key); }
  bool isNull() const { return json_.is_null(); }
  JsonReader operator[](const char* key) const;
  /// The elements of a list.
  std::vector<JsonReader> elements() const;
  /// The members of an object, in order.
  std::vector<JsonReader> members() const;
  /// The name of this member.
  const std::string& key() const { return step_; }

  std::string text() const;
  float number() const;
  int integer() const;
  bool flag() const;

  std::string text(const char* key, const std::string& fallback) const;
  float number(const char* key, float fallback) const;
  int integer(const char* key, int fallback) const;
  bool flag(const char* key, bool fallback) const;

  [[noreturn]] void fail(const std::string& problem) const;

 private:
  JsonReader(const Json& json, std::string step, const JsonReader& parent);

  const Json& json_;
  std::string step_;
  std::string above_;  ///< The file and the steps that lead here; empty at the top.
};

}  // namespace engine
