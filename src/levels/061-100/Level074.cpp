#include "generated/UIQuorvex/Level074.h"

namespace UIQuorvex {
using namespace levels;

// No trick for once: the two gardens differ in four places.
class UI_Level74 : public generated::Level74 {
  void Init() override {
    addDifference(m_n16->m_n1, m_n16->m_n2, "t0");  // An apple.
    addDifference(m_n16->m_n3, m_n16->m_n4, "t1");  // The duck.
    addDifference(m_n16->m_n5, m_n16->m_n6, "t2");  // The tulip.
    addDifference(m_n16->m_n7, m_n16->m_n8, "t4");  // The butterfly.
  }

  void addDifference(const Ref<Object>& upper, const Ref<Object>& lower, const char* showRings) {
    const auto onFound = [this, upper, lower, showRings] {
      upper->onClick.clear();
      lower->onClick.clear();
      playSound("right");
      m_n16->play(showRings);
      win();
    };
    upper->onClick.set(onFound);
    lower->onClick.set(onFound);
  }

  void win() {
    if (++n < 4) return;
    setTouchable(false);
    finishAfter(0.5);
  }

  int n = 0;  ///< Differences found.
};

EXPORT_ITEM_CLASS(UI_Level74);

}  // namespace UIQuorvex
