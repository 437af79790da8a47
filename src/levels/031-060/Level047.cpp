#include "generated/UIQuorvex/Level047.h"

#include "levels/shared/Phone.h"

namespace UIQuorvex {
using namespace levels;

// The ball is out of reach, but it rolls wherever the phone is tipped: left, down, then right.
class UI_Level47 : public generated::Level47 {
  void Init() override { awaitTurn(Home::Right); }

  void awaitTurn(Home home) {
    onTurn(home, [this] { sucess1(); });
  }

  void sucess1() {
    play("t" + std::to_string(++state));  // The next leg of the maze.
    if (state < 3) return awaitTurn(state == 1 ? Home::Bottom : Home::Left);
    setTouchable(false);
    playSound("right");
    finishAfter(0.3);
  }

  int state = 0;  ///< Turns made.
};

EXPORT_ITEM_CLASS(UI_Level47);

}  // namespace UIQuorvex
