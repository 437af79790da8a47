/*
 * Forwards the game's events to the analytics service of the running engine. The platform decides
 * at each call what gets through: login needs Android or iOS, and the level reports are held back
 * only in the editor.
 */
#include "bridges/analyticsController.h"

#include "engine/Engine.h"

namespace bridges {
namespace {

using engine::PlatformKind;

engine::AnalyticsService& service() {
  return engine::current().analytics;
}

bool runsOn(PlatformKind kind) {
  return engine::current().platform == kind;
}

}  // namespace

void analyticsController::analyticsLogin() const {
  if (runsOn(PlatformKind::Android)) {
    service().start(androidKey, androidChannel);
  } else if (runsOn(PlatformKind::Ios)) {
    service().start(iosKey, "App Store");
  } else {
    // Nothing was started, so the logging switch is left alone too.
    return;
  }
  service().setLogging(engine::kDebugBuild);
}

void analyticsController::StartLevel(const std::string& level) const {
  if (!runsOn(PlatformKind::Editor)) service().levelStarted(level);
}

void analyticsController::FinishLevel(const std::string& level) const {
  if (!runsOn(PlatformKind::Editor)) service().levelFinished(level);
}

void analyticsController::FailLevel(const std::string& level) const {
  if (!runsOn(PlatformKind::Editor)) service().levelFailed(level);
}

// Unlike the level reports, this has no platform check and reaches the service from the editor as
// well.
void analyticsController::AnalyticsEvent(const std::string& key) const {
  service().event(key);
}

}  // namespace bridges
