#pragma once

#include "toolkit/Ref.h"
#include "toolkit/package/Definitions.h"

namespace toolkit {

class Component;

/// Selects one of a component's pages, each of which shows its own children and looks.
class Controller : public Counted {
 public:
  Controller(Component& owner, const ControllerDef& definition)
      : owner_(&owner), definition_(definition) {}

  const std::string& name() const { return definition_.name; }
  int page() const { return page_; }
  /// A page that does not exist is ignored.
  void setPage(int page);

 private:
  friend class Component;

  Component* owner_;
  const ControllerDef& definition_;
  int page_ = 0;
};

}  // namespace toolkit
