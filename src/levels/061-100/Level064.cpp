#include "generated/UIQuorvex/Level064.h"

#include "levels/shared/CarriedBall.h"

namespace UIQuorvex {
using namespace levels;

// Only the basketball moves, and out of bounds is off the side of the screen.
class UI_Level64 : public generated::Level64 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = m_n7});
    wrongOnTap({m_n1, m_n2, m_n3, m_n4});
    offerBall(m_n1, [this] { carryOff(); });
  }

  void carryOff() {
    setTouchable(false);
    playSound("right");
    ballRelay().level64can = true;
    after(1, [this] {
      play("t1");
      finish();
    });
  }
};

EXPORT_ITEM_CLASS(UI_Level64);

}  // namespace UIQuorvex
