#pragma once

#include <string>

#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Store.h"

namespace engine {

enum class PlatformKind { Android, Ios, Editor, Other };

#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

/// One run of the engine. There is one at a time, and `current()` is it.
class Engine {
 public:
  Engine(const Services& services, PlatformKind kind, Host& activity, AnalyticsService& service);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Lets time pass: due delays first, then every scene object's frame step.
  void runFrame(double seconds);
  /// How long nothing will happen unless the player acts; kNever if for ever.
  double idleSeconds() const;

  const PlatformKind platform;
  Assets& assets;
  Audio& audio;
  System& system;
  Host& host;
  AnalyticsService& analytics;

  Clock clock;
  Store store;
  Device device;
  Scene scene;
};

Engine& current();

void log(const std::string& line);

}  // namespace engine
