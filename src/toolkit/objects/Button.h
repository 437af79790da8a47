#pragma once

#include "toolkit/objects/Component.h"

namespace toolkit {

/// A component whose controller "button" is on page 1 while a finger holds it.
class Button : public Component {
 protected:
  void onPressed(bool pressed) override {
    Component::onPressed(pressed);
    if (const auto state = controller("button")) state->setPage(pressed ? 1 : 0);
  }
};

}  // namespace toolkit
