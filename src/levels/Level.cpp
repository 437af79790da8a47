/*
 * Runs a level from its wiring to its win. Handlers set up in Init lead a tap to showWrong, which
 * leaves the level open, or to solve, which shuts out touches and ends in finish. Both show
 * functions dereference the marks, so useMarks must come before the first answer.
 */
#include "levels/Level.h"

#include "app/Language.h"
#include "bridges/soundController.h"
#include "ui/frame/LevelBaseLayer.h"

namespace levels {
namespace {

void listenForTap(Object& object, Listen form, std::function<void(const Event&)> onTap) {
  // Set drops the click listeners added earlier, so it must run before the new one goes in.
  if (form == Listen::Set) object.onClick.clear();
  object.onClick.add(std::move(onTap));
}

}  // namespace

void Level::onBegin() {
  Component::onBegin();
  Init();
}

void Level::showWrong(const Ref<Object>& object) {
  playSound("wrong");
  marks_.cross->setPosition(object->position());
  play(marks_.wrong);
}

void Level::showRight(const Ref<Object>& object, Callback onComplete) {
  playSound("right");
  marks_.tick->setPosition(object->position());
  play(marks_.right, std::move(onComplete));
}

void Level::solve(const Ref<Object>& answer) {
  setTouchable(false);
  showRight(answer, [this] { finish(); });
}

void Level::wrongOnTap(std::initializer_list<Ref<Object>> objects, Listen form) {
  for (const auto& object : objects) {
    listenForTap(*object, form, [this](const Event& tap) { showWrong(tap.sender); });
  }
}

void Level::rightOnTap(const Ref<Object>& answer, Listen form) {
  listenForTap(*answer, form, [this](const Event& tap) { solve(tap.sender); });
}

void Level::finish() {
  // The exchange yields false once and true from then on, so a timer and a transition that both
  // end here report one win.
  if (!std::exchange(finished_, true)) UIQuorvex::UI_LevelBaseLayer::Instance->Win();
}

void Level::finishAfter(double seconds) {
  after(seconds, [this] { finish(); });
}

void Level::finishAfter(std::string_view transitionName) {
  play(transitionName, [this] { finish(); });
}

void playSound(const std::string& name) {
  bridges::soundController::instance->PlayingSound(name);
}

bool isEnglish() {
  return app::isEnglish();
}

}  // namespace levels
