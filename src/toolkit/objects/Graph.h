#pragma once

#include "toolkit/objects/Object.h"

namespace toolkit {

/// A shape that takes touches over its box, even when it is clear.
class Graph : public Object {
 protected:
  Ref<Object> hitContent(Vec2 ownPoint) override {
    return box().contains(ownPoint) ? this : nullptr;
  }
};

}  // namespace toolkit
