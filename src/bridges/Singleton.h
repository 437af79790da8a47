#pragma once

#include "engine/Scene.h"

namespace bridges {

/// The first of its class to be created becomes `instance`; a later one destroys itself.
template <class Self>
class Singleton : public engine::SceneObject {
 public:
  static inline Self* instance = nullptr;

  ~Singleton() override {
    if (isInstance_) instance = nullptr;
  }

  void onCreate() final {
    if (!instance) {
      instance = static_cast<Self*>(this);
      isInstance_ = true;
    }
    if (!isInstance_) destroy();
  }

 private:
  bool isInstance_ = false;
};

}  // namespace bridges
