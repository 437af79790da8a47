#include "engine/Store.h"

#include "engine/Json.h"

namespace engine {

Store::Store(SaveSlot& slot, System& system) : slot_(slot), system_(system) {
  const std::optional<std::string> saved = slot_.read();
  if (!saved || load(*saved)) return;
  values_.clear();
  slotIsFree_ = slot_.setAside();
  system_.log(slotIsFree_ ? "The save could not be read; it was set aside."
                          : "The save could not be read or set aside; it is left untouched.");
}

bool Store::load(const std::string& saved) {
  const Json json = Json::parse(saved, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return false;
  for (const auto& entry : json.items()) {
    const Json& value = entry.value();
    if (isInt32(value)) {
      values_[entry.key()] = value.get<int>();
    } else {
      // A value of a foreign type is kept as text, for its reader to judge. The rest stay usable.
      values_[entry.key()] = value.is_string() ? value.get<std::string>() : value.dump();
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
  changed_ = false;
  Json json = Json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  const std::string saved = json.dump(1, ' ', false, Json::error_handler_t::replace);
  if ((slotIsFree_ && slot_.write(saved)) || failureLogged_) return;
  failureLogged_ = true;
  system_.log("Progress could not be saved; the game goes on without saving.");
}

}  // namespace engine
