#include "generated/Level10/Level004.h"

#include "levels/shared/Dragging.h"

namespace Level10 {
using namespace levels;

// The most precious thing is the face in the mirror, once the ring is out of the way.
class UI_Level4 : public generated::Level4 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = cross(), .right = "t0", .wrong = "t1"});
    // Phone, music player, banknote, ring.
    for (const auto& valuable : std::initializer_list<Ref<Object>>{m_n0, m_n1, m_n3, ring()}) {
      valuable->onClick.add([this](const Event& tap) { WaterMelonOnClicked(*tap.sender); });
    }
    mirror()->onClick.add([this] { Iswin ? solve(mirror()) : showWrong(mirror()); });
    dragAndDrop({ring()}, [this](const Drop& drop) {
      if (!drop.isOn(mirror())) Iswin = true;
    });
  }

  /// Only the mirror brings the cross out; a valuable just draws it over.
  void WaterMelonOnClicked(const Object& valuable) {
    playSound("wrong");
    cross()->setPosition(valuable.position());
  }

  Ref<Object> mirror() const { return m_n2; }
  Ref<Component> ring() const { return m_n4; }
  Ref<Object> cross() const { return m_n5; }

  bool Iswin = false;  ///< The ring has once been put down away from the mirror.
};

EXPORT_ITEM_CLASS(UI_Level4);

}  // namespace Level10
