#include "generated/UIQuorvex/Level095.h"

#include "levels/shared/AnswerForm.h"

namespace UIQuorvex {
using namespace levels;

// Each number is worth the loops in its digits.
class UI_Level95 : public generated::Level95 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    useAnswerForm({.input = m_n8, .clear = m_n5, .confirm = m_n6}, [this](const std::string& text) {
      if (text != "6") return showWrong(m_n8);
      setTouchable(false);
      showRight(m_n8);
      finishAfter(1);
    });
  }
};

EXPORT_ITEM_CLASS(UI_Level95);

}  // namespace UIQuorvex
