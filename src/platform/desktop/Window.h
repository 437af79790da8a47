#pragma once

#include <SDL.h>

#include <functional>

#include "engine/Geometry.h"
#include "platform/cairo/Handles.h"

namespace platform {

/// The one window, and SDL's lifetime with it.
class Window {
 public:
  /// Opens as large as suits the screen, in the proportions of `content`. Throws
  /// std::runtime_error if there is no display.
  Window(const char* title, engine::Vec2 content);

  engine::Vec2 pixelSize() const;
  /// SDL reports the mouse in points, and on a dense screen a point is several pixels.
  engine::Vec2 toPixels(int x, int y) const;
  /// Lets `paint` draw the whole window, and shows the result.
  void present(const std::function<void(cairo_surface_t*)>& paint);

 private:
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  Video video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
};

}  // namespace platform
