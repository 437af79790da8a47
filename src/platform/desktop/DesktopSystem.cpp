/*
 * Gives the engine its log, clock and browser through SDL and the standard library.
 */
#include "platform/desktop/DesktopSystem.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/cairo/Handles.h"

namespace platform {

std::string DesktopSystem::locale() {
  const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  // SDL ends its list with an entry whose language is null, so the first entry has to be tested as
  // well as the list.
  return locales && locales->language ? locales->language : "";
}

std::filesystem::path DesktopSystem::preferenceFolder() {
  const Handle<char, SDL_free> path(SDL_GetPrefPath("", "think-sideways"));
  return path ? path.get() : "";
}

void DesktopSystem::log(const std::string& line) {
  std::printf("%s\n", line.c_str());
  // Without this, lines sent to a pipe or a file could sit in the buffer.
  std::fflush(stdout);
}

void DesktopSystem::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log("Could not open " + url + ": " + SDL_GetError());
}

std::int64_t DesktopSystem::unixTime() const {
  return std::time(nullptr);
}

std::uint32_t DesktopSystem::tickCount() const {
  // SDL's own ticks start at 0 with every run, which makes a poor seed.
  const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
  // Cut to 32 bits, the count starts again from 0 about every 49.7 days.
  return static_cast<std::uint32_t>(sinceBoot / std::chrono::milliseconds(1));
}

}  // namespace platform
