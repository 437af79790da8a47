#include "generated/UIQuorvex/Level067.h"

#include "levels/shared/CarriedBall.h"
#include "levels/shared/Pinch.h"

namespace UIQuorvex {
using namespace levels;

// Two fingers make even a galaxy small enough to pick up.
class UI_Level67 : public generated::Level67 {
  void Init() override {
    if (ballRelay().level66can) offerBall(m_n3, [] { ballRelay().level67can = true; });
    pinchToZoom(galaxy(),
                {.growStep = 0.2f, .growsBelow = 4, .shrinkStep = 0.2f, .shrinksAbove = 0.5});
    galaxy()->onClick.set([this] { take(); });
  }

  void take() {
    // One step down leaves 0.8f, which is just above the double 0.8: it takes two.
    const Vec2 scale = galaxy()->scale();
    if (scale.x >= 0.8 || scale.y >= 0.8) return;
    setTouchable(false);
    playSound("right");
    finish();
  }

  // Spread wide, the galaxy would cover the frame; the card holds it.
  Ref<Object> galaxy() const { return m_n1->child("n2"); }
};

EXPORT_ITEM_CLASS(UI_Level67);

}  // namespace UIQuorvex
