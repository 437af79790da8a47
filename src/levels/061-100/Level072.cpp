/*
 * Runs a two-step puzzle in which dropping the water on the cloud arms the shake handler, and the
 * shake starts the delayed chain that ends the level.
 */
#include "generated/UIQuorvex/Level072.h"

#include "levels/shared/Dragging.h"
#include "levels/shared/Phone.h"

namespace UIQuorvex {
using namespace levels;

// The water has to come down as rain: fill the cloud, then shake it.
class UI_Level72 : public generated::Level72 {
  void Init() override {
    useMarks({.tick = m_n5, .cross = m_n6});
    wrongOnTap({fire(), water(), cloud()});
    dragAndDrop({water()}, [this](const Drop& drop) {
      if (drop.isOn(cloud())) fillCloud();
    });
  }

  void fillCloud() {
    water()->setVisible(false);
    play("t3");
    // Registered here rather than in Init, so a shake before the cloud is filled cannot win.
    onShake([this] { sucess(); });
  }

  void sucess() {
    cloud()->play("t2", [this] {
      after(2, [this] {
        showRight(fire());
        finish();
      });
    });
  }

  Ref<Object> fire() const { return m_n1; }
  Ref<Component> water() const { return m_n2; }
  Ref<Component> cloud() const { return m_n3; }
};

EXPORT_ITEM_CLASS(UI_Level72);

}  // namespace UIQuorvex
