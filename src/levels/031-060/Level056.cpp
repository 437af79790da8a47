#include "generated/UIQuorvex/Level056.h"

#include "levels/shared/Dragging.h"
#include "toolkit/input/Swipe.h"

namespace UIQuorvex {
using namespace levels;

// A swipe cuts the parallelogram in two, and its halves change sides to make a square.
class UI_Level56 : public generated::Level56 {
  /// From the right half to the left half, when their slanted edges meet.
  static constexpr Vec2 kFit{100, 0};
  static constexpr float kLeeway = 10;

  void Init() override {
    useMarks({.tick = m_n6});
    dragFreely({m_n1, m_n2});  // Rectangle, circle.
    auto& swipe = leftHalf()->addGesture<toolkit::Swipe>();
    swipe.actionDistance = 119;
    swipe.onAction.add([this] { cut(); });
  }

  void cut() {
    play("t0");
    dragFreely({leftHalf(), rightHalf()});
    leftHalf()->onDragEnd.set([this] { testFit(); });
  }

  void testFit() {
    const Vec2 goal = rightHalf()->position() + kFit;
    if ((leftHalf()->position() - goal).reach() >= kLeeway) return;
    leftHalf()->setPosition(goal);  // The halves close up, with no step along the cut.
    solve(leftHalf());
  }

  Ref<Object> rightHalf() const { return m_n3; }
  Ref<Object> leftHalf() const { return m_n5; }
};

EXPORT_ITEM_CLASS(UI_Level56);

}  // namespace UIQuorvex
