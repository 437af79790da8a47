#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/Game.h"
#include "platform/common/PhoneEmulator.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/native/FolderAssets.h"

namespace headless {

using engine::Vec2;
using toolkit::Component;
using toolkit::Object;
using toolkit::Ref;

enum class Language { English, Chinese };

inline constexpr int kFramesPerSecond = 60;
/// The screen of the session that is running, which is its root.
engine::Rect screen();
/// "720x1560": as wide as the design, and as tall as it or up to the tallest root.
std::optional<Vec2> readScreenSize(std::string_view text);

// How the log lines of a level's start and finish begin; the level's number follows.
inline constexpr std::string_view kLevelStarted = "analytics: level started ";
inline constexpr std::string_view kLevelFinished = "analytics: level finished ";

/// A phone with the game freshly installed, on a virtual clock. Only one can be running at a time.
///
///     Session session(assetFolder);
///     session.start();
///     session.openLevel(24);
///     Hand(session).tap(*findObject("n1"));
///     session.wait(15);
///     EXPECT_EQ(session.finishes(), 1);
class Session {
 public:
  explicit Session(std::filesystem::path assetFolder, Language language = Language::English);

  /// Ends any run and begins another on the same save, with an empty log. No time passes.
  void launch();
  /// Launches, and waits until the main screen is up and at rest.
  void start();
  platform::Game& game() { return run_->game; }

  /// One frame of any length. Tells whether a front end would have had to draw it.
  bool runFrame(double seconds = 1.0 / kFramesPerSecond);
  /// Leaps over the frames in which the game would sleep. Tells whether any had to be drawn.
  bool runFrames(int count);
  bool wait(double seconds);
  /// Waits until nothing moves, but not for an animation that never ends.
  void settle();

  /// Holds the phone `quarters` clockwise from upright, for one frame at least.
  void turnTo(int quarters);
  /// Three jolts.
  void shake();

  /// Clears away any level and dialog, and starts a level by its own number. Takes one frame.
  void openLevel(int number);
  /// The own number of the level on the screen.
  std::optional<int> levelNumber() const;
  /// How often the level that was opened last has reported its finish since.
  int finishes() const;

  ArrivingAssets assets;
  MemorySaveSlot saveSlot;
  RecordedAudio audio;
  VirtualSystem system;
  /// Each "name=value" replaces a setting of scene.json from the next launch on.
  std::vector<std::string> overrides;
  /// The root's size, from the next launch on: a tall phone's is taller than the design.
  Vec2 screenSize = platform::kDesignSize;

 private:
  struct Run {
    Run(const engine::Services& services, const platform::Settings& settings)
        : game(services, settings), phone(game.touches(), game.device()) {}

    platform::Game game;
    platform::PhoneEmulator phone;
  };

  void deliverSensorReadings();

  std::optional<Run> run_;
};

}  // namespace headless
