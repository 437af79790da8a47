#include "generated/UIQuorvex/Level058.h"

namespace UIQuorvex {
using namespace levels;

// The shop has no pear, but the sentence has.
class UI_Level58 : public generated::Level58 {
  void Init() override {
    useMarks({.tick = m_n8, .cross = m_n9});
    wrongOnTap({m_n1, m_n2, m_n3, m_n4}, Listen::Set);  // Backpack, bow, orange, apple.
    word()->onClick.set([this] {
      word()->onClick.clear();
      showRight(word());
      finishAfter(1);
    });
  }

  Ref<Object> word() const { return m_n6; }
};

EXPORT_ITEM_CLASS(UI_Level58);

}  // namespace UIQuorvex
