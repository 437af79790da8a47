#include "generated/UIQuorvex/Level017.h"

#include "levels/shared/Phone.h"

namespace UIQuorvex {
using namespace levels;

// The keeper saves every shot, until a shake of the phone knocks him off his feet.
class UI_Level17 : public generated::Level17 {
  void Init() override {
    onShake([this] { sucess(); });
    // The three arrows.
    m_n4->onClick.set([this] { can2 ? score() : playUntouchable("t0", 0.5); });
    m_n5->onClick.set([this] { playUntouchable("t1", 0.5); });
    m_n6->onClick.set([this] { playUntouchable("t2", 0.5); });
  }

  void sucess() {
    can2 = true;
    playUntouchable("t4", 1);
    m_n5->setVisible(false);
    m_n6->setVisible(false);
  }

  void score() {
    scored_ = true;
    setTouchable(false);
    play("t5");
    playSound("right");
    finishAfter(0.5);
  }

  void playUntouchable(std::string_view transition, double seconds) {
    setTouchable(false);
    play(transition);
    // Pauses overlap, so one can end after the winning shot.
    after(seconds, [this] { setTouchable(!scored_); });
  }

  bool can2 = false;  ///< The keeper is down.
  bool scored_ = false;
};

EXPORT_ITEM_CLASS(UI_Level17);

}  // namespace UIQuorvex
