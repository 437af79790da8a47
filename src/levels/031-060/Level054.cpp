#include "generated/UIQuorvex/Level054.h"

#include <array>

namespace UIQuorvex {
using namespace levels;

// Apple, bus, cat, dog: their names begin with A, B, C and D.
class UI_Level54 : public generated::Level54 {
  enum Picture { None, Dog, Bus, Cat, Apple };

  void Init() override {
    noteTaps(m_n1, Dog);
    noteTaps(m_n2, Bus);
    noteTaps(m_n3, Cat);
    noteTaps(m_n4, Apple);
  }

  void noteTaps(const Ref<Object>& object, Picture picture) {
    object->onClick.set([this, picture](const Event& tap) {
      m_n5->setPosition(tap.sender->position());  // The marker.
      play("t1");
      Array4(picture);
      Canwin();
    });
  }

  void Array4(Picture latest) { num = {num[1], num[2], num[3], latest}; }

  void Canwin() {
    if (num != std::array{Apple, Bus, Cat, Dog}) return;
    setTouchable(false);
    m_n5->setPosition(m_n1->position());  // On the dog.
    play("t0");
    finishAfter(1);
  }

  std::array<Picture, 4> num{};  ///< The last four taps, oldest first.
};

EXPORT_ITEM_CLASS(UI_Level54);

}  // namespace UIQuorvex
