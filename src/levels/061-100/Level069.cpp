#include "generated/UIQuorvex/Level069.h"

#include "levels/shared/Dice.h"

namespace UIQuorvex {
using namespace levels;

// Eight apples fall, and one of them has to be let through.
class UI_Level69 : public generated::Level69 {
  static constexpr int kApples = 8;
  static constexpr double kFallTime = 3;

  void Init() override {
    startButton()->onClick.set([this] {
      i = 0;
      ecptoma();
      startButton()->setVisible(false);
    });
    apple()->onClick.set([this] {
      ++n;
      apple()->setVisible(false);
    });
  }

  /// Lets the next apple fall.
  void ecptoma() {
    const float from = randomX();
    const float to = randomX();
    apple()->setVisible(true);
    apple()->setPosition(inOrchard({from, -124}));
    apple()->tweenMove(inOrchard({to, 1393}), kFallTime);
    ++i;
    after(kFallTime, [this] { i == kApples ? judge() : ecptoma(); });
  }

  void judge() {
    if (n == kApples - 1) {
      setTouchable(false);
      playSound("right");
      finish();
    } else {
      startButton()->setVisible(true);
      n = 0;
    }
  }

  float randomX() { return static_cast<float>(rand.roll(110, 609)); }
  // The apple falls inside the orchard, which hides it beyond the scene's edges, but its path is
  // reckoned on the whole level.
  Vec2 inOrchard(Vec2 point) const { return m_n3->fromRoot(toRoot().apply(point)); }

  Ref<Object> startButton() const { return m_n1; }
  Ref<Object> apple() const { return m_n3->child("n2"); }

  Dice rand;
  int i = 0;  ///< Apples released in this try.
  int n = 0;  ///< Apples caught in this try.
};

EXPORT_ITEM_CLASS(UI_Level69);

}  // namespace UIQuorvex
