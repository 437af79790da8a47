/*
 * Wires pieces for dragging and finds what a finger is over when one is let go. Homes are read
 * during wiring, so the pieces must already lie in their starting places.
 */
#include "levels/shared/Dragging.h"

#include "toolkit/Stage.h"

namespace levels {

bool fingerIsOver(const Ref<Object>& object) {
  const Ref<Object> under = toolkit::stage().touches.target();
  return under && under->isWithin(*object);
}

void dragFreely(std::initializer_list<Ref<Object>> pieces) {
  for (const auto& piece : pieces) piece->setDraggable(true);
}

void dragAndReturn(std::initializer_list<Ref<Component>> pieces) {
  for (const auto& piece : pieces) {
    piece->setDraggable(true);
    piece->onDragEnd.add(
        [home = piece->position()](const Event& release) { release.sender->setPosition(home); });
  }
}

void dragAndDrop(std::initializer_list<Ref<Component>> pieces, const DropHandler& onDrop) {
  for (const auto& piece : pieces) {
    piece->setDraggable(true);
    piece->onDragStart.add([piece] { piece->setOpaque(false); });
    piece->onDragEnd.add([piece, onDrop, home = piece->position()] {
      // The target is read before the piece turns opaque, or the piece itself could be found. The
      // handler runs last and may move the piece freely.
      const Drop drop{piece, toolkit::stage().touches.target(), home};
      piece->setOpaque(true);
      onDrop(drop);
    });
  }
}

}  // namespace levels
