/*
 * Lets the player pinch the fridge to size, tap it open or shut, and drag the elephant onto it.
 * Size and door are judged only at the moment of the drop, so an elephant put down too early has
 * to be dropped again.
 */
#include "generated/UIQuorvex/Level018.h"

#include "app/Interactivedesign.h"
#include "levels/shared/Dragging.h"
#include "levels/shared/Pinch.h"

namespace UIQuorvex {
using namespace levels;

// The elephant goes into the fridge, once that is open and pinched large enough.
class UI_Level18 : public generated::Level18 {
  void Init() override {
    pinchToZoom(fridge(),
                {.growStep = 0.1f, .growsBelow = 1.8f, .shrinkStep = 0.2f, .shrinksAbove = 1});
    dragAndDrop({elephant()}, [this](const Drop& drop) {
      const Vec2 scale = fridge()->scale();
      if (drop.isOn(fridge()) && isopen && scale.x >= 1.5f && scale.y >= 1.5f) stow();
    });
    elephant()->onClick.set([this] {
      playSound("wrong");
      m_n3->setPosition(elephant()->position());  // The cross, which nothing here shows.
    });
    fridge()->onClick.set([this] {
      isopen = !isopen;
      fridge()->m_c1->setPage(isopen ? 1 : 0);
    });
  }

  void stow() {
    // Touch goes off first, so that no second drop during the half-second move can count the win
    // twice.
    setTouchable(false);
    playSound("right");
    elephant()->tweenScale({0.1f, 0.1f}, 0.5);
    elephant()->tweenMove(fridge()->position(), 0.5, [this] { finish(); });
    // Kept outside the level object, because level 19 reads it and wants at least 2.
    ++app::Interactivedesign::Instance().level18gotime;
  }

  Ref<UI_binxiang1> fridge() const { return m_n1; }
  Ref<Component> elephant() const { return m_n0; }

  bool isopen = false;
};

EXPORT_ITEM_CLASS(UI_Level18);

}  // namespace UIQuorvex
