/*
 * Runs the game in a desktop window, with the mouse and keyboard standing in for a phone. Each
 * frame advances the game, then hands it the waiting events, and draws only if the game asks for
 * it or `stale_` is set. Input goes through the PhoneEmulator or the game's keyboard after its
 * place has been turned from window to root coordinates. Between frames the loop sleeps, for long
 * stretches when nothing is going on.
 */
#include "platform/desktop/FrontEnd.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/desktop/ControlStrip.h"

namespace platform {

using engine::Vec2;
using Seconds = std::chrono::duration<double>;

// The members build on one another: the settings are read through the assets, and the phone takes
// its touches and device from the game. They are initialised in the order in which the class
// declares them, not in the order of this list, so the declarations must keep to it.
FrontEnd::FrontEnd(const Options& options)
    : options_(options),
      assets_(options.assetFolder),
      settings_(loadSettings(assets_, DesktopSystem::locale(), options.overrides, "--set")),
      canvas_(assets_, assets_.folder() / "fonts"),
      window_(settings_.IsEnlish ? "Think Sideways" : "歪点子",
              kDesignSize + Vec2{kControlStripWidth, 0}),
      audio_(assets_.folder() / "sounds", system_),
      save_(options.saveFolder.empty() ? DesktopSystem::preferenceFolder() : options.saveFolder,
            [this](const std::string& line) { system_.log(line); }),
      game_({assets_, save_, audio_, system_}, settings_),
      phone_(game_.touches(), game_.device()) {}

void FrontEnd::run() {
  runFrame();
  if (!options_.mute) audio_.open();  // Slow, so only once there is something to look at.
  while (!closed_) {
    sleep();
    runFrame();
  }
}

void FrontEnd::runFrame() {
  const Time::time_point now = Time::now();
  const Seconds elapsed = now - frameStart_;
  frameStart_ = now;

  // Asked before step, which may use up the last reading; the end of a turn or a shake is then
  // still drawn.
  stale_ |= phone_.wantsFrames();
  game_.setRootSize(viewport().rootSize());  // A window made taller gives the root its shape.
  phone_.step();
  game_.advance(elapsed.count());
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  followKeyboardFocus();
  // endFrame stands first so that it runs in every frame. After `stale_ ||` it would be skipped
  // whenever a redraw is already due.
  if (game_.endFrame() || stale_) draw();
}

void FrontEnd::sleep() {
  // Even input waits for the frame to end: a mouse reports far more often than the screen changes.
  const Seconds frame(1.0 / std::max(game_.device().targetFrameRate, 1));
  // Counted from the start of the frame, so its own work is included: at 60 frames a second, a
  // frame that took 10 ms is followed by a sleep of about 6.7 ms. A target rate of 0 or less is
  // treated as 1.
  std::this_thread::sleep_until(frameStart_ + frame);
  if (stale_ || phone_.wantsFrames()) return;

  constexpr double kLongestWait = 3600;
  // The time already slept comes off the idle time. With 2 s idle and 16.7 ms gone, 1983.3 ms are
  // left, which is rounded up to 1984 so as not to wake too early.
  const double wait = game_.idleSeconds() - Seconds(Time::now() - frameStart_).count();
  if (wait <= 0) return;
  // Given no place to store it, SDL leaves the event in the queue, where the next runFrame finds
  // it. The limit of an hour keeps a huge idle time within the range of an int.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::min(wait, kLongestWait) * 1000)));
}

void FrontEnd::draw() {
  const Time::time_point start = Time::now();
  const Vec2 size = window_.pixelSize();
  const Viewport viewport = this->viewport();
  const engine::Matrix fromRoot = viewport.matrix();
  const Vec2 root = viewport.rootSize();
  // The whole window in root coordinates, margins included, so that the strip can sit at its right
  // edge and fill its full height.
  const engine::Rect whole = fromRoot.inverse().apply({0, 0, size.x, size.y});

  window_.present([&](cairo_surface_t* image) {
    canvas_.begin(image);
    canvas_.drawRect({0, 0, size.x, size.y}, 0, {.fill = kPageColor});
    canvas_.transform(fromRoot);
    canvas_.save();
    canvas_.clip({0, 0, root.x, root.y});
    game_.draw(canvas_);
    canvas_.restore();
    canvas_.fillMargins(viewport.rootInWindow());
    drawControlStrip(
        canvas_, {whole.right() - kControlStripWidth, whole.y, kControlStripWidth, whole.height},
        phone_, settings_.IsEnlish);
    if (phone_.restingFinger()) drawRestingFinger(canvas_, *phone_.restingFinger());
    canvas_.end();
  });
  // A draft keeps `stale_` set, which makes the next frame draw again and keeps sleep from waiting
  // long.
  stale_ = canvas_.wasDraft();

  if (options_.logFrames) {
    const auto microseconds = (Time::now() - start) / std::chrono::microseconds(1);
    system_.log("frame drawn in " + std::to_string(microseconds) + " us");
  }
}

void FrontEnd::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      handleWindow(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      // Kept for the wheel, which is handled at the last known place of the mouse. It stays in
      // window coordinates, so a resize in between does no harm.
      mouse_ = {event.motion.x, event.motion.y};
      phone_.move(toRoot(mouse_.x, mouse_.y));
      break;
    case SDL_MOUSEWHEEL:
      phone_.wheel(toRoot(mouse_.x, mouse_.y), event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      handleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      game_.keyboard().type(event.text.text);
      break;
  }
}

// A press counts only on the root, but a release is passed on from anywhere, so that a drag which
// ends outside still lifts its finger. A right click outside the root is heeded only while a
// finger rests.
void FrontEnd::handleButton(const SDL_MouseButtonEvent& button) {
  const Vec2 point = toRoot(button.x, button.y);
  const Vec2 root = game_.rootSize();
  const bool landsOnRoot = engine::Rect{0, 0, root.x, root.y}.contains(point);
  if (button.state == SDL_RELEASED) {
    if (button.button == SDL_BUTTON_LEFT) phone_.release();
  } else if (button.button == SDL_BUTTON_LEFT && landsOnRoot) {
    phone_.press(point);
    stale_ = true;  // The press may have lifted the resting finger.
  } else if (button.button == SDL_BUTTON_RIGHT && (landsOnRoot || phone_.restingFinger())) {
    phone_.toggleRestingFinger(point);
    stale_ = true;
  }
  followKeyboardFocus();
}

void FrontEnd::handleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // Comes before the test for repeats, so that holding the key goes on deleting, while turns and
  // shakes happen once for each press.
  if (code == SDLK_BACKSPACE) game_.keyboard().backspace();
  if (key.repeat) return;
  if (code == SDLK_LEFT) phone_.turn(-1);
  if (code == SDLK_RIGHT) phone_.turn(1);
  // While a text field has the focus, the space bar types a space.
  if (code == SDLK_SPACE && !game_.keyboard().focus()) phone_.shake();
}

void FrontEnd::handleWindow(const SDL_WindowEvent& change) {
  if (change.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    // A button let go while another window has the focus may never be reported here, which would
    // leave its finger down.
    phone_.cancelTouches();
    stale_ = true;
  }
  if (change.event == SDL_WINDOWEVENT_EXPOSED || change.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    stale_ = true;
  }
}

// SDL sends SDL_TEXTINPUT only while text input is active, so that is matched to the game's focus.
// Comparing first means that start and stop are called only on a change.
void FrontEnd::followKeyboardFocus() {
  const bool editing = static_cast<bool>(game_.keyboard().focus());
  if (editing && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!editing && SDL_IsTextInputActive()) SDL_StopTextInput();
}

Viewport FrontEnd::viewport() const {
  // Worked out anew for each use, so a resized window cannot leave an old one behind.
  return Viewport(window_.pixelSize(), kControlStripWidth);
}

Vec2 FrontEnd::toRoot(int x, int y) const {
  // Mouse positions come in window units, which on a dense screen are larger than pixels, so they
  // are converted first.
  return viewport().toRoot(window_.toPixels(x, y));
}

}  // namespace platform
