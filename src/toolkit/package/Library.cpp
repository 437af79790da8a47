#include "toolkit/package/Library.h"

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

Library::~Library() {
  for (const auto& entry : factories_) entry.second.forget();
}

void Library::addPackage(const std::string& path) {
  const PackageDef& package = readPackage(engine::current().assets.read(path), path);
  for (const ItemDef& item : package.items) {
    itemsByUrl_[item.self.itemUrl] = &item;
    urlsByName_[package.name + "/" + item.self.name] = item.self.itemUrl;
  }
}

bool Library::hasItem(const std::string& package, const std::string& item) const {
  return urlsByName_.count(package + "/" + item) > 0;
}

std::vector<std::string> Library::itemUrls() const {
  std::vector<std::string> urls;
  for (const auto& entry : itemsByUrl_) urls.push_back(entry.first);
  return urls;
}

const ItemDef& Library::itemAt(const std::string& url) const {
  const auto found = itemsByUrl_.find(url);
  if (found == itemsByUrl_.end()) throw engine::DataError(url + ": no package has this item");
  return *found->second;
}

Ref<Component> Library::createObject(const std::string& package, const std::string& item) {
  if (!hasItem(package, item)) throw engine::DataError(package + ": no item \"" + item + "\"");
  return createObjectFromUrl(urlsByName_.at(package + "/" + item));
}

Ref<Component> Library::createObjectFromUrl(const std::string& url) {
  return build(itemAt(url).self).as<Component>();
}

Ref<Object> Library::build(const ObjectDef& definition) {
  const auto factory = factories_.find(definition.itemUrl);
  const Ref<Object> object = factory == factories_.end() ? makePlain(definition.kind)
                                                         : Ref<Object>(factory->second.make());
  object->configure(definition);
  if (!definition.itemUrl.empty()) {
    object.as<Component>()->construct(itemAt(definition.itemUrl), definition);
  }
  return object;
}

}  // namespace toolkit
