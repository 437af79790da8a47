#include "generated/UIQuorvex/Level023.h"

#include <cmath>

#include "toolkit/input/Swipe.h"

namespace UIQuorvex {
using namespace levels;

// The monkeys can be pulled apart once a swipe has cut the rope between them.
class UI_Level23 : public generated::Level23 {
  void Init() override {
    useMarks({.tick = m_n8, .cross = m_n7});
    hou1 = rightMonkey()->position();
    hou2 = leftMonkey()->position();
    auto& slash = m_n13->addGesture<toolkit::Swipe>();  // The gap between the two.
    slash.actionDistance = 119;
    slash.onAction.add([this] { cutRope(); });
    wrongOnTap({leftMonkey(), rightMonkey()});
  }

  /// How a monkey gets away.
  struct Escape {
    Vec2 home;
    float direction;  ///< -1 to the left, 1 to the right.
    float distance;
    const char* transition;
  };

  void cutRope() {
    m_n15->setVisible(true);  // The loose ends.
    letLoose(leftMonkey(), {.home = hou2, .direction = -1, .distance = 10, .transition = "t2"});
    letLoose(rightMonkey(), {.home = hou1, .direction = 1, .distance = 30, .transition = "t3"});
  }

  void letLoose(const Ref<Object>& monkey, const Escape& escape) {
    monkey->setDraggable(true);
    monkey->onDragMove.set([this, escape](const Event& move) { pull(move.sender, escape); });
    monkey->onDragEnd.set(
        [escape](const Event& release) { release.sender->setPosition(escape.home); });
  }

  void pull(const Ref<Object>& monkey, const Escape& escape) {
    constexpr float kLeeway = 10;
    const Vec2 moved = monkey->position() - escape.home;
    const float outwards = moved.x * escape.direction;
    if (std::abs(moved.y) > kLeeway || outwards < -kLeeway) {
      monkey->setPosition(escape.home);
    } else if (outwards > escape.distance) {
      monkey->onDragMove.clear();
      showRight(monkey);
      setTouchable(false);
      play(escape.transition, [this] { finishAfter(1); });
    }
  }

  Ref<Object> leftMonkey() const { return m_n9; }
  Ref<Object> rightMonkey() const { return m_n10; }

  Vec2 hou1;  ///< Where the right monkey starts.
  Vec2 hou2;  ///< Where the left monkey starts.
};

EXPORT_ITEM_CLASS(UI_Level23);

}  // namespace UIQuorvex
