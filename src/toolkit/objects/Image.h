#pragma once

#include "toolkit/objects/Object.h"

namespace toolkit {

class Image : public Object {
 public:
  /// Empty for an image that is only its shape and decorations.
  const std::string& picture() const { return picture_; }
  void setPicture(const std::string& picture);
  void setLook(const Look& look) override;

 protected:
  void configure(const ObjectDef& definition) override;
  void drawContent(Canvas& canvas) override;

 private:
  std::string picture_;
};

}  // namespace toolkit
