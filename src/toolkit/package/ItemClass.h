#pragma once

#include "toolkit/Stage.h"
#include "toolkit/objects/Button.h"
#include "toolkit/objects/Graph.h"
#include "toolkit/objects/Group.h"
#include "toolkit/objects/Image.h"
#include "toolkit/objects/List.h"
#include "toolkit/objects/MovieClip.h"
#include "toolkit/objects/ProgressBar.h"
#include "toolkit/objects/TextInput.h"

namespace toolkit {

/// What every generated class has. `Self` is the finished class and `Base` the item's kind.
template <class Self, class Base>
class ItemClass : public Base {
 public:
  /// The newest object of the class, even after it has been removed.
  static inline Ref<Self> Instance;

  static Ref<Self> CreateInstance() {
    return stage().packages.createObjectFromUrl(Self::URL).template as<Self>();
  }

  static Factory factory() {
    return {[]() -> Ref<Component> { return Instance = new Self; }, [] { Instance = nullptr; }};
  }

 protected:
  template <class T>
  void fetchChild(Ref<T>& field, int index) {
    field = this->childAt(index).template as<T>();
    if (!field) this->rejectChild(index);
  }
};

}  // namespace toolkit

/// Hands a hand-written class to its package's binder, which knows only the name.
#define EXPORT_ITEM_CLASS(Class)       \
  toolkit::Factory factoryOf(Class*) { \
    return Class::factory();           \
  }                                    \
  static_assert(std::is_base_of_v<toolkit::Component, Class>)
