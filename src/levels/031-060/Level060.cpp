#include "generated/UIQuorvex/Level060.h"

#include "toolkit/input/LongPress.h"

namespace UIQuorvex {
using namespace levels;

// The frog remembers the height that it was lifted to, and only then jumps far enough.
class UI_Level60 : public generated::Level60 {
  static constexpr double kJumpTime = 0.5;
  // Heights of the frog's top edge.
  static constexpr float kBranch = 260;
  static constexpr float kHop = 594;
  static constexpr float kLifted = 700;
  static constexpr float kGround = 824;

  void Init() override {
    auto& charge = m_n4->addGesture<toolkit::LongPress>();  // On the jump button.
    drag();
    charge.onBegin.set([this] { play("t1"); });
    charge.onEnd.set([this] { jump(); });
  }

  /// The frog is lifted within its lane, and always sits back down at home.
  void drag() {
    const Vec2 home = frog()->position();
    frog()->setDraggable(true);
    frog()->setDragBounds({frog()->x(), kHop, 110, 337}, this);
    frog()->onDragMove.set([this] { can = frog()->y() < kLifted; });
    frog()->onDragEnd.set([this, home] { frog()->setPosition(home); });
  }

  void jump() {
    play("t3");
    play("t2");
    if (can) {
      setTouchable(false);
      moveFrogTo(kBranch);
      finish();
    } else {
      moveFrogTo(kHop);
      after(kJumpTime, [this] { moveFrogTo(kGround); });
    }
  }

  void moveFrogTo(float y) { frog()->tweenMove({frog()->x(), y}, kJumpTime); }

  Ref<Component> frog() const { return m_n1; }

  bool can = false;  ///< The last drag left off high enough.
};

EXPORT_ITEM_CLASS(UI_Level60);

}  // namespace UIQuorvex
