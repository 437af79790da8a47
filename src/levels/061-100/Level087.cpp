#include "generated/UIQuorvex/Level087.h"

#include "levels/shared/Phone.h"
#include "toolkit/input/LongPress.h"

namespace UIQuorvex {
using namespace levels;

// The button stays on its shelf only if a finger holds it while the phone is turned over.
class UI_Level87 : public generated::Level87 {
  void Init() override {
    auto& grip = button()->addGesture<toolkit::LongPress>();
    grip.onBegin.set([this] { can = false; });
    grip.onEnd.set([this] { can = true; });
    // A press that the system takes away has no end of its own.
    button()->onTouchEnd.set([this](const Event& touch) {
      if (touch.cancelled) can = true;
    });
    onTurn(Home::Top, [this] { sucess(); });
  }

  void sucess() {
    if (can) {
      play("t2");  // The button falls.
      play("t0");  // Only a replay brings it back.
      return;
    }
    playSound("right");
    m_n1->setPosition({0, 0});  // The tick, which "t1" shows at an offset from there.
    play("t1");
    setTouchable(false);
    finishAfter(1);
  }

  Ref<Object> button() const { return m_n3; }

  bool can = true;  ///< The button can fall: nothing holds it.
};

EXPORT_ITEM_CLASS(UI_Level87);

}  // namespace UIQuorvex
