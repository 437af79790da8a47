#pragma once

#include <set>

#include "levels/shared/AnswerForm.h"

namespace levels {

/// A level that is won by typing its answer.
class TypedLevel : public Level {
 protected:
  /// Any one of `answers`, typed exactly, wins a second later.
  void askFor(std::set<std::string> answers, const AnswerForm& form) {
    useAnswerForm(form, [this, answers, input = form.input](const std::string& text) {
      if (answers.count(text) == 0) return showWrong(input);
      setTouchable(false);
      showRight(input);
      finishAfter(1);
    });
  }
};

}  // namespace levels
