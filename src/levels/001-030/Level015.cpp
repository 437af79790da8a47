#include "generated/UIQuorvex/Level015.h"

#include "levels/shared/Phone.h"

namespace UIQuorvex {
using namespace levels;

// The pram rolls downhill, unless a quick turn of the phone levels the road.
class UI_Level15 : public generated::Level15 {
  void Init() override {
    after(2, [this] {
      if (!can) play("t0");
      can2 = false;
    });
    onTurn(Home::Left, [this] { check(); });
  }

  void check() {
    can = true;
    if (!can2) return;
    setTouchable(false);
    playSound("right");
    finishAfter("t3");
  }

  bool can = false;  ///< The phone has been turned.
  bool can2 = true;  ///< There is still time.
};

EXPORT_ITEM_CLASS(UI_Level15);

}  // namespace UIQuorvex
