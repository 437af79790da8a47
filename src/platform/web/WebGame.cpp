#include "platform/web/WebGame.h"

#include "app/AppConfig.h"

namespace platform {

WebGame::WebGame(const emscripten::val& page)
    : services_(page),
      canvas_(page["painter"]),
      game_(services_.all(), loadSettings(services_.all().assets, page["locale"].as<std::string>()),
            /*beginNow=*/false),
      emulator_(game_.touches(), game_.device()) {}

void WebGame::advance(double seconds) {
  emulator_.step();
  game_.advance(seconds);
}

void WebGame::draw() {
  const Viewport viewport(size_);
  const engine::Matrix fromRoot = viewport.matrix();
  canvas_.drawRect({0, 0, size_.x, size_.y}, 0, {.fill = kPageColor});
  canvas_.save();
  canvas_.transform(fromRoot);
  canvas_.clip({0, 0, kRootSize.x, kRootSize.y});
  game_.draw(canvas_);
  canvas_.restore();
  canvas_.fillMargins(fromRoot.apply(engine::Rect{0, 0, kRootSize.x, kRootSize.y}),
                      viewport.scale());
}

int WebGame::likelyLevel() {
  return app::AppConfig::levelAt(app::AppConfig::getLevelMax());
}

void WebGame::sense(int orientation, float x, float y, float z) {
  game_.device().orientation = static_cast<engine::Orientation>(orientation);
  game_.device().acceleration = {x, y, z};
}

}  // namespace platform
