#include "generated/UIQuorvex/Level068.h"

#include "levels/shared/CarriedBall.h"

namespace UIQuorvex {
using namespace levels;

// There is no ball to score with, unless it was carried here all the way from level 64.
class UI_Level68 : public generated::Level68 {
  void Init() override {
    if (!ballRelay().level67can) return;
    play("t0");  // The ball bounces in.
    m_n3->onClick.set([this] { shoot(); });
  }

  void shoot() {
    play("t1");
    setTouchable(false);
    after(2, [this] {
      playSound("right");
      finish();
    });
  }
};

EXPORT_ITEM_CLASS(UI_Level68);

}  // namespace UIQuorvex
