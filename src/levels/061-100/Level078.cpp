#include "generated/UIQuorvex/Level078.h"

namespace UIQuorvex {
using namespace levels;

// The orange is still green. The only orange "one" is the word.
class UI_Level78 : public generated::Level78 {
  void Init() override {
    useMarks({.tick = m_n8, .cross = m_n9});
    wrongOnTap({m_n1, m_n2, m_n3, m_n4});  // Rocket, apple, shoe, orange.
    word()->onClick.set([this] {
      showRight(word());
      setTouchable(false);
      finishAfter(1);
    });
  }

  Ref<Object> word() const { return m_n6; }
};

EXPORT_ITEM_CLASS(UI_Level78);

}  // namespace UIQuorvex
