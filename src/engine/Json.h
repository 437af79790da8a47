#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Services.h"

namespace engine {

/// A JSON value. An object keeps its members in the order written, which the stored forms depend
/// on. Objects are small, so a member is found by looking through them.
class Json {
 public:
  using Member = std::pair<std::string, Json>;

  Json() : kind_(Kind::Null), integer_(0) {}
  Json(bool flag) : kind_(Kind::Bool), flag_(flag) {}
  Json(int integer) : kind_(Kind::Integer), integer_(integer) {}
  Json(std::int64_t integer) : kind_(Kind::Integer), integer_(integer) {}
  Json(double number) : kind_(Kind::Double), double_(number) {}
  Json(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
  Json(const char* text) : Json(std::string(text)) {}
  static Json array(std::vector<Json> elements = {});
  static Json object(std::vector<Member> members = {});

  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json() { reset(); }

  bool isNull() const { return kind_ == Kind::Null; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isNumber() const { return isInteger() || kind_ == Kind::Double; }
  /// A number written without a fraction or an exponent, that fits in 64 bits.
  bool isInteger() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
  bool isInt32() const;
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }

  // A value of another kind gives false, 0 or nothing.
  bool flag() const { return isBool() && flag_; }
  /// Only for an integer that fits in 64 signed bits.
  std::int64_t integer() const { return kind_ == Kind::Integer ? integer_ : 0; }
  double number() const;
  /// An integer goes to float directly, since by way of a double it could round twice.
  float toFloat() const;
  const std::string& text() const;
  const std::vector<Json>& elements() const;
  const std::vector<Member>& members() const;

  /// The member's value; null when there is none or this is no object.
  const Json* find(std::string_view key) const;
  Json* find(std::string_view key);
  /// Appends to an array.
  void push(Json element);
  /// Replaces the member's value, or appends the member to an object.
  void set(std::string_view key, Json value);

  /// Without spaces. Text that is not valid UTF-8 is mended with U+FFFD, here and below.
  std::string dump() const;
  /// With a line for each element and member, and one space of indent for each level.
  std::string dumpIndented() const;

 private:
  friend class JsonParser;
  friend class JsonWriter;
  enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Double, String, Array, Object };

  void reset();
  void take(Json& other) noexcept;

  Kind kind_;
  union {
    bool flag_;
    std::int64_t integer_;
    std::uint64_t unsigned_;  ///< Only above the largest std::int64_t.
    double double_;
    std::string text_;
    std::vector<Json> elements_;
    std::vector<Member> members_;
  };
};

/// Throws DataError naming `file`, the line and the column.
Json parseJson(std::string_view text, const std::string& file);
/// Nothing when the text is not JSON.
std::optional<Json> tryParseJson(std::string_view text);

/// A place in a JSON file. Whatever is missing or of the wrong type throws a DataError that names
/// the file and the place. It must not outlive the Json.
class JsonReader {
 public:
  JsonReader(const Json& json, std::string file) : json_(json), step_(std::move(file)) {}

  bool has(const char* key) const { return json_.find(key) != nullptr; }
  bool isNull() const { return json_.isNull(); }
  bool isNumber() const { return json_.isNumber(); }
  bool isString() const { return json_.isString(); }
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
