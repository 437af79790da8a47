#include "generated/UIQuorvex/Level088.h"

namespace UIQuorvex {
using namespace levels;

// The whale is a mammal too, and as the biggest it must not be picked last.
class UI_Level88 : public generated::Level88 {
  void Init() override {
    whale()->onClick.set([this] { toggle(*whale()); });
    for (const auto& animal : {dog(), chicken(), cat()}) {
      animal->onClick.set([this, animal] {
        toggle(*animal);
        win();
      });
    }
  }

  void win() {
    if (!isPicked(*whale()) || !isPicked(*dog()) || !isPicked(*cat()) || isPicked(*chicken()))
      return;
    playSound("right");
    play("t1");
    setTouchable(false);
    finishAfter(1);
  }

  // An animal's "n1" is the frame that shows it as picked.
  static bool isPicked(const Component& animal) { return animal.child("n1")->visible(); }
  static void toggle(Component& animal) { animal.child("n1")->setVisible(!isPicked(animal)); }

  Ref<Component> whale() const { return m_n3; }
  Ref<Component> dog() const { return m_n4; }
  Ref<Component> chicken() const { return m_n5; }
  Ref<Component> cat() const { return m_n6; }
};

EXPORT_ITEM_CLASS(UI_Level88);

}  // namespace UIQuorvex
