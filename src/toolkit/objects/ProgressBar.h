#pragma once

#include "toolkit/objects/Component.h"

namespace toolkit {

/// A component whose child "bar" is cut to the share of its width that the package gives.
class ProgressBar : public Component {
 protected:
  void configure(const ObjectDef& definition) override {
    Component::configure(definition);
    value_ = definition.value;
  }

  void onConstruct() override {
    if (const auto bar = child("bar")) bar->setSize(bar->size() * Vec2{value_, 1});
  }

 private:
  float value_ = 0;
};

}  // namespace toolkit
