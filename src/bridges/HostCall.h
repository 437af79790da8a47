#pragma once

#include "engine/Engine.h"

namespace bridges {

/// Calls a method of the host activity, then sends the analytics event if there is one. Only
/// Android has a host; elsewhere neither happens.
inline void callHost(const char* method, const char* event = nullptr) {
  engine::Engine& running = engine::current();
  if (running.platform != engine::PlatformKind::Android) return;
  running.host.call(method);
  if (event) running.analytics.event(event);
}

}  // namespace bridges
