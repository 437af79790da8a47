#pragma once

#include "levels/Level.h"
#include "toolkit/objects/TextInput.h"

namespace levels {

/// An input for a typed answer, with its two buttons.
struct AnswerForm {
  Ref<toolkit::TextInput> input;
  Ref<Object> clear;
  Ref<Object> confirm;
};

/// Wires the buttons. The confirm button hands the text, exactly as typed, to `onConfirm`.
inline void useAnswerForm(const AnswerForm& form,
                          std::function<void(const std::string&)> onConfirm) {
  form.clear->onClick.set([input = form.input] { input->setText(""); });
  form.confirm->onClick.set(
      [input = form.input, onConfirm = std::move(onConfirm)] { onConfirm(input->text()); });
}

}  // namespace levels
