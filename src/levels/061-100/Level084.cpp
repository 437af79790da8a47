#include "generated/UIQuorvex/Level084.h"

#include "levels/shared/Phone.h"

namespace UIQuorvex {
using namespace levels;

// The weight falls off the rectangle when the phone is upside down.
class UI_Level84 : public generated::Level84 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    onTurn(Home::Top, [this] { sucess(); });
    rectangle()->onClick.set([this] {
      if (can) solve(rectangle());
    });
  }

  void sucess() {
    play("t2");
    can = true;
  }

  Ref<Object> rectangle() const { return m_n5; }

  bool can = false;  ///< The weight is gone.
};

EXPORT_ITEM_CLASS(UI_Level84);

}  // namespace UIQuorvex
