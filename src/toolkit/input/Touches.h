#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "toolkit/input/Drag.h"
#include "toolkit/objects/Component.h"

namespace toolkit {

/// Turns raw fingers, in root coordinates, into touch, click, roll-over and drag events.
class Touches {
 public:
  /// A release this close to the press, on both axes, is a click.
  static constexpr float kClickReach = 50;

  /// `id` is any number from 0 that tells this finger from the others that are down. `time` is
  /// when the system saw the finger, in seconds on a clock of its own; without it, the game's.
  void down(int id, Vec2 point, std::optional<double> time = {});
  void move(int id, Vec2 point, std::optional<double> time = {});
  void up(int id, std::optional<double> time = {});
  /// Ends the touch without a click or a drop.
  void cancel(int id);
  void cancelAll();

  /// A finger counts during its touch begin, and no longer during its touch end.
  int count() const { return static_cast<int>(fingers_.size()); }
  /// Fingers are numbered from 0 in the order in which they landed.
  Vec2 position(int number) const { return fingers_.at(number)->point; }
  /// The object under the finger whose event is being handled, if any.
  Ref<Object> target() const;

  void capture(int id, Object& captor);
  /// This finger is doing something else now, so its release is no click.
  void cancelClick(int id);
  /// Whether this finger landed on something draggable.
  bool holdsDraggable(int id) const;

 private:
  using Chain = std::vector<Ref<Object>>;  ///< An object and its parents, deepest first.

  struct Finger {
    int id = 0;
    Vec2 start;
    Vec2 point;
    bool mayClick = true;
    bool cancelled = false;
    double time = 0;
    Chain pressed;
    Chain hovered;
    std::vector<Ref<Object>> captors;
    Drag drag;

    Event event() const {
      Object* const origin = pressed.empty() ? nullptr : pressed.front().get();
      return {.origin = origin, .finger = id, .point = point, .cancelled = cancelled, .time = time};
    }
  };

  std::shared_ptr<Finger> find(int id) const;
  Ref<Object> freeDraggable(const Chain& chain) const;
  static void notifyGestures(void (Gesture::*step)(const Event&), const Event& event);
  void rollOver(Finger& finger);
  void click(const Finger& finger);
  void end(const std::shared_ptr<Finger>& finger);

  std::vector<std::shared_ptr<Finger>> fingers_;
  std::shared_ptr<Finger> reporting_;
};

}  // namespace toolkit
