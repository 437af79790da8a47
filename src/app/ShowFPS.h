#pragma once

#include <string>

#include "engine/Scene.h"

namespace app {

/// A debugging aid: shows the frame rate. The game never sleeps while it is in the scene.
class ShowFPS : public engine::SceneObject {
 public:
  void onStart() override;
  void onFrame() override;
  bool wantsFrames() const override { return true; }
  void onOverlay(engine::Canvas& canvas) override;

  /// Such as "FPS:59.94".
  std::string label() const;

 private:
  float f_UpdateInterval = 0.5f;
  float f_LastInterval = 0;
  int i_Frames = 0;
  float f_Fps = 0;
};

}  // namespace app
