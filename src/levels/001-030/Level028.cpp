#include "generated/UIQuorvex/Level028.h"

#include "levels/shared/Merging.h"

namespace UIQuorvex {
using namespace levels;

// One arrow is enough for five suns, once they have been made one.
class UI_Level28 : public generated::Level28 {
  void Init() override {
    useMarks({.tick = m_n8, .cross = m_n7, .right = "t2"});
    // The sky, clear of the bow. A sun's position is its corner, so that the overlap of two boxes
    // is what the player sees.
    suns_.start({m_n1, m_n2, m_n3, m_n4, m_n5}, {40, 300, 640, 460});
    wrongOnTap({m_n1, m_n2, m_n3, m_n4, m_n5});
    bow()->onClick.add([this] { suns_.areOne() ? shoot() : showWrong(bow()); });
  }

  void shoot() {
    setTouchable(false);
    showRight(bow());
    after(1, [this] {
      play("t1");  // Dusk falls.
      finish();
    });
  }

  Ref<Object> bow() const { return m_n6; }

  Merging suns_{*this};
};

EXPORT_ITEM_CLASS(UI_Level28);

}  // namespace UIQuorvex
