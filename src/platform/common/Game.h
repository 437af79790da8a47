#pragma once

#include "engine/Engine.h"
#include "platform/common/Settings.h"
#include "platform/common/StandInAnalytics.h"
#include "platform/common/StandInHost.h"
#include "toolkit/Stage.h"

namespace platform {

/// The size that every screen is laid out for. A taller screen has a taller root; see Viewport.
inline constexpr engine::Vec2 kDesignSize{720, 1280};
/// The tallest root, at 9:22.5; a screen of a still taller shape gets bands above and below.
inline constexpr float kTallestRoot = 1800;
/// What a front end paints the margins around the root with.
inline constexpr engine::Color kPageColor{0xFF, 0xFA, 0xF0, 0xFF};

/// One run of the whole game, as every front end drives it:
///
///     advance(time since the last call)
///     feed the input that has arrived to touches(), keyboard() and device()
///     if (endFrame()) draw(canvas)
///     sleep for idleSeconds(), or a frame if that is shorter, or until more input arrives
///
/// There is one Game at a time. Destroying it forgets everything but the save.
class Game {
 public:
  /// Throws engine::DataError if an asset is missing or malformed. Unless `beginNow` is false, it
  /// then runs the scene's creation and start steps; otherwise the caller runs them, in that order.
  Game(const engine::Services& services, const Settings& settings, bool beginNow = true);
  void create() { engine_.scene.create(); }
  void start() { engine_.scene.start(); }
  ~Game();

  /// Runs one frame that is `seconds` after the one before.
  void advance(double seconds);
  /// Saves what changed, and tells whether the picture is out of date.
  bool endFrame();
  /// Paints all of the root, from (0, 0) to rootSize() under the canvas's current transform.
  void draw(engine::Canvas& canvas);
  /// The root is kDesignSize until a front end gives it the shape of its screen.
  engine::Vec2 rootSize() const { return stage_.root().size(); }
  void setRootSize(engine::Vec2 size) { stage_.root().setSize(size); }
  /// 0 while something moves; engine::kNever if only the player can make anything happen.
  double idleSeconds() const;

  toolkit::Touches& touches() { return stage_.touches; }
  toolkit::Keyboard& keyboard() { return stage_.keyboard; }
  engine::Device& device() { return engine_.device; }
  engine::Store& store() { return engine_.store; }
  StandInHost& host() { return host_; }
  StandInAnalytics& analytics() { return analytics_; }

 private:
  StandInHost host_;
  StandInAnalytics analytics_;
  engine::Engine engine_;
  toolkit::Stage stage_;
};

}  // namespace platform
