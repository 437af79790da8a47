#pragma once

#include "toolkit/objects/TextField.h"

namespace toolkit {

/// A line that the player types. The Keyboard does the editing.
class TextInput : public TextField {
 public:
  /// In characters.
  int maxLength() const { return maxLength_; }
  /// A hint for on-screen keyboards; any text is accepted.
  bool numeric() const { return numeric_; }
  void showCaret(bool shown);

 protected:
  void configure(const ObjectDef& definition) override;
  void drawContent(Canvas& canvas) override;
  Ref<Object> hitContent(Vec2 ownPoint) override;

 private:
  std::string prompt_;
  int maxLength_ = 0;
  bool numeric_ = false;
  bool caretShown_ = false;
};

}  // namespace toolkit
