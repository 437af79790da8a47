/*
 * Ties the services, clock and scene into one running engine, which registers itself so that
 * `current()` can find it.
 */
#include "engine/Engine.h"

#include <cassert>

namespace engine {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(const Services& services, PlatformKind kind, Host& activity,
               AnalyticsService& service)
    : platform(kind),
      assets(services.assets),
      audio(services.audio),
      system(services.system),
      host(activity),
      analytics(service),
      store(services.saveSlot, services.system) {
  assert(!running);
  running = this;
}

Engine::~Engine() {
  // Cleared while `running` is still set, so that scene objects can reach `current()` as they are
  // destroyed.
  scene.clear();
  running = nullptr;
}

void Engine::runFrame(double seconds) {
  clock.advance(seconds);
  scene.runFrame();
}

double Engine::idleSeconds() const {
  // A scene that wants frames leaves no idle time, whatever the clock is waiting for.
  return scene.wantsFrames() ? 0 : clock.secondsToNextDue();
}

Engine& current() {
  assert(running);
  return *running;
}

void log(const std::string& line) {
  current().system.log(line);
}

}  // namespace engine
