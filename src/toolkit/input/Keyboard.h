#pragma once

#include <string>

#include "toolkit/objects/TextInput.h"

namespace toolkit {

/// Routes typing to the text input that was touched last. A touch elsewhere ends the editing.
class Keyboard {
 public:
  /// The input being edited, if any. A front end shows its keyboard while there is one.
  Ref<TextInput> focus() const;
  void setFocus(Ref<TextInput> input);

  void type(const std::string& utf8);
  void backspace();
  /// For keyboards that edit a text of their own and report all of it.
  void replaceText(const std::string& utf8);

 private:
  Ref<TextInput> focus_;
};

}  // namespace toolkit
