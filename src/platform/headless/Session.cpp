/*
 * Runs the game on a clock that moves only when a frame is run. launch() builds the game and its
 * phone together, and has to come before anything that uses them. All waiting ends in runFrame(),
 * which moves the calendar, the phone and the game by one frame. The services belong to the
 * session and outlive a run, so the save carries over to the next launch while the log and the
 * audio record start empty.
 */
#include "platform/headless/Session.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/AppConfig.h"
#include "platform/headless/Failure.h"
#include "platform/headless/Screens.h"
#include "ui/pages/SelectLevelLayer.h"

namespace headless {
namespace {

constexpr double kStartUpSeconds = 1;
constexpr int kMostSettlingFrames = 2 * kFramesPerSecond;

}  // namespace

Session::Session(std::filesystem::path assetFolder, Language language)
    : assets(std::move(assetFolder)),
      overrides{language == Language::English ? "language=en" : "language=zh"} {}

engine::Rect screen() {
  const Vec2 size = toolkit::stage().root().size();
  return {0, 0, size.x, size.y};
}

std::optional<Vec2> readScreenSize(std::string_view text) {
  int width = 0;
  int height = 0;
  const char* end = text.data() + text.size();
  const auto [afterWidth, widthError] = std::from_chars(text.data(), end, width);
  // The test for the end comes before the dereference, as "720" alone leaves no character to read.
  if (widthError != std::errc{} || afterWidth == end || *afterWidth != 'x') return std::nullopt;
  const auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
  if (heightError != std::errc{} || afterHeight != end) return std::nullopt;
  const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  const bool fits = size.x == platform::kDesignSize.x && size.y >= platform::kDesignSize.y &&
                    size.y <= platform::kTallestRoot;
  return fits ? std::optional(size) : std::nullopt;
}

void Session::launch() {
  // The old game has to be gone before the next is built, since only one can run at a time.
  run_.reset();
  audio = {};
  system.logLines.clear();
  run_.emplace(engine::Services{assets, saveSlot, audio, system},
               platform::loadSettings(assets, "en", overrides));
  game().setRootSize(screenSize);
  game().endFrame();
}

void Session::start() {
  launch();
  wait(kStartUpSeconds);
  if (!mainScreen()) throw Failure("the main screen a second after the start", "none");
  settle();
}

bool Session::runFrame(double seconds) {
  system.calendar += seconds;
  run_->phone.step();
  game().advance(seconds);
  return game().endFrame();
}

bool Session::runFrames(int count) {
  bool drawn = false;
  while (count > 0) {
    // Counts the frames until the game next has something to do. The slack keeps a rounding error
    // from adding one more.
    const double untilDue =
        std::ceil((game().idleSeconds() - engine::kTimeSlack) * kFramesPerSecond);
    // At least one frame, so that the loop moves on when the game is busy, and no more than are
    // left. With 0.5 s idle and 50 frames to run, the first leap is 30 frames and the second at
    // most 20.
    const int leap = static_cast<int>(std::clamp<double>(untilDue, 1, count));
    drawn |= runFrame(static_cast<double>(leap) / kFramesPerSecond);
    count -= leap;
  }
  return drawn;
}

bool Session::wait(double seconds) {
  return runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Session::settle() {
  // No idle time means that something still moves. The limit of 120 frames ends the wait when an
  // animation never stops.
  for (int frame = 0; frame < kMostSettlingFrames && game().idleSeconds() == 0; ++frame) runFrame();
}

void Session::turnTo(int quarters) {
  // The phone turns by a difference: from 3 quarters to 1 it turns by -2.
  run_->phone.turn(quarters - run_->phone.clockwiseQuarters());
  deliverSensorReadings();
}

void Session::shake() {
  run_->phone.shake();
  deliverSensorReadings();
}

// Runs single frames, because the phone takes one step per frame however long it is, and
// runFrames() could leap.
void Session::deliverSensorReadings() {
  while (run_->phone.wantsFrames()) runFrame();
}

void Session::openLevel(int number) {
  checkLevelNumber(number);
  while (const auto popUp = topPopUp()) popUp->RemoveUI();
  if (const auto frame = levelFrame()) frame->RemoveUI();
  audio.effects.clear();
  // Has to be set before the start, which takes no number of its own.
  app::AppConfig::currentSelectedLevel = number;
  UIQuorvex::UI_SelectLevelLayer::StartCurrentLevel();
  runFrame();
}

std::optional<int> Session::levelNumber() const {
  if (!levelFrame()) return std::nullopt;
  return app::AppConfig::currentSelectedLevel;
}

int Session::finishes() const {
  const std::vector<std::string>& lines = system.logLines;
  const auto opening = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
    // The search runs backwards, so it finds the latest opening.
    return line.starts_with(kLevelStarted);
  });
  if (opening == lines.rend()) throw Failure("a level to have been opened", "none");
  // The rest of the start line is carried over, so after "level started 24" only "level finished
  // 24" counts.
  const std::string finish = std::string(kLevelFinished) + opening->substr(kLevelStarted.size());
  // In reverse order, the range up to the opening holds just the lines logged after it.
  return static_cast<int>(std::count(lines.rbegin(), opening, finish));
}

}  // namespace headless
