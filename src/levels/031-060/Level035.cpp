#include "generated/UIQuorvex/Level035.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// Two matches turn 2 - 5 = 9 into 2 + 3 = 5.
class UI_Level35 : public generated::Level35 {
  void Init() override {
    dragAndReturn({m_n4, m_n11, m_n16, m_n18, m_n19, m_n20});  // The decoys.
    // The upper left match of the 5 and the upper right one of the 9.
    dragAndDrop({m_n8, m_n3}, [this](const Drop& drop) {
      if (drop.isOn(m_n26)) {
        fill(drop, m_n28);  // The upright of the plus.
      } else if (drop.isOn(m_n27)) {
        fill(drop, m_n29);  // The upper right of the 3.
      } else {
        drop.sendHome();
      }
    });
  }

  void fill(const Drop& drop, const Ref<Object>& matchInGap) {
    drop.piece->setVisible(false);
    drop.under->setVisible(false);
    matchInGap->setVisible(true);
    if (--i == 0) win();
  }

  void win() {
    setTouchable(false);
    finishAfter(1);
  }

  int i = 2;  ///< Gaps still open.
};

EXPORT_ITEM_CLASS(UI_Level35);

}  // namespace UIQuorvex
