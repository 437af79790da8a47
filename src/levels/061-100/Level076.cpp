#include "generated/UIQuorvex/Level076.h"

namespace UIQuorvex {
using namespace levels;

// The sixth key has its teeth on the other side, and no turning can change that.
class UI_Level76 : public generated::Level76 {
  void Init() override {
    useMarks({.tick = m_n12, .cross = m_n13});
    wrongOnTap({m_n21, m_n22, m_n23, m_n24, m_n25, m_n27, m_n28, m_n29});
    m_n26->onClick.set([this] {
      setTouchable(false);
      showRight(m_n26);
      finish();
    });
  }
};

EXPORT_ITEM_CLASS(UI_Level76);

}  // namespace UIQuorvex
