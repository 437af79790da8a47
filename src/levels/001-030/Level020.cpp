#include "generated/UIQuorvex/Level020.h"

#include "levels/shared/Dragging.h"
#include "toolkit/Stage.h"

namespace UIQuorvex {
using namespace levels;

// The owl sleeps for as long as the sun is on the screen.
class UI_Level20 : public generated::Level20 {
  void Init() override {
    useMarks({.cross = m_n5});
    m_n7->setVisible(false);         // The night.
    wrongOnTap({m_n0, m_n1, m_n2});  // Stick, owl, visitors.
    dragFreely({sun()});
    sun()->onDragEnd.add([this] { m_n0_onDragEnd(); });
  }

  void m_n0_onDragEnd() {
    // On the screen, which may be taller than the scene.
    const Vec2 at = sun()->parentToRoot().apply(sun()->position());
    const Vec2 screen = toolkit::stage().root().size();
    if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) Win();
  }

  void Win() {
    setTouchable(false);
    finish();
  }

  Ref<Object> sun() const { return m_n3; }
};

EXPORT_ITEM_CLASS(UI_Level20);

}  // namespace UIQuorvex
