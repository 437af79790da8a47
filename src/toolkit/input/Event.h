#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Geometry.h"

namespace toolkit {

class Object;

struct Event {
  /// The object whose listener is running.
  Object* sender = nullptr;
  /// Where an event that bubbles started.
  Object* origin = nullptr;
  /// The clicked cell, for a list's item click.
  Object* item = nullptr;
  /// -1 when the event was fired by code.
  int finger = -1;
  /// In root coordinates.
  engine::Vec2 point{};
  /// The system took the touch away; the finger was not lifted.
  bool cancelled = false;
  /// When the finger did this, in seconds. Only the time between a finger's events counts: a busy
  /// phone may hand them over late, and together.
  double time = 0;

  /// At a touch begin: sends this finger's moves to the sender, wherever it goes.
  void captureTouch() const;
};

/// The listeners of one event of one object. A handler takes the Event, or nothing.
class Listeners {
 public:
  template <class F>
  void add(F handler) {
    entries_.push_back({"", wrap(std::move(handler))});
  }

  /// The same method of the same object is attached once, however often it is added.
  template <class T, class... Args>
  void add(T* object, void (T::*method)(Args...)) {
    addOnce(bytesOf(object) + bytesOf(method),
            wrap([object, method](Args... args) { (object->*method)(args...); }));
  }

  /// Replaces every listener.
  template <class... Args>
  void set(Args... handler) {
    clear();
    add(std::move(handler)...);
  }

  void clear() { entries_.clear(); }

  /// Calls the listeners that are attached now, until one of them disposes the sender.
  void fire(const Event& event) const;

 private:
  using Handler = std::function<void(const Event&)>;

  struct Entry {
    std::string identity;
    Handler handler;
  };

  template <class F>
  static Handler wrap(F handler) {
    if constexpr (std::is_invocable_v<F, const Event&>) {
      return handler;
    } else {
      return [handler](const Event&) { handler(); };
    }
  }

  /// Pointers to methods of different types cannot be compared, but their bytes can.
  template <class T>
  static std::string bytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
  }

  void addOnce(std::string identity, Handler handler);

  std::vector<Entry> entries_;
};

}  // namespace toolkit
