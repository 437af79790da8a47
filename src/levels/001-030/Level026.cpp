#include "generated/UIQuorvex/Level026.h"

#include "levels/shared/Merging.h"

namespace UIQuorvex {
using namespace levels;

// There is no lake until the four ponds have been run together.
class UI_Level26 : public generated::Level26 {
  void Init() override {
    useMarks({.tick = m_n5});
    // The meadow.
    ponds_.start({m_n0, m_n2, m_n3, m_n1}, {40, 470, 640, 630},
                 [this](const Ref<Object>& pond) { win(pond); });
    for (const auto& pond : {m_n0, m_n2, m_n3, m_n1}) {
      pond->onClick.add([this](const Event& tap) { fireOnClicked(*tap.sender); });
    }
  }

  void fireOnClicked(const Object& pond) {
    playSound("wrong");
    // A pond's position is its corner, and the cross belongs in the middle.
    m_n4->setPosition(pond.position() + pond.actualSize() * 0.5f);
    play("t0");
  }

  void win(const Ref<Object>& survivor) {
    if (ponds_.areOne()) solve(survivor);
  }

  Merging ponds_{*this};
};

EXPORT_ITEM_CLASS(UI_Level26);

}  // namespace UIQuorvex
