#pragma once

#include <map>
#include <string>
#include <vector>

#include "toolkit/objects/Component.h"

namespace toolkit {

/// How to make the class that stands for an item.
struct Factory {
  Ref<Component> (*make)();
  /// Lets go of the class's `Instance`.
  void (*forget)();
};

/// The packages that have been added, and the classes registered for their items.
/// Whatever is missing or malformed throws engine::DataError.
class Library {
 public:
  ~Library();

  /// `path` is an asset, such as "packages/en/Components.json". The package's parts are read
  /// when one of their items is first built.
  void addPackage(const std::string& path);
  void setFactory(const std::string& url, Factory factory) { factories_[url] = factory; }
  int factoryCount() const { return static_cast<int>(factories_.size()); }

  bool hasItem(const std::string& package, const std::string& item) const;
  /// Whether the item, its parts and its pictures are at hand, as the assets' `prepare`.
  bool prepare(const std::string& package, const std::string& item, std::function<void()> onReady);
  std::vector<std::string> itemUrls() const;

  /// Reads now the parts that building the item will need, so that building it takes less time.
  /// Those whose files have yet to come are left until then.
  void readAhead(const std::string& package, const std::string& item);
  Ref<Component> createObject(const std::string& package, const std::string& item);
  Ref<Component> createObjectFromUrl(const std::string& url);
  /// Builds the item before it is shown: the transitions that would play as it is built are put in
  /// `held` instead, for the caller to play when it shows it.
  Ref<Component> createObjectAhead(const std::string& url, std::vector<Ref<Transition>>& held);
  /// Where those transitions wait while an item is built ahead; null otherwise.
  std::vector<Ref<Transition>>* heldTransitions() const { return heldTransitions_; }
  Ref<Object> build(const ObjectDef& definition);

 private:
  std::vector<Ref<Transition>>* heldTransitions_ = nullptr;
  /// Throws engine::DataError if the package has no such item.
  const std::string& urlOf(const std::string& package, const std::string& item) const;
  const ItemDef& itemAt(const std::string& url);
  void addItems(const PackageDef& package);

  std::map<std::string, const ItemDef*> itemsByUrl_;
  /// The file of each item that has not been read yet.
  std::map<std::string, std::string> partFilesByUrl_;
  std::map<std::string, std::string> urlsByName_;  ///< By "package/item".
  std::map<std::string, Factory> factories_;
};

}  // namespace toolkit
