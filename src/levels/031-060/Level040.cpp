#include "generated/UIQuorvex/Level040.h"

#include "toolkit/input/LongPress.h"

namespace UIQuorvex {
using namespace levels;

// A tap's arrow drops short; holding the button draws the bow fully.
class UI_Level40 : public generated::Level40 {
  void Init() override {
    button()->onClick.set([this] { shootShort(); });
    button()->addGesture<toolkit::LongPress>().onBegin.set([this] { drawAndShoot(); });
    // The bar creeps up while the finger rests, so that holding on looks worth it.
    button()->onTouchBegin.add([this] {
      if (!drawn_) play("t5");
    });
    button()->onTouchEnd.add([this] {
      if (!drawn_) play("t6");
    });
  }

  void shootShort() {
    play("t3", [this] {
      playSound("wrong");
      play("t0");
    });
  }

  void drawAndShoot() {
    if (std::exchange(drawn_, true)) return;
    button()->onClick.clear();
    play("t4", [this] { play("t2", [this] { after(1, [this] { cheer(); }); }); });
  }

  void cheer() {
    setTouchable(false);
    playSound("right");
    finishAfter("t1");
  }

  Ref<Object> button() const { return m_n6; }

  bool drawn_ = false;
};

EXPORT_ITEM_CLASS(UI_Level40);

}  // namespace UIQuorvex
