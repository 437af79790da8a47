#include "generated/UIQuorvex/Level071.h"

#include "levels/shared/Phone.h"
#include "levels/shared/Pinch.h"

namespace UIQuorvex {
using namespace levels;

// Widen the bottle with two fingers, then turn the phone over and let the ball fall in.
class UI_Level71 : public generated::Level71 {
  void Init() override {
    pinchToZoom(bottle(),
                {.growStep = 0.2f, .growsBelow = 4, .shrinkStep = 0.2f, .shrinksAbove = 1});
    onTurn(Home::Top, [this] { sucess(); });
  }

  void sucess() {
    // Four steps up come to just above the double 1.8.
    const Vec2 scale = bottle()->scale();
    if (scale.x > 1.8 && scale.y > 1.8) {
      play("t3", [this] { after(2, [this] { win(); }); });
    } else {
      play("t2", [this] { after(2, [this] { fail(); }); });
    }
  }

  void win() {
    setTouchable(false);
    playSound("right");
    play("t1");
    finish();
  }

  void fail() {
    playSound("wrong");
    play("t0");
  }

  // Spread wide, the bottle would cover the frame; the card holds it.
  Ref<Object> bottle() const { return m_n5->child("n1"); }
};

EXPORT_ITEM_CLASS(UI_Level71);

}  // namespace UIQuorvex
