/*
 * Holds one JSON value of a changing kind, with `kind_` telling which of the overlapping members
 * is alive. Strings, arrays and objects are therefore built with placement new and destroyed by
 * hand in `reset`, while numbers are copied as raw bytes. `take` moves a value over and leaves its
 * source null. The accessors do not fail on a wrong kind but give 0, an empty value or null.
 */
#include "engine/Json.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace engine {
namespace {

// Lives as long as the program, so that `text` can return a reference even when there is no
// string.
const std::string& noText() {
  static const std::string empty;
  return empty;
}

template <class T>
const std::vector<T>& none() {
  static const std::vector<T> empty;
  return empty;
}

}  // namespace

Json Json::array(std::vector<Json> elements) {
  Json json;
  json.kind_ = Kind::Array;
  new (&json.elements_) std::vector<Json>(std::move(elements));
  return json;
}

Json Json::object(std::vector<Member> members) {
  Json json;
  json.kind_ = Kind::Object;
  new (&json.members_) std::vector<Member>(std::move(members));
  return json;
}

Json::Json(const Json& other) : kind_(Kind::Null), integer_(0) {
  switch (other.kind_) {
    case Kind::String:
      new (&text_) std::string(other.text_);
      break;
    case Kind::Array:
      new (&elements_) std::vector<Json>(other.elements_);
      break;
    case Kind::Object:
      new (&members_) std::vector<Member>(other.members_);
      break;
    default:
      // Copies the shared bytes, whichever kind of number they hold.
      std::memcpy(&integer_, &other.integer_, sizeof integer_);
  }
  kind_ = other.kind_;
}

Json::Json(Json&& other) noexcept : kind_(Kind::Null), integer_(0) {
  take(other);
}

// Each copies or takes `other` first, since it may be a part of this.

Json& Json::operator=(const Json& other) {
  // The copy is finished before the old value goes, so a copy that throws leaves this one
  // unchanged.
  if (this != &other) *this = Json(other);
  return *this;
}

Json& Json::operator=(Json&& other) noexcept {
  if (this != &other) {
    // For `json = std::move(child)`, where `child` is an element of `json`, `reset` would destroy
    // the child before it was taken.
    Json taken(std::move(other));
    reset();
    take(taken);
  }
  return *this;
}

// Ends as null with nothing left to destroy, so a second call does no harm.
void Json::reset() {
  switch (kind_) {
    case Kind::String:
      text_.~basic_string();
      break;
    case Kind::Array:
      elements_.~vector();
      break;
    case Kind::Object:
      members_.~vector();
      break;
    default:
      break;
  }
  kind_ = Kind::Null;
  integer_ = 0;
}

// This value must hold no string, array or object beforehand, as it would be overwritten without
// being destroyed.
void Json::take(Json& other) noexcept {
  switch (other.kind_) {
    case Kind::String:
      new (&text_) std::string(std::move(other.text_));
      break;
    case Kind::Array:
      new (&elements_) std::vector<Json>(std::move(other.elements_));
      break;
    case Kind::Object:
      new (&members_) std::vector<Member>(std::move(other.members_));
      break;
    default:
      std::memcpy(&integer_, &other.integer_, sizeof integer_);
  }
  kind_ = other.kind_;
  // A moved-from string or vector still has to be destroyed.
  other.reset();
}

// Only the Integer kind can pass: 2147483647 does, 2147483648 does not.
bool Json::isInt32() const {
  return kind_ == Kind::Integer && integer_ >= std::numeric_limits<std::int32_t>::min() &&
         integer_ <= std::numeric_limits<std::int32_t>::max();
}

double Json::number() const {
  switch (kind_) {
    case Kind::Integer:
      return static_cast<double>(integer_);
    case Kind::Unsigned:
      return static_cast<double>(unsigned_);
    case Kind::Double:
      return double_;
    default:
      return 0;
  }
}

// Integers go straight to float, since a detour through double can round twice. 2^60 + 2^36 + 1
// loses its 1 in a double, and the tie that remains then rounds down instead of up.
float Json::toFloat() const {
  switch (kind_) {
    case Kind::Integer:
      return static_cast<float>(integer_);
    case Kind::Unsigned:
      return static_cast<float>(unsigned_);
    default:
      return static_cast<float>(number());
  }
}

const std::string& Json::text() const {
  return isString() ? text_ : noText();
}

const std::vector<Json>& Json::elements() const {
  return isArray() ? elements_ : none<Json>();
}

const std::vector<Json::Member>& Json::members() const {
  return isObject() ? members_ : none<Member>();
}

// Searches in order, so the first of several equal keys wins.
const Json* Json::find(std::string_view key) const {
  if (!isObject()) return nullptr;
  for (const Member& member : members_) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

// The pointer holds only until a member is added, which may move the others.
Json* Json::find(std::string_view key) {
  return const_cast<Json*>(static_cast<const Json*>(this)->find(key));
}

void Json::push(Json element) {
  if (isArray()) elements_.push_back(std::move(element));
}

// A known key keeps its position and a new one goes to the end. On anything but an object this
// does nothing.
void Json::set(std::string_view key, Json value) {
  if (Json* const found = find(key)) {
    *found = std::move(value);
  } else if (isObject()) {
    members_.emplace_back(std::string(key), std::move(value));
  }
}

}  // namespace engine
