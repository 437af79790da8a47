#pragma once

#include "toolkit/objects/Image.h"

namespace toolkit {

/// An image that loops through its frames.
class MovieClip : public Image {
 protected:
  void configure(const ObjectDef& definition) override;
};

}  // namespace toolkit
