/*
 * Plays a definition's tracks, which move pose values over time, and its cues, which switch things
 * at one moment. start() clears the progress, enters the animator and shows time 0; each advance()
 * then runs everything due up to the present. Hooks called on the way may pause, restart or detach
 * the transition, so every start and pause changes run_, and a loop that sees a new value gives
 * up. Reverse play uses the same definition with its times mirrored.
 */
#include "toolkit/motion/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "toolkit/Stage.h"

namespace toolkit {
namespace {

using engine::kTimeSlack;

float& valueOf(Pose& pose, Property property) {
  // The order must match that of the enumerators in Property, whose value is the index here.
  float* const values[] = {&pose.position.x, &pose.position.y, &pose.size.x,   &pose.size.y,
                           &pose.scale.x,    &pose.scale.y,    &pose.rotation, &pose.alpha,
                           &pose.offset.x,   &pose.offset.y,   &pose.zoom};
  return *values[static_cast<int>(property)];
}

/// What a share of the parent comes to, for a track whose values are such shares.
float parentLength(const Object& target, Property property) {
  const Object* parent = target.parent();
  if (!parent) return 0;
  const bool across =
      property == Property::X || property == Property::Width || property == Property::Dx;
  return across ? parent->size().x : parent->size().y;
}

}  // namespace

void Transition::start(bool reversed, engine::Callback onComplete) {
  if (!owner_) return;
  ++run_;
  running_ = true;
  reversed_ = reversed;
  onComplete_ = std::move(onComplete);
  startTime_ = engine::current().clock.now();
  rewind();
  stage().animator.run(this, *owner_);
  runUpTo(0, false);
}

void Transition::rewind() {
  tracks_.assign(definition_.tracks.size(), {});
  cuesDone_.assign(definition_.cues.size(), false);
}

void Transition::pause() {
  ++run_;
  running_ = false;
  onComplete_ = nullptr;
}

void Transition::setHook(const std::string& label, engine::Callback hook) {
  if (owner_) hooks_[label] = std::move(hook);
}

void Transition::detach() {
  pause();
  hooks_.clear();
  owner_ = nullptr;
}

void Transition::advance(double now) {
  const double duration = definition_.duration;
  if (!runUpTo(now - startTime_, true) || now - startTime_ + kTimeSlack < duration) return;

  if (definition_.repeats) {
    // Rounds that passed while the game slept are skipped.
    startTime_ += duration * std::floor((now - startTime_ + kTimeSlack) / duration);
    // With a duration of 2 and 5 seconds gone, the call above finishes the old round, the start
    // moves on by 4, and the new round is run up to 1.
    rewind();
    runUpTo(now - startTime_, true);
    return;
  }
  running_ = false;
  // Taken out before the call, so that a completion which plays the transition again does not lose
  // the new one.
  if (const engine::Callback onComplete = std::exchange(onComplete_, nullptr)) onComplete();
}

bool Transition::runUpTo(double time, bool withLabels) {
  moveTracks(time);

  const unsigned run = run_;
  const std::size_t count = definition_.cues.size();
  for (std::size_t step = 0; step < count && run == run_; ++step) {
    const std::size_t index = reversed_ ? count - 1 - step : step;
    const Cue& cue = definition_.cues[index];
    // Stopping at the first cue not yet due relies on the cues being sorted by time. In reverse, a
    // cue at 2 of 3 seconds is due at 1.
    if ((reversed_ ? definition_.duration - cue.time : cue.time) > time + kTimeSlack) break;
    // A label held back at the start is not marked done, so the next advance fires it.
    if (cuesDone_[index] || (!cue.label.empty() && !withLabels)) continue;
    cuesDone_[index] = true;
    apply(cue);
  }
  return run == run_;
}

void Transition::moveTracks(double time) {
  const std::size_t count = definition_.tracks.size();
  for (std::size_t step = 0; step < count; ++step) {
    const std::size_t index = reversed_ ? count - 1 - step : step;
    const Track& track = definition_.tracks[index];
    TrackState& state = tracks_[index];
    const double start =
        reversed_ ? definition_.duration - track.start - track.duration : track.start;
    // A track without a starting value has nothing to return to, so reverse play leaves it out.
    if (state.done || start > time + kTimeSlack || (reversed_ && !track.from)) continue;
    const Ref<Object> target = owner_->find(track.target);
    if (!target) continue;

    Pose pose = target->pose();
    float& value = valueOf(pose, track.property);
    const float unit = track.ofParent ? parentLength(*target, track.property) : 1;
    // Read once, when the track begins, so that it sets off from wherever the target is by then.
    if (!state.from) state.from = track.from ? *track.from * unit : value;
    state.done = time + kTimeSlack >= start + track.duration;
    // A track of no duration is already done here, which keeps it from dividing by zero.
    const float share = state.done ? 1 : static_cast<float>((time - start) / track.duration);
    value = mix(*state.from, track.to * unit, eased(track.ease, reversed_ ? 1 - share : share));
    target->setPose(pose);
  }
}

void Transition::apply(const Cue& cue) {
  const Ref<Object> target = owner_->find(cue.target);
  if (!target) return;
  if (cue.visible) target->setVisible(*cue.visible != reversed_);
  if (reversed_) return;

  target->setLook(cue.look);
  if (const auto component = target.as<Component>()) {
    for (const auto& [name, page] : cue.pages) {
      if (const auto controller = component->controller(name)) controller->setPage(page);
    }
    if (const auto stopped = component->transition(cue.stop)) stopped->pause();
    component->play(cue.play);
  }
  if (const auto found = hooks_.find(cue.label); found != hooks_.end()) {
    const engine::Callback hook = found->second;  // It may replace itself.
    hook();
  }
}

}  // namespace toolkit
