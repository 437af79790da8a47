/*
 * Reads the slot's JSON object into a map once, at construction, answers lookups from that map,
 * and writes the whole map back on `commit`. Changes only raise `changed_`, which `commit` checks
 * and lowers. Failures that the slot reports later enter through the same two methods that handle
 * the immediate ones.
 */
#include "engine/Store.h"

#include "engine/Json.h"

namespace engine {

namespace {

/// Enough to tell a save from another, without flooding the log.
std::string describe(const std::string& saved) {
  constexpr std::size_t kShown = 40;
  const std::string shown = Json(saved.substr(0, kShown)).dump();
  return std::to_string(saved.size()) + " bytes, " +
         (saved.size() > kShown ? "beginning " + shown : shown);
}

}  // namespace

Store::Store(SaveSlot& slot, System& system) : slot_(slot), system_(system) {
  const std::optional<std::string> saved = slot_.read();
  if (!saved || load(*saved)) return;
  values_.clear();
  // Filled before the set-aside is tried, because `setAsideFailed` logs it, whether called below
  // or later by the slot.
  unreadable_ = describe(*saved);
  if (slot_.setAside()) {
    system_.log("The save could not be read; it was set aside.");
  } else {
    setAsideFailed();
  }
}

void Store::setAsideFailed() {
  // Keeping it would stop every later save, and cost the player all that follows.
  system_.log(
      "The save could not be read, and there is no room to set it aside: the next save "
      "replaces it. It held " +
      unreadable_ + ".");
}

bool Store::load(const std::string& saved) {
  const std::optional<Json> json = tryParseJson(saved);
  if (!json || !json->isObject()) return false;
  for (const auto& [key, value] : json->members()) {
    // An integer beyond 32 bits counts as foreign too: 3000000000 becomes the text "3000000000",
    // and `integer` then gives 0.
    if (value.isInt32()) {
      values_[key] = static_cast<int>(value.integer());
    } else {
      // A value of a foreign type is kept as text, for its reader to judge. The rest stay usable.
      values_[key] = value.isString() ? value.text() : value.dump();
    }
  }
  return true;
}

bool Store::hasInteger(const std::string& key) const {
  return has(key) && std::holds_alternative<int>(values_.at(key));
}

std::string Store::text(const std::string& key) const {
  return has(key) && !hasInteger(key) ? std::get<std::string>(values_.at(key)) : "";
}

int Store::integer(const std::string& key) const {
  return hasInteger(key) ? std::get<int>(values_.at(key)) : 0;
}

void Store::set(const std::string& key, Value value) {
  // The comparison includes the type, so the text "1" over the integer 1 is a change, while an
  // equal value causes no write.
  if (has(key) && values_.at(key) == value) return;
  values_[key] = std::move(value);
  changed_ = true;
}

void Store::deleteAll() {
  values_.clear();
  changed_ = true;
}

void Store::commit() {
  if (!changed_) return;
  // Lowered before the write, so a failed save is not repeated by each later `commit`; the values
  // stay in the map and go out whole after the next change.
  changed_ = false;
  std::vector<Json::Member> members;
  for (const auto& [key, value] : values_) {
    const int* const integer = std::get_if<int>(&value);
    members.emplace_back(key, integer ? Json(*integer) : Json(std::get<std::string>(value)));
  }
  if (!slot_.write(Json::object(std::move(members)).dumpIndented())) writeFailed();
}

void Store::writeFailed() {
  if (failureLogged_) return;
  failureLogged_ = true;
  system_.log("Progress could not be saved; the game goes on without saving.");
}

}  // namespace engine
