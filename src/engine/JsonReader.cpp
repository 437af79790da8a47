/*
 * Reads a Json tree with strict types, while each reader carries the path that led to it. Stepping
 * to a member or an element makes a new reader with a longer path, and every mismatch ends in
 * `fail`, which puts that path before the problem.
 */
#include "engine/Json.h"

namespace engine {

// The top reader's step is the file name, and its empty `above_` selects the ": /" that follows
// it. A fault in element 2 of "list" then reads "a.json: /list/2: expected a number".
JsonReader::JsonReader(const Json& json, std::string step, const JsonReader& parent)
    : json_(json),
      step_(std::move(step)),
      above_(parent.above_ + parent.step_ + (parent.above_.empty() ? ": /" : "/")) {}

JsonReader JsonReader::operator[](const char* key) const {
  const Json* const found = json_.find(key);
  // Fails on this reader, so the path names the object that lacks the key.
  if (!found) fail(std::string("\"") + key + "\" is missing");
  return {*found, key, *this};
}

std::vector<JsonReader> JsonReader::elements() const {
  if (!json_.isArray()) fail("expected a list");
  std::vector<JsonReader> result;
  result.reserve(json_.elements().size());
  for (const Json& element : json_.elements()) {
    // The size before the push is the element's index, counted from 0.
    result.push_back({element, std::to_string(result.size()), *this});
  }
  return result;
}

std::vector<JsonReader> JsonReader::members() const {
  if (!json_.isObject()) fail("expected an object");
  std::vector<JsonReader> result;
  result.reserve(json_.members().size());
  for (const Json::Member& member : json_.members()) {
    result.push_back({member.second, member.first, *this});
  }
  return result;
}

std::string JsonReader::text() const {
  if (!json_.isString()) fail("expected a text");
  return json_.text();
}

float JsonReader::number() const {
  if (!json_.isNumber()) fail("expected a number");
  return json_.toFloat();
}

int JsonReader::integer() const {
  if (!json_.isInt32()) fail("expected a whole number");
  return static_cast<int>(json_.integer());
}

bool JsonReader::flag() const {
  if (!json_.isBool()) fail("expected true or false");
  return json_.flag();
}

std::string JsonReader::text(const char* key, const std::string& fallback) const {
  // The fallback serves only for a missing key. A member that is there with the wrong type, null
  // included, still throws.
  return has(key) ? (*this)[key].text() : fallback;
}

float JsonReader::number(const char* key, float fallback) const {
  return has(key) ? (*this)[key].number() : fallback;
}

int JsonReader::integer(const char* key, int fallback) const {
  return has(key) ? (*this)[key].integer() : fallback;
}

bool JsonReader::flag(const char* key, bool fallback) const {
  return has(key) ? (*this)[key].flag() : fallback;
}

void JsonReader::fail(const std::string& problem) const {
  throw DataError(above_ + step_ + ": " + problem);
}

}  // namespace engine
