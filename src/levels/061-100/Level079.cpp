#include "generated/UIQuorvex/Level079.h"

#include "levels/shared/AnswerForm.h"

namespace UIQuorvex {
using namespace levels;

// The letters are the top row of a keyboard.
class UI_Level79 : public generated::Level79 {
  void Init() override {
    useMarks({.tick = m_n8, .cross = m_n7});
    useAnswerForm({.input = m_n3, .clear = m_n4, .confirm = m_n5}, [this](const std::string& text) {
      if (text != "o" && text != "O") return showWrong(m_n3);
      setTouchable(false);
      showRight(m_n3);
      finishAfter(1);
    });
  }
};

EXPORT_ITEM_CLASS(UI_Level79);

}  // namespace UIQuorvex
