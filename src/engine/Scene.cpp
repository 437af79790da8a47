/*
 * Passes each engine step to the scene's objects in the order they were added. A destroyed object
 * is skipped at once, but leaves the list only when the step is over.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

void Scene::begin() {
  create();
  start();
}

void Scene::create() {
  runStep(&SceneObject::onCreate);
}

void Scene::start() {
  runStep(&SceneObject::onStart);
}

void Scene::runFrame() {
  runStep(&SceneObject::onFrame);
}

bool Scene::wantsFrames() const {
  return std::any_of(objects_.begin(), objects_.end(),
                     [](const auto& object) { return object->wantsFrames(); });
}

void Scene::drawOverlays(Canvas& canvas) {
  for (const auto& object : objects_) object->onOverlay(canvas);
}

bool Scene::sendMessage(const std::string& objectName, const std::string& method) {
  for (const auto& object : objects_) {
    // Only the first live object of that name is asked, even if it does not know the method.
    if (object->name_ == objectName && !object->destroyed_) return object->onMessage(method);
  }
  return false;
}

// Removes one at a time from the back, since a vector's own `clear` promises no order.
void Scene::clear() {
  while (!objects_.empty()) objects_.pop_back();
}

void Scene::runStep(void (SceneObject::*step)()) {
  for (const auto& object : objects_) {
    if (!object->destroyed_) ((*object).*step)();
  }
  // Waits until the loop is done, because erasing inside it would invalidate its iterators.
  std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

}  // namespace engine
