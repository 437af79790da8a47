#include "generated/UIQuorvex/Level059.h"

#include "levels/shared/Pinch.h"

namespace UIQuorvex {
using namespace levels;

// The elephant is the biggest animal only once it has been pinched to size.
class UI_Level59 : public generated::Level59 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = m_n7});
    pinchToZoom(elephant(),
                {.growStep = 0.05f, .growsBelow = 1.5, .shrinkStep = 0.2f, .shrinksAbove = 1});
    wrongOnTap({m_n2, m_n3, m_n4}, Listen::Set);  // Dog, cat, duck.
    elephant()->onClick.set([this] {
      const Vec2 scale = elephant()->scale();
      scale.x >= 1.2 && scale.y >= 1.2 ? solve(elephant()) : showWrong(elephant());
    });
  }

  Ref<Object> elephant() const { return m_n1; }
};

EXPORT_ITEM_CLASS(UI_Level59);

}  // namespace UIQuorvex
