#include "generated/UIQuorvex/Level065.h"

#include "levels/shared/CarriedBall.h"

namespace UIQuorvex {
using namespace levels;

// A kilo is a kilo, whatever it is made of.
class UI_Level65 : public generated::Level65 {
  void Init() override {
    if (ballRelay().level64can) offerBall(m_n11, [] { ballRelay().level65can = true; });
    useMarks({.tick = m_n9, .cross = m_n10});
    wrongOnTap({m_n3, m_n4});  // Iron, feathers.
    m_n1->onClick.set([this] { answerNeither(); });
  }

  void answerNeither() {
    setTouchable(false);
    playSound("right");
    m_n9->setPosition(m_n1->position());
    after(1, [this] {
      play("t1");
      finish();
    });
  }
};

EXPORT_ITEM_CLASS(UI_Level65);

}  // namespace UIQuorvex
