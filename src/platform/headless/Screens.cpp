/*
 * Finds the screens of the running game by looking through the root's children, afresh on each
 * call and without a cache. The main screen and the level frame are known by their types, and
 * whatever else lies on the root counts as a pop-up. The level is reached through its frame.
 */
#include "platform/headless/Screens.h"

#include <algorithm>

#include "app/Records.h"
#include "platform/headless/Failure.h"
#include "ui/frame/LevelBaseLayer.h"
#include "ui/pages/MainLayer.h"

namespace headless {
namespace {

constexpr int kLevelsPlaceInFrame = 1;

bool isMainScreen(const Ref<Object>& screen) {
  return static_cast<bool>(screen.as<UIQuorvex::UI_MainLayer>());
}

bool isFrame(const Ref<Object>& screen) {
  return static_cast<bool>(screen.as<UIQuorvex::UI_LevelBaseLayer>());
}

bool isPopUp(const Ref<Object>& screen) {
  return !isMainScreen(screen) && !isFrame(screen);
}

Ref<Component> topmost(bool (*matches)(const Ref<Object>&)) {
  const auto& screens = toolkit::stage().root().children();
  // Searches from the back, because the last child is the topmost.
  const auto found = std::find_if(screens.rbegin(), screens.rend(), matches);
  return found == screens.rend() ? nullptr : found->as<Component>();
}

}  // namespace

Ref<Component> mainScreen() {
  return topmost(isMainScreen);
}

Ref<Component> levelFrame() {
  return topmost(isFrame);
}

Ref<Component> level() {
  const auto frame = levelFrame();
  return frame ? frame->childAt(kLevelsPlaceInFrame).as<Component>() : nullptr;
}

Ref<Component> topPopUp() {
  return topmost(isPopUp);
}

Ref<Component> topDialog() {
  // Being touchable is what sets a dialog apart from a notice that lets touches through.
  return topmost([](const Ref<Object>& screen) { return isPopUp(screen) && screen->touchable(); });
}

int shownFrameCount() {
  // Counts the frames beneath the topmost one too, which levelFrame() would not reveal.
  const auto& screens = toolkit::stage().root().children();
  return static_cast<int>(std::count_if(screens.begin(), screens.end(), isFrame));
}

void checkLevelNumber(int number) {
  if (number >= 1 && number <= app::kLevelCount) return;
  throw Failure("a level from 1 to " + std::to_string(app::kLevelCount), std::to_string(number));
}

}  // namespace headless
