#pragma once

#include <emscripten/val.h>

#include <functional>
#include <vector>

#include "platform/common/Game.h"
#include "platform/common/PhoneEmulator.h"
#include "platform/common/Viewport.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebServices.h"

namespace platform {

/// The game as the page's scripts see it. Points are in the canvas's pixels.
class WebGame {
 public:
  /// `page` has the members assets, bundles, saveSlot, speaker, painter and locale.
  explicit WebGame(const emscripten::val& page);

  /// Each is a long step; the page lets the browser breathe in between. Then the game runs.
  void create() { game_.create(); }
  void start() { game_.start(); }

  void advance(double seconds);
  void assetsArrived(const std::string& group) { services_.arrived(group); }
  /// The page's save slot took on a write, or the unreadable save's set-aside, and it failed.
  void saveFailed() { game_.store().writeFailed(); }
  void setAsideFailed() { game_.store().setAsideFailed(); }
  bool endFrame() { return game_.endFrame(); }
  void draw();
  double idleSeconds() const { return emulator_.wantsFrames() ? 0 : game_.idleSeconds(); }
  int frameRate() { return game_.device().targetFrameRate; }
  /// The level that the level grid would open, and the win panel's "next" goes to.
  int likelyLevel();
  void resize(engine::Vec2 size);
  /// How many pages a tap may slide in next, or a level that it may start. `drawAhead` draws
  /// each, by its index, as it would rest, for the page to paint while the screen stands still.
  int pagesAhead();
  void drawAhead(int page);

  /// `seconds` is the event's own time stamp, which a busy page may come to well after it.
  void fingerDown(int id, engine::Vec2 pixel, double seconds) {
    game_.touches().down(id, toRoot(pixel), seconds);
  }
  void fingerMove(int id, engine::Vec2 pixel, double seconds) {
    game_.touches().move(id, toRoot(pixel), seconds);
  }
  void fingerUp(int id, double seconds) { game_.touches().up(id, seconds); }
  void fingerCancel(int id) { game_.touches().cancel(id); }
  void cancelTouches() { emulator_.cancelTouches(); }
  void sense(int orientation, float x, float y, float z);

  void mouseDown(engine::Vec2 pixel) { emulator_.press(toRoot(pixel)); }
  void mouseMove(engine::Vec2 pixel) { emulator_.move(toRoot(pixel)); }
  void mouseUp() { emulator_.release(); }
  void toggleRestingFinger(engine::Vec2 pixel) { emulator_.toggleRestingFinger(toRoot(pixel)); }
  void wheel(engine::Vec2 pixel, float notches) { emulator_.wheel(toRoot(pixel), notches); }
  void turn(int quarters) { emulator_.turn(quarters); }
  void shake() { emulator_.shake(); }

  bool isEditing() { return static_cast<bool>(game_.keyboard().focus()); }
  /// Only while `isEditing`.
  std::string editedText() { return game_.keyboard().focus()->text(); }
  bool wantsNumber() { return game_.keyboard().focus()->numeric(); }
  void replaceText(const std::string& text) { game_.keyboard().replaceText(text); }
  void endEditing() { game_.keyboard().setFocus({}); }

 private:
  engine::Vec2 toRoot(engine::Vec2 pixel) const { return Viewport(size_).toRoot(pixel); }
  /// Runs `drawRoot` under the transform and clip that put the root on the canvas.
  void drawUnderRoot(const std::function<void()>& drawRoot);

  WebServices services_;
  WebCanvas canvas_;
  Game game_;
  PhoneEmulator emulator_;
  engine::Vec2 size_ = kDesignSize;
  std::vector<toolkit::Ref<toolkit::Object>> pagesAhead_;
  toolkit::Ref<toolkit::Component> levelAhead_;
};

}  // namespace platform
