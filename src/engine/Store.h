#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/Services.h"

namespace engine {

/// The stored settings: named texts and integers. Writes are kept in memory until `commit`, so
/// that all that one event changed reaches the disk together or not at all.
class Store {
 public:
  /// Loads the save. One that cannot be read is set aside, or given up when that fails, so that
  /// saving goes on; the store starts empty.
  Store(SaveSlot& slot, System& system);

  bool has(const std::string& key) const { return values_.count(key) > 0; }
  bool hasInteger(const std::string& key) const;
  /// Empty when the key is missing or holds an integer.
  std::string text(const std::string& key) const;
  /// 0 when the key is missing or holds a text.
  int integer(const std::string& key) const;

  void setText(const std::string& key, std::string value) { set(key, std::move(value)); }
  void setInteger(const std::string& key, int value) { set(key, value); }
  void deleteAll();

  /// Saves if anything changed. After a failure the next change tries again.
  void commit();

  /// From a slot that took a write on and failed later.
  void writeFailed();
  /// From a slot that took the unreadable save's set-aside on and failed later.
  void setAsideFailed();

 private:
  using Value = std::variant<std::string, int>;

  bool load(const std::string& saved);
  void set(const std::string& key, Value value);

  SaveSlot& slot_;
  System& system_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
  bool failureLogged_ = false;
  std::string unreadable_;  ///< What the log says of an unreadable save, if there was one.
};

}  // namespace engine
