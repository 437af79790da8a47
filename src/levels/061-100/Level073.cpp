#include "generated/UIQuorvex/Level073.h"

#include "levels/shared/AnswerForm.h"

namespace UIQuorvex {
using namespace levels;

// One of the digits is 0, and so is the product.
class UI_Level73 : public generated::Level73 {
  void onBegin() override {
    Level::onBegin();
    useMarks({.tick = m_n8, .cross = m_n9});
    useAnswerForm({.input = m_n2, .clear = m_n5, .confirm = m_n6}, [this](const std::string& text) {
      if (text != "0") return showWrong(m_n2);
      m_n6->onClick.clear();  // The right answer is taken once.
      showRight(m_n2);
      finish();
    });
  }
};

EXPORT_ITEM_CLASS(UI_Level73);

}  // namespace UIQuorvex
