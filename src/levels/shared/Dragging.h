#pragma once

#include "levels/Level.h"

namespace levels {

/// The play area between the question and the bottom bar, in root coordinates: a piece that is
/// carried about may be kept on it, where it can be seen and pressed again.
inline constexpr engine::Rect kScene{30, 290, 660, 820};

/// Whether the finger whose event is being handled is over this very object. Objects are compared
/// and not their names, since the frame's controls have children named like any level's.
bool fingerIsOver(const Ref<Object>& object);

/// A piece that has just been let go.
struct Drop {
  Ref<Component> piece;
  /// What lay under the finger, beneath the piece. Empty if nothing did.
  Ref<Object> under;
  /// Where the piece lay when the level began.
  Vec2 home;

  bool isOn(const Ref<Object>& target) const { return under && under->isWithin(*target); }
  void sendHome() const { piece->setPosition(home); }
};

using DropHandler = std::function<void(const Drop&)>;

/// The pieces can be dragged, and stay where they are let go.
void dragFreely(std::initializer_list<Ref<Object>> pieces);
/// The pieces can be dragged, but go back home.
void dragAndReturn(std::initializer_list<Ref<Component>> pieces);
/// The pieces can be dragged. Touches see through one while it is carried, so that the finger finds
/// what lies beneath; it is opaque again by the time of `onDrop`.
void dragAndDrop(std::initializer_list<Ref<Component>> pieces, const DropHandler& onDrop);

}  // namespace levels
