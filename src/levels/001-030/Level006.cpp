#include "generated/Level10/Level006.h"

#include "levels/shared/Pinch.h"
#include "toolkit/Stage.h"

namespace Level10 {
using namespace levels;

// The wire is broken: one finger bridges the gap while another pulls the cord.
class UI_Level6 : public generated::Level6 {
  void Init() override {
    setMultiTouch(true);
    cord()->onTouchBegin.set([this] {
      play("t0");
      touchBegin(cord());
    });
    cord()->onTouchEnd.set([this] {
      play("t3");
      touchEnd();
    });
    gap()->onTouchBegin.set([this] { touchBegin(gap()); });
    gap()->onTouchEnd.set([this] { touchEnd(); });
  }

  void touchBegin(const Ref<Object>& touched) {
    if (fingers() == 1 && !last) last = touched;
    if (fingers() == 2 && last && last != touched) Win();
  }

  void touchEnd() {
    if (fingers() == 0) last = nullptr;
  }

  void Win() {
    setTouchable(false);
    playSound("right");
    finishAfter("t1");
  }

  static int fingers() { return toolkit::stage().touches.count(); }
  Ref<Object> cord() const { return m_n1; }
  Ref<Object> gap() const { return m_n4; }

  Ref<Object> last;  ///< The cord or the gap, if the first finger landed on one.
};

EXPORT_ITEM_CLASS(UI_Level6);

}  // namespace Level10
