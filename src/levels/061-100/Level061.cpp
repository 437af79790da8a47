#include "generated/UIQuorvex/Level061.h"

namespace UIQuorvex {
using namespace levels;

// The crossing is full of cars; the footbridge far up the street has none.
class UI_Level61 : public generated::Level61 {
  void Init() override {
    useMarks({.tick = m_n7, .cross = m_n8});
    wrongOnTap({m_n1, m_n2});  // Road, walker.
    footbridge()->onClick.set([this] {
      showRight(footbridge());
      setTouchable(false);
      finish();
    });
  }

  Ref<Object> footbridge() const { return m_n6; }
};

EXPORT_ITEM_CLASS(UI_Level61);

}  // namespace UIQuorvex
