#include "generated/UIQuorvex/Level066.h"

#include "levels/shared/CarriedBall.h"
#include "toolkit/input/LongPress.h"

namespace UIQuorvex {
using namespace levels;

// The keeper saves every quick shot, but dives too early for one that is held back.
class UI_Level66 : public generated::Level66 {
  void Init() override {
    if (ballRelay().level65can) offerBall(m_n23, [] { ballRelay().level66can = true; });
    // The three arrows.
    m_n4->onClick.set([this] { play("t0"); });
    m_n5->onClick.set([this] { play("t1"); });
    m_n6->onClick.set([this] { play("t2"); });

    auto& hold = m_n4->addGesture<toolkit::LongPress>();
    hold.onBegin.set([this] { play("t4"); });
    hold.onEnd.set([this] { score(); });
  }

  void score() {
    m_n4->onClick.clear();
    play("t5");
    if (std::exchange(scored_, true)) return;
    after(2, [this] {
      setTouchable(false);
      playSound("right");
      finish();
    });
  }

  bool scored_ = false;
};

EXPORT_ITEM_CLASS(UI_Level66);

}  // namespace UIQuorvex
