#include "generated/UIQuorvex/Level029.h"

#include "levels/shared/Phone.h"
#include "levels/shared/Pinch.h"

namespace UIQuorvex {
using namespace levels;

// The frog cannot jump out of the well, but it can be tipped out.
class UI_Level29 : public generated::Level29 {
  void Init() override {
    setMultiTouch(false);
    onTurn(Home::Top, [this] { sucess(); });
    frog()->onClick.set([this] {
      playSound("wrong");
      play("t2");                             // It jumps, and slides back.
      m_n5->setPosition(frog()->position());  // The cross.
      play("t0");
    });
  }

  void sucess() {
    setTouchable(false);
    play("t3");
    finishAfter(1);
  }

  Ref<Object> frog() const { return m_n0; }
};

EXPORT_ITEM_CLASS(UI_Level29);

}  // namespace UIQuorvex
