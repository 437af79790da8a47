#include "generated/UIQuorvex/Level042.h"

#include "levels/shared/Phone.h"
#include "levels/shared/Pinch.h"

namespace UIQuorvex {
using namespace levels;

// The wolf sleeps on if the player does nothing for five seconds.
class UI_Level42 : public generated::Level42 {
  void Init() override {
    useMarks({.cross = m_n3});
    setMultiTouch(false);
    onShake([this] { sucess(); });
    after(5, [this] {
      if (can) win();
    });
    wolf()->onClick.set([this] {
      if (can) wake();
    });
  }

  void sucess() { wake(); }

  void wake() {
    play("t2");
    showWrong(wolf());
    can = false;
  }

  void win() {
    setTouchable(false);
    playSound("right");
    finish();
  }

  Ref<Object> wolf() const { return m_n1; }

  bool can = true;  ///< He is still asleep.
};

EXPORT_ITEM_CLASS(UI_Level42);

}  // namespace UIQuorvex
