#pragma once

#include <string>

#include "bridges/Singleton.h"

namespace bridges {

/// Starts the analytics service, and tells it how levels go.
class analyticsController : public Singleton<analyticsController> {
 public:
  void onStart() override { analyticsLogin(); }
  /// Only Android and iOS have the service.
  void analyticsLogin() const;

  // `level` is the own number. The editor reports nothing.
  void StartLevel(const std::string& level) const;
  void FinishLevel(const std::string& level) const;
  /// The level was left without a win.
  void FailLevel(const std::string& level) const;

  void AnalyticsEvent(const std::string& key) const;
  /// Nothing is sold for money.
  void Pay(int /*money*/, const std::string& /*itemKey*/) const {}

  // The scene's settings.
  std::string androidKey;
  std::string androidChannel;
  std::string iosKey;
};

}  // namespace bridges
