#include "generated/UIQuorvex/Level049.h"

#include "levels/shared/Dice.h"
#include "levels/shared/Phone.h"
#include "levels/shared/Pinch.h"

namespace UIQuorvex {
using namespace levels;

// One setting of the dial frees the coins, and only a shake of the phone tells which.
class UI_Level49 : public generated::Level49 {
  static constexpr int kSettings = 5;

  void Init() override {
    useMarks({.tick = m_n5, .cross = m_n4});
    k = rand.roll(1, kSettings);
    setMultiTouch(false);
    awaitShake();
    dial()->onClick.set([this] { turnDial(); });
    jar()->onClick.set([this] { can&& k == i ? solve(jar()) : stayShut(); });
  }

  void turnDial() {
    play("t2");
    i = i % kSettings + 1;
    // Set here and not by the transition, which quick presses would cut short.
    dial()->m_n0->setRotation(360.f / kSettings * static_cast<float>(i - 1));
    dial()->m_n1->setText(std::to_string(i));
  }

  void awaitShake() {
    onShake([this] { sucess(); });
  }

  void sucess() {
    if (k == i) {
      playSound("goldup");
      can = true;
    }
    awaitShake();
  }

  void stayShut() {
    m_n4->setPosition(jar()->position());  // The cross, with no sound to muddle the listening.
    play("t0");
  }

  Ref<Component> jar() const { return m_n1; }
  Ref<UI_anniu49> dial() const { return m_n2; }

  Dice rand;
  int i = 1;         ///< The dial's setting.
  int k = 0;         ///< The setting that frees the jar.
  bool can = false;  ///< The jar has been heard to jingle.
};

EXPORT_ITEM_CLASS(UI_Level49);

}  // namespace UIQuorvex
