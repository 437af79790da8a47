#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "toolkit/motion/Animation.h"
#include "toolkit/package/Definitions.h"

namespace toolkit {

class Component;

/// A component's timed steps. Playing it again restarts it: the labels that the earlier run had not
/// reached do not fire, and neither does its completion.
class Transition : public Animation {
 public:
  Transition(Component& owner, const TransitionDef& definition)
      : owner_(&owner), definition_(definition) {}

  const std::string& name() const { return definition_.name; }

  /// What starts at time 0 shows at once. Labels and the completion come in a later frame.
  void play(engine::Callback onComplete = {}) { start(false, std::move(onComplete)); }
  void playReverse(engine::Callback onComplete = {}) { start(true, std::move(onComplete)); }
  /// Freezes everything where it is, until the transition is played again.
  void pause();
  /// Replaces the label's hook.
  void setHook(const std::string& label, engine::Callback hook);

  void advance(double now) override;
  bool isRunning() const override { return running_; }
  bool isEndless() const override { return definition_.repeats; }

 private:
  friend class Component;

  struct TrackState {
    std::optional<float> from;
    bool done = false;
  };

  void start(bool reversed, engine::Callback onComplete);
  void rewind();
  /// False if a hook paused, restarted or disposed the transition on the way.
  bool runUpTo(double time, bool withLabels);
  void moveTracks(double time);
  void apply(const Cue& cue);
  void detach();

  Component* owner_;
  const TransitionDef& definition_;
  std::map<std::string, engine::Callback> hooks_;
  engine::Callback onComplete_;
  std::vector<TrackState> tracks_;
  std::vector<bool> cuesDone_;
  double startTime_ = 0;
  unsigned run_ = 0;  ///< Changes at every start and pause.
  bool running_ = false;
  bool reversed_ = false;
};

}  // namespace toolkit
