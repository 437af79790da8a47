#include "platform/desktop/Window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

using engine::Vec2;

namespace {

/// Leaves room for the title bar, and for panels that the desktop does not report.
constexpr float kShareOfScreen = 0.88f;
constexpr float kSmallestScale = 0.25f;

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

Vec2 toVec2(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

int whole(float length) {
  return static_cast<int>(std::lround(length));
}

float firstScale(Vec2 content) {
  SDL_Rect screen{0, 0, 1366, 768};
  SDL_GetDisplayUsableBounds(0, &screen);
  const Vec2 room = toVec2(screen.w, screen.h) * kShareOfScreen;
  // In fortieths, so that the root's sides come to whole pixels.
  const float scale = std::floor(std::min(room.x / content.x, room.y / content.y) * 40) / 40;
  return std::max(scale, kSmallestScale);
}

}  // namespace

Window::Video::Video() {
#ifdef __linux__
  // Unless told which drivers to try, SDL falls back on one that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("no display to open a window on; start the game from a desktop (" +
                             reason + ")");
  }
  // Loading OpenGL only to copy pixels doubles the start-up time and quadruples the memory. Other
  // drivers have no way to the screen without it.
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

Window::Window(const char* title, Vec2 content) {
  const Vec2 size = content * firstScale(content);
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 whole(size.x), whole(size.y),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("cannot open a window");
  const Vec2 smallest = content * kSmallestScale;
  SDL_SetWindowMinimumSize(window_.get(), whole(smallest.x), whole(smallest.y));
}

Vec2 Window::pixelSize() const {
  const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) fail("cannot draw in the window");
  return toVec2(surface->w, surface->h);
}

Vec2 Window::toPixels(int x, int y) const {
  int width = 1;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  return toVec2(x, y) * (pixelSize().x / static_cast<float>(width));
}

void Window::present(const std::function<void(cairo_surface_t*)>& paint) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
  if (!screen) fail("cannot draw in the window");

  // Nearly every screen has cairo's own pixel layout. The others get a converted copy.
  Handle<SDL_Surface, SDL_FreeSurface> copy;
  const Uint32 format = screen->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
    copy.reset(SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_RGB888));
    if (!copy) fail("cannot draw in the window");
  }
  const SDL_Surface* target = copy ? copy.get() : screen;
  const Surface image(cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(target->pixels), CAIRO_FORMAT_ARGB32, target->w, target->h,
      target->pitch));
  paint(image.get());
  if (copy) SDL_BlitSurface(copy.get(), nullptr, screen, nullptr);
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace platform
