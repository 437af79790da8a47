/*
 * Finds items by URL or by "package/item" and builds objects from them. Adding a package indexes
 * the items it holds and notes, for those kept in parts, which file to read; the first lookup of
 * such an item reads its part and indexes all that the part holds. Building takes the registered
 * factory for the URL, or else a plain object of the definition's kind, then configures it and, if
 * it has a URL, constructs it from its item.
 */
#include "toolkit/package/Library.h"

#include <set>

#include "engine/Engine.h"
#include "toolkit/package/ItemClass.h"
#include "toolkit/package/PackageReader.h"

namespace toolkit {
namespace {

Ref<Object> makePlain(Kind kind) {
  switch (kind) {
    case Kind::Graph:
      return new Graph;
    case Kind::Image:
      return new Image;
    case Kind::Text:
      return new TextField;
    case Kind::Input:
      return new TextInput;
    case Kind::Group:
      return new Group;
    case Kind::Clip:
      return new MovieClip;
    case Kind::List:
      return new List;
    case Kind::Button:
      return new Button;
    case Kind::Progress:
      return new ProgressBar;
    case Kind::Component:
      break;
  }
  return new Component;
}

}  // namespace

// Each class's `Instance` is static and outlives the library, so it has to be cleared here or it
// would go on referring to an object.
Library::~Library() {
  for (const auto& entry : factories_) entry.second.forget();
}

void Library::addPackage(const std::string& path) {
  const PackageDef& package = readPackage(engine::current().assets.read(path), path);
  addItems(package);
  for (const PartDef& part : package.parts) {
    for (const auto& [name, url] : part.items) {
      partFilesByUrl_[url] = part.file;
      urlsByName_[package.name + "/" + name] = url;
    }
  }
}

void Library::addItems(const PackageDef& package) {
  for (const ItemDef& item : package.items) {
    // A pointer is enough, because `readPackage` keeps every definition it returns until the
    // process ends.
    itemsByUrl_[item.self.itemUrl] = &item;
    partFilesByUrl_.erase(item.self.itemUrl);
    urlsByName_[package.name + "/" + item.self.name] = item.self.itemUrl;
  }
}

bool Library::hasItem(const std::string& package, const std::string& item) const {
  return urlsByName_.count(package + "/" + item) > 0;
}

bool Library::prepare(const std::string& package, const std::string& item,
                      std::function<void()> onReady) {
  return engine::current().assets.prepare(package + "/" + item, std::move(onReady));
}

std::vector<std::string> Library::itemUrls() const {
  std::vector<std::string> urls;
  for (const auto& entry : urlsByName_) urls.push_back(entry.second);
  return urls;
}

const ItemDef& Library::itemAt(const std::string& url) {
  if (const auto found = itemsByUrl_.find(url); found != itemsByUrl_.end()) return *found->second;
  const auto part = partFilesByUrl_.find(url);
  if (part == partFilesByUrl_.end()) throw engine::DataError(url + ": no package has this item");
  // A copy, because `addItems` erases the entry that `part` points to, and the name is still
  // needed for the error below.
  const std::string file = part->second;
  addItems(readPackage(engine::current().assets.read(file), file));
  if (!itemsByUrl_.count(url)) throw engine::DataError(file + ": lacks the item " + url);
  return *itemsByUrl_.at(url);
}

const std::string& Library::urlOf(const std::string& package, const std::string& item) const {
  const auto found = urlsByName_.find(package + "/" + item);
  if (found == urlsByName_.end()) throw engine::DataError(package + ": no item \"" + item + "\"");
  return found->second;
}

void Library::readAhead(const std::string& package, const std::string& item) {
  std::set<std::string> seen;
  std::vector<std::string> waiting{urlOf(package, item)};
  // The lambda is handed to itself as `self`, since it cannot name itself, and so reaches
  // decorations and cells at any depth.
  const auto collect = [&waiting](const ObjectDef& object, const auto& self) -> void {
    for (const std::string* url : {&object.itemUrl, &object.cellUrl}) {
      if (!url->empty()) waiting.push_back(*url);
    }
    for (const ObjectDef& inner : object.decorations) self(inner, self);
    for (const ObjectDef& inner : object.cells) self(inner, self);
  };
  // A URL that no package knows counts as at hand too, so that `itemAt` throws for it instead of
  // it being passed over in silence.
  const auto isAtHand = [this](const std::string& url) {
    const auto part = partFilesByUrl_.find(url);
    return itemsByUrl_.count(url) || part == partFilesByUrl_.end() ||
           engine::current().assets.exists(part->second);
  };
  while (!waiting.empty()) {
    // Taken out of the list before `collect` runs, because that appends to `waiting` and may move
    // its strings.
    const std::string url = std::move(waiting.back());
    waiting.pop_back();
    // An item used in several places is walked once, which also ends the walk if items refer to
    // each other in a circle.
    if (!seen.insert(url).second || !isAtHand(url)) continue;
    for (const ObjectDef& child : itemAt(url).children) collect(child, collect);
  }
}

Ref<Component> Library::createObject(const std::string& package, const std::string& item) {
  return createObjectFromUrl(urlOf(package, item));
}

Ref<Component> Library::createObjectFromUrl(const std::string& url) {
  return build(itemAt(url).self).as<Component>();
}

Ref<Component> Library::createObjectAhead(const std::string& url,
                                          std::vector<Ref<Transition>>& held) {
  // Clears the slot on every way out, also when building throws; otherwise later objects would put
  // their transitions in a list that may be gone.
  struct Release {
    std::vector<Ref<Transition>>*& slot;
    ~Release() { slot = nullptr; }
  } release{heldTransitions_};
  heldTransitions_ = &held;
  return createObjectFromUrl(url);
}

Ref<Object> Library::build(const ObjectDef& definition) {
  const auto factory = factories_.find(definition.itemUrl);
  const Ref<Object> object = factory == factories_.end() ? makePlain(definition.kind)
                                                         : Ref<Object>(factory->second.make());
  object->configure(definition);
  if (!definition.itemUrl.empty()) {
    // The definition describes this one use of the item, and the item brings the children,
    // controllers and transitions. For an object created by URL, the definition is the item's own
    // `self`.
    object.as<Component>()->construct(itemAt(definition.itemUrl), definition);
  }
  return object;
}

}  // namespace toolkit
