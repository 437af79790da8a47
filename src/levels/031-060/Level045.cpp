#include "generated/UIQuorvex/Level045.h"

namespace UIQuorvex {
using namespace levels;

// Only one glass may move, so the second is poured into the fifth.
class UI_Level45 : public generated::Level45 {
  void onBegin() override {
    Level::onBegin();
    m_n5->onClick.set([this] { pour(); });  // The second glass.
  }

  void pour() {
    if (poured_) return;
    poured_ = true;
    playSound("right");
    play("t1", [this] {
      setTouchable(false);
      finishAfter(1.5);
    });
  }

  bool poured_ = false;
};

EXPORT_ITEM_CLASS(UI_Level45);

}  // namespace UIQuorvex
