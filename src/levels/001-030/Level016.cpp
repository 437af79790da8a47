#include "generated/UIQuorvex/Level016.h"

#include <utility>

#include "app/Interactivedesign.h"

namespace UIQuorvex {
using namespace levels;

// The thief only comes once the player has left, so it takes a second visit to catch him.
class UI_Level16 : public generated::Level16 {
  void Init() override {
    useMarks({.tick = m_n2, .right = "t0"});
    const bool beenHere = std::exchange(app::Interactivedesign::Instance().level16can, true);
    thief()->setVisible(beenHere);
    if (beenHere) thief()->onClick.set([this] { catchThief(); });
  }

  void catchThief() {
    setTouchable(false);
    showRight(thief());
    finishAfter(1.0);
  }

  Ref<Object> thief() const { return m_n1; }
};

EXPORT_ITEM_CLASS(UI_Level16);

}  // namespace UIQuorvex
