#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"

namespace engine {

/// Something that the engine calls: once when created, once when started, then every frame.
class SceneObject {
 public:
  virtual ~SceneObject() = default;

  virtual void onCreate() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  /// Whether `onFrame` has work even while the screen is still. Otherwise the game may sleep.
  virtual bool wantsFrames() const { return false; }
  /// Draws above the interface, in its coordinates.
  virtual void onOverlay(Canvas&) {}
  /// A call by name from the host; false if there is no such method.
  virtual bool onMessage(const std::string& /*method*/) { return false; }

  /// Takes the object out of the scene; none of its steps runs after this.
  void destroy() { destroyed_ = true; }

 private:
  friend class Scene;

  std::string name_;
  bool destroyed_ = false;
};

class Scene {
 public:
  Scene() = default;
  ~Scene() { clear(); }

  template <class T, class... Args>
  T& add(std::string name, Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *object;
    static_cast<SceneObject&>(added).name_ = std::move(name);
    objects_.push_back(std::move(object));
    return added;
  }

  /// Runs every creation step, and only then every start step.
  void begin();
  /// The two halves of `begin`, for a caller that does other work between them.
  void create();
  void start();
  void runFrame();
  bool wantsFrames() const;
  void drawOverlays(Canvas& canvas);
  /// How the host calls the game. False if the object or its method does not exist.
  bool sendMessage(const std::string& objectName, const std::string& method);
  /// Destroys the objects, last added first.
  void clear();

 private:
  void runStep(void (SceneObject::*step)());

  std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace engine
