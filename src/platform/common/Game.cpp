/*
 * Builds the scene out of the settings and runs the game a frame at a time. The constructor adds
 * the start-up controller, the bridges, the sound player and the rotation check, plus ShowFPS if
 * asked, before the scene may begin. After that advance() moves the engine and then the stage,
 * endFrame() commits the store and says whether to redraw, and draw() paints page colour, stage
 * and overlays in that order.
 */
#include "platform/common/Game.h"

#include "app/AppEnterSceneController.h"
#include "app/CheckPhoneRotation.h"
#include "app/ShowFPS.h"
#include "bridges/SmallBridges.h"
#include "bridges/adController.h"
#include "bridges/analyticsController.h"
#include "bridges/soundController.h"

namespace platform {
namespace {

void addStartUp(engine::Scene& scene, const Settings& settings) {
  auto& startUp = scene.add<app::AppEnterSceneController>("AppEnterSceneController");
  startUp.IsEnlish = settings.IsEnlish;
  startUp.needClearCache = settings.needClearCache;
  startUp.openAllLevel = settings.openAllLevel;
  startUp.storeAddresses = settings.storeAddresses;
}

void addSoundPlayer(engine::Scene& scene, const Settings& settings) {
  auto& player = scene.add<bridges::soundController>(
      "soundController", engine::AudioSource(settings.musicClip, settings.musicVolume));
  player.soundIsOn = settings.soundIsOn;
  for (const Settings::Sound& sound : settings.sounds) {
    player.sound_List.push_back({.audioClip = sound.audioClip, .soundName = sound.soundName});
  }
}

void addBridges(engine::Scene& scene, const Settings& settings) {
  scene.add<bridges::adController>(settings.adObjectName);

  auto& analytics = scene.add<bridges::analyticsController>("analyticsController");
  analytics.androidKey = settings.androidAnalyticsKey;
  analytics.androidChannel = settings.androidAnalyticsChannel;
  analytics.iosKey = settings.iosAnalyticsKey;

  scene.add<bridges::exitController>("exitController");
  scene.add<bridges::rateController>("rateController");
  scene.add<bridges::moregameController>("moregameController");
  scene.add<bridges::adjustController>("adjustController");
  scene.add<bridges::platformController>("platformController");
}

/// Whether a solid screen, such as the level frame, hides all that lies beneath it.
bool isCovered(const toolkit::Component& root) {
  // Only the bottom child is looked at. A root with no children counts as uncovered, so the page
  // colour is painted.
  const auto bottom = root.childAt(0);
  return bottom && bottom->visible() && !bottom->isShown();
}

}  // namespace

Game::Game(const engine::Services& services, const Settings& settings, bool beginNow)
    : host_(settings.adObjectName, settings.videoAnswer),
      engine_(services, settings.platform, host_, analytics_),
      stage_(kDesignSize) {
  // The body runs with every member already built, so components are added to a live engine and
  // stage.
  engine::Scene& scene = engine_.scene;
  addStartUp(scene, settings);
  addBridges(scene, settings);
  addSoundPlayer(scene, settings);
  scene.add<app::CheckPhoneRotation>("CheckPhoneRotation");
  if (settings.showFps) scene.add<app::ShowFPS>("ShowFPS");
  if (beginNow) scene.begin();
}

Game::~Game() {
  // Members are still alive here, so changes made since the last endFrame() reach the store before
  // the engine goes.
  engine_.store.commit();
}

void Game::advance(double seconds) {
  engine_.runFrame(seconds);
  stage_.advance();
}

bool Game::endFrame() {
  // Committed at the end of every frame, whether or not the picture changed.
  engine_.store.commit();
  return stage_.takeChanged();
}

void Game::draw(engine::Canvas& canvas) {
  if (!isCovered(stage_.root())) {
    canvas.drawRect({0, 0, rootSize().x, rootSize().y}, 0, {.fill = kPageColor});
  }
  stage_.draw(canvas);
  engine_.scene.drawOverlays(canvas);
}

double Game::idleSeconds() const {
  // A busy animator wins over however long the engine could wait.
  return stage_.animator.isBusy() ? 0 : engine_.idleSeconds();
}

}  // namespace platform
