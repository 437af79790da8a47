#include "generated/UIQuorvex/Level063.h"

namespace UIQuorvex {
using namespace levels;

// No opener is needed: every tap works the cap a little looser.
class UI_Level63 : public generated::Level63 {
  void onBegin() override {
    Level::onBegin();
    useMarks({.tick = m_n6});
    cap()->onClick.set([this] { i > 0 ? loosen() : pop(); });
  }

  void loosen() {
    --i;
    cap()->setPosition(cap()->position() - Vec2{0, 3});
  }

  void pop() {
    setTouchable(false);
    showRight(cap());
    after(1, [this] {
      play("t1");
      finish();
    });
  }

  Ref<Object> cap() const { return m_n3; }

  int i = 5;  ///< The taps that the cap still withstands.
};

EXPORT_ITEM_CLASS(UI_Level63);

}  // namespace UIQuorvex
