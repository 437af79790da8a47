#pragma once

#include <chrono>

#include "platform/cairo/CairoCanvas.h"
#include "platform/common/Game.h"
#include "platform/common/PhoneEmulator.h"
#include "platform/common/Viewport.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SaveFile.h"
#include "platform/desktop/Window.h"
#include "platform/native/FolderAssets.h"

namespace platform {

/// The game in a desktop window.
class FrontEnd {
 public:
  explicit FrontEnd(const Options& options);

  /// Returns when the player closes the window.
  void run();

 private:
  using Time = std::chrono::steady_clock;

  void runFrame();
  void sleep();
  void draw();

  void handle(const SDL_Event& event);
  void handleButton(const SDL_MouseButtonEvent& button);
  void handleKey(const SDL_KeyboardEvent& key);
  void handleWindow(const SDL_WindowEvent& change);
  /// Lets the system's input method work only while there is something to type into.
  void followKeyboardFocus();

  Viewport viewport() const;
  engine::Vec2 toRoot(int x, int y) const;

  const Options options_;
  FolderAssets assets_;
  DesktopSystem system_;
  const Settings settings_;
  CairoCanvas canvas_;
  Window window_;
  MixerAudio audio_;
  SaveFile save_;
  Game game_;
  PhoneEmulator phone_;

  Time::time_point frameStart_ = Time::now();
  SDL_Point mouse_{};
  bool stale_ = true;  ///< The window needs drawing, whether or not the game has changed.
  bool closed_ = false;
};

}  // namespace platform
