#include "generated/UIQuorvex/Level091.h"

#include "levels/shared/Phone.h"

namespace UIQuorvex {
using namespace levels;

// The wheel of the valve turns with the phone: one full circle, clockwise.
class UI_Level91 : public generated::Level91 {
  struct Quarter {
    Home home;
    const char* transition;
  };
  static constexpr int kQuarterCount = 4;
  static constexpr Quarter kQuarters[kQuarterCount] = {
      {Home::Left, "t2"}, {Home::Top, "t3"}, {Home::Right, "t4"}, {Home::Bottom, "t5"}};

  void Init() override { awaitQuarter(); }

  void awaitQuarter() {
    onTurn(kQuarters[state].home, [this] { sucess(); });
  }

  void sucess() {
    play(kQuarters[state].transition);
    if (++state < kQuarterCount) return awaitQuarter();
    playSound("right");
    finishAfter(1);
  }

  int state = 0;  ///< The quarters done.
};

EXPORT_ITEM_CLASS(UI_Level91);

}  // namespace UIQuorvex
