#pragma once

#include <string>

#include "engine/Engine.h"

namespace platform {

/// Takes the place of the analytics service. It writes to the log; nothing leaves the device.
class StandInAnalytics : public engine::AnalyticsService {
 public:
  /// The key is a secret, and stays out of the log.
  void start(const std::string& /*applicationKey*/, const std::string& channel) override {
    report("started on channel " + channel);
  }
  void setLogging(bool on) override { report(on ? "logging on" : "logging off"); }
  void event(const std::string& name) override { report("event " + name); }
  void levelStarted(const std::string& level) override { report("level started " + level); }
  void levelFinished(const std::string& level) override { report("level finished " + level); }
  void levelFailed(const std::string& level) override { report("level failed " + level); }

 private:
  static void report(const std::string& what) { engine::log("analytics: " + what); }
};

}  // namespace platform
