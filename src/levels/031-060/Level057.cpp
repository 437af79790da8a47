#include "generated/UIQuorvex/Level057.h"

#include "levels/shared/Phone.h"

namespace UIQuorvex {
using namespace levels;

// The drawbridge falls by its own weight when the phone is turned clockwise.
class UI_Level57 : public generated::Level57 {
  void Init() override {
    useMarks({.cross = m_n6});
    wrongOnTap({m_n1, m_n2, car(), m_n4}, Listen::Set);  // Bridge, snake, car, road sign.
    onTurn(Home::Left, [this] { sucess(); });
  }

  void sucess() {
    setTouchable(false);
    play("t2", [this] { after(4, [this] { Win(); }); });
  }

  void Win() {
    m_n5->setPosition(car()->position());  // The tick, without its sound.
    play("t1");
    finish();
  }

  Ref<Object> car() const { return m_n3; }
};

EXPORT_ITEM_CLASS(UI_Level57);

}  // namespace UIQuorvex
