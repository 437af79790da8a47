#include "generated/UIQuorvex/Level080.h"

#include "app/Helper.h"
#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// There is no shadow until both clouds are off the sun.
class UI_Level80 : public generated::Level80 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = m_n7});
    wrongOnTap({m_n1, m_n10, m_n11});  // The man, and the two empty rings.
    rightOnTap(m_n9);                  // The ring around the shadow's head.
    dragFreely({m_n4, m_n5});          // The clouds.
    for (const auto& cloud : {m_n4, m_n5}) cloud->onDragMove.set([this] { castShadow(); });
  }

  void castShadow() {
    const bool sunny = !coversSun(*m_n4) && !coversSun(*m_n5);
    m_n2->setVisible(sunny);  // The shadow.
    for (const auto& ring : {m_n9, m_n10, m_n11}) ring->setVisible(sunny);
  }

  bool coversSun(const Object& cloud) const { return Helper::AABBColliderBoxCheck(cloud, *m_n3); }
};

EXPORT_ITEM_CLASS(UI_Level80);

}  // namespace UIQuorvex
