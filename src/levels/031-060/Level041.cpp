#include "generated/UIQuorvex/Level041.h"

#include <algorithm>

#include "levels/shared/Pinch.h"

namespace UIQuorvex {
using namespace levels;

// Forty drips fill the cup, or one that has been pinched large.
class UI_Level41 : public generated::Level41 {
  static constexpr int kDripsToFill = 40;
  static constexpr int kDripsPerStep = 5;
  /// The bounds are tested on the drop, which lags behind its goal: steps that come in one frame,
  /// as a wheel's do, would otherwise shrink it to nothing or turn it inside out.
  static constexpr float kSmallestScale = 0.4f;

  void Init() override {
    onPinch(drop(), [this](bool spreading) { resize(spreading); });
    drop()->onClick.set([this] { drip(); });
  }

  void resize(bool spreading) {
    const float present = drop()->scale().x;
    if (spreading ? present >= 4 : present <= 1) return;
    const float goal = std::max(gauge()->scale().x + (spreading ? 0.2f : -0.2f), kSmallestScale);
    gauge()->setScale({goal, goal});
    drop()->tweenScale({goal, goal}, 0.1);
  }

  void drip() {
    if (!std::exchange(can, false)) return;
    const Vec2 scale = drop()->scale();
    num = scale.x >= 1.5f && scale.y >= 1.5f ? kDripsToFill : num + 1;
    play("t1", [this] { after(1, [this] { settle(); }); });
  }

  void settle() {
    if (num % kDripsPerStep == 0) play("t" + std::to_string(num / kDripsPerStep + 1));
    can = true;
    if (num == kDripsToFill) win();
  }

  void win() {
    setTouchable(false);
    playSound("right");
    finishAfter("t0");
    can = false;
  }

  Ref<Object> drop() const { return m_n3; }
  /// A clear graph whose scale is the one that the drop is heading for.
  Ref<Object> gauge() const { return m_n0; }

  int num = 0;      ///< Drips so far.
  bool can = true;  ///< No drip is under way.
};

EXPORT_ITEM_CLASS(UI_Level41);

}  // namespace UIQuorvex
