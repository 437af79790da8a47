/*
 * Runs the game on services and a canvas that wrap the page's object, with an emulator that acts
 * on the game's touches and device. Each advance steps the emulator and then the game. A draw
 * paints the background, the root under the viewport's transform, and last the margins. The window
 * size is shared state: drawing and the conversion of input points both build their viewport from
 * it. `pagesAhead` has to run before `drawAhead`, which draws from the list it leaves.
 */
#include "platform/web/WebGame.h"

#include "app/AppConfig.h"
#include "ui/frame/WinLevelLayer.h"
#include "ui/pages/MainLayer.h"
#include "ui/pages/SelectLevelLayer.h"

namespace platform {

// The members are built in the order the header declares them, and the game and the emulator both
// take earlier ones, so that order must stay.
WebGame::WebGame(const emscripten::val& page)
    : services_(page),
      canvas_(page["painter"]),
      game_(services_.all(), loadSettings(services_.all().assets, page["locale"].as<std::string>()),
            /*beginNow=*/false),
      emulator_(game_.touches(), game_.device()) {}

void WebGame::advance(double seconds) {
  // Comes first, so that what the emulator changes is there for the game in the same frame.
  emulator_.step();
  game_.advance(seconds);
}

void WebGame::resize(engine::Vec2 size) {
  size_ = size;
  game_.setRootSize(Viewport(size_).rootSize());
}

void WebGame::draw() {
  const Viewport viewport(size_);
  canvas_.drawRect({0, 0, size_.x, size_.y}, 0, {.fill = kPageColor});
  drawUnderRoot([this] { game_.draw(canvas_); });
  // Follows the root's drawing, whose edge colours it takes, and works in pixels, outside the
  // root's transform.
  canvas_.fillMargins(viewport.rootInWindow(), viewport.scale());
}

void WebGame::drawUnderRoot(const std::function<void()>& drawRoot) {
  const engine::Vec2 root = game_.rootSize();
  canvas_.save();
  canvas_.transform(Viewport(size_).matrix());
  // Set after the transform, so the clip is in root units.
  canvas_.clip({0, 0, root.x, root.y});
  drawRoot();
  canvas_.restore();
}

int WebGame::pagesAhead() {
  using UIQuorvex::UI_SelectLevelLayer;
  const auto& main = UIQuorvex::UI_MainLayer::Instance;
  const bool isUp = main && !main->isDisposed();
  // Without a live main page the list is emptied, which also lets go of the pages held since the
  // last call.
  pagesAhead_ = isUp ? main->likelyPages() : decltype(pagesAhead_){};
  const auto& grid = UI_SelectLevelLayer::Instance;
  const bool onGrid = isUp && !main->isChangingPage() && grid && grid->isShown();
  const auto& panel = UIQuorvex::UI_WinLevelLayer::Instance;
  const bool onPanel = panel && !panel->isDisposed() && panel->isShown();
  levelAhead_ = onGrid || onPanel ? UI_SelectLevelLayer::levelAhead() : nullptr;
  // The level comes after the pages: with 3 pages and a level the count is 4, and index 3 is the
  // level.
  return static_cast<int>(pagesAhead_.size()) + (levelAhead_ ? 1 : 0);
}

void WebGame::drawAhead(int page) {
  const int pages = static_cast<int>(pagesAhead_.size());
  // The handles keep the pages valid, but a page may have been disposed since `pagesAhead`. Then,
  // as for an index out of range, nothing is drawn.
  if (page >= 0 && page < pages && !pagesAhead_[page]->isDisposed()) {
    const toolkit::Object& drawn = *pagesAhead_[page];
    drawUnderRoot([&] { toolkit::Object::drawAhead(canvas_, toolkit::stage().root(), drawn); });
  } else if (page == pages && levelAhead_ && !levelAhead_->isDisposed()) {
    // Not a page that slides: drawn for its pictures, which the level's first frame then has.
    drawUnderRoot([&] { levelAhead_->draw(canvas_); });
  }
}

int WebGame::likelyLevel() {
  return app::AppConfig::levelAt(app::AppConfig::getLevelMax());
}

void WebGame::sense(int orientation, float x, float y, float z) {
  // The cast checks nothing, so the page must send a number that the enum knows.
  game_.device().orientation = static_cast<engine::Orientation>(orientation);
  game_.device().acceleration = {x, y, z};
}

}  // namespace platform
