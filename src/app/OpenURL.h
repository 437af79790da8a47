#pragma once

#include <string>

#include "engine/Scene.h"
#include "toolkit/objects/Object.h"

namespace app {

/// The place for a web view inside the game. It keeps an address, and shows nothing.
class OpenURL : public engine::SceneObject {
 public:
  explicit OpenURL(toolkit::Ref<toolkit::Object> backButton) : backButton_(std::move(backButton)) {}

  void onCreate() override { backButton_->onClick.add(&CloseUrl); }

  const std::string& url() const { return url_; }
  void OpenUrl(std::string c_url) { url_ = std::move(c_url); }
  static void OpenUrl() {}
  static void CloseUrl() {}

 private:
  std::string url_;
  toolkit::Ref<toolkit::Object> backButton_;
};

}  // namespace app
