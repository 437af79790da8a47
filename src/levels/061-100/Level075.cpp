#include "generated/UIQuorvex/Level075.h"

namespace UIQuorvex {
using namespace levels;

// The loud button leads nowhere; the shy one beneath it does what the question asks.
class UI_Level75 : public generated::Level75 {
  void Init() override {
    videoButton()->onClick.set([this] {
      videoButton()->setVisible(false);
      nextButton()->setScale({1.5f, 1.5f});
    });
    nextButton()->onClick.set([this] {
      setTouchable(false);
      playSound("right");
      finish();
    });
  }

  Ref<Object> videoButton() const { return m_n1; }
  Ref<Object> nextButton() const { return m_n2; }
};

EXPORT_ITEM_CLASS(UI_Level75);

}  // namespace UIQuorvex
