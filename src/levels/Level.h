#pragma once

#include <initializer_list>
#include <string>

#include "toolkit/objects/Component.h"

namespace levels {

using toolkit::Callback;
using toolkit::Component;
using toolkit::Event;
using toolkit::Object;
using toolkit::Ref;
using toolkit::Vec2;

/// Whether a level's handler joins the listeners that an object has, or replaces them.
enum class Listen { Add, Set };

/// The base of the hundred puzzles: how a level starts, answers a move and ends.
class Level : public Component {
 public:
  void onBegin() override;

 protected:
  /// The two marks, and the transitions that show them.
  struct Marks {
    Ref<Object> tick{};
    Ref<Object> cross{};
    std::string right = "t1";
    std::string wrong = "t0";
  };

  /// Wires the puzzle.
  virtual void Init() {}
  void useMarks(Marks marks) { marks_ = std::move(marks); }

  /// The wrong sound, and the cross on `object`.
  void showWrong(const Ref<Object>& object);
  /// The right sound, and the tick on `object`.
  void showRight(const Ref<Object>& object, Callback onComplete = {});
  /// The usual ending: no more touches, `showRight`, and the win when its transition is over.
  void solve(const Ref<Object>& answer);

  void wrongOnTap(std::initializer_list<Ref<Object>> objects, Listen form = Listen::Add);
  void rightOnTap(const Ref<Object>& answer, Listen form = Listen::Add);

  /// Tells the frame that the level is won. Only the first call counts.
  void finish();
  void finishAfter(double seconds);
  void finishAfter(std::string_view transitionName);

 private:
  Marks marks_;
  bool finished_ = false;
};

void playSound(const std::string& name);
bool isEnglish();

}  // namespace levels
