#include "engine/Json.h"

#include <limits>

namespace engine {

bool isInt32(const Json& json) {
  using Limits = std::numeric_limits<std::int32_t>;
  return json.is_number_integer() && json.get<double>() >= Limits::min() &&
         json.get<double>() <= Limits::max();
}

Json parseJson(const std::string& text, const std::string& file) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    const std::string what = error.what();
    throw DataError(file + ": " + what.substr(what.find("] ") + 2));
  }
}

JsonReader::JsonReader(const Json& json, std::string step, const JsonReader& parent)
    : json_(json),
      step_(std::move(step)),
      above_(parent.above_ + parent.step_ + (parent.above_.empty() ? ": /" : "/")) {}

JsonReader JsonReader::operator[](const char* key) const {
  if (!has(key)) fail(std::string("\"") + key + "\" is missing");
  return {json_.at(key), key, *this};
}

std::vector<JsonReader> JsonReader::elements() const {
  if (!json_.is_array()) fail("expected a list");
  std::vector<JsonReader> result;
  result.reserve(json_.size());
  for (const Json& element : json_) {
    result.push_back({element, std::to_string(result.size()), *this});
  }
  return result;
}

std::vector<JsonReader> JsonReader::members() const {
  if (!json_.is_object()) fail("expected an object");
  std::vector<JsonReader> result;
  result.reserve(json_.size());
  for (const auto& member : json_.items()) result.push_back({member.value(), member.key(), *this});
  return result;
}

std::string JsonReader::text() const {
  if (!json_.is_string()) fail("expected a text");
  return json_.get<std::string>();
}

float JsonReader::number() const {
  if (!json_.is_number()) fail("expected a number");
  return json_.get<float>();
}

int JsonReader::integer() const {
  if (!isInt32(json_)) fail("expected a whole number");
  return json_.get<int>();
}

bool JsonReader::flag() const {
  if (!json_.is_boolean()) fail("expected true or false");
  return json_.get<bool>();
}

std::string JsonReader::text(const char* key, const std::string& fallback) const {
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
