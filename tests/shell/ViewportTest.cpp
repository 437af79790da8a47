// Where the root lies in a window of each shape.

#include <gmock/gmock.h>

#include "platform/common/Viewport.h"

namespace platform {
namespace {

TEST(ViewportTest, ARootTakesATallScreensShapeAndIsFittedToAnyOther) {
  const struct {
    engine::Vec2 window;
    float sideStrip;
    engine::Vec2 root;
    engine::Rect shown;
  } cases[] = {
      // A current phone: the root spans the width, from the top, and reaches past the bottom by
      // less than a unit rather than leave a sliver of a band.
      {{390, 844}, 0, {720, 1559}, {0, 0, 390, 844.46f}},
      {{1170, 2532}, 0, {720, 1559}, {0, 0, 1170, 2533.38f}},
      {{360, 640}, 0, {720, 1280}, {0, 0, 360, 640}},
      // Wider than the design: bands beside it.
      {{768, 1024}, 0, {720, 1280}, {96, 0, 576, 1024}},
      // Taller than the tallest root: bands above and below.
      {{320, 844}, 0, {720, 1800}, {0, 22, 320, 800}},
      // The desktop's control strip stays free at the right.
      {{920, 1560}, 200, {720, 1560}, {0, 0, 720, 1560}},
  };
  for (const auto& one : cases) {
    const Viewport viewport(one.window, one.sideStrip);
    EXPECT_EQ(viewport.rootSize(), one.root) << one.window.x << "x" << one.window.y;
    const engine::Rect shown = viewport.rootInWindow();
    EXPECT_NEAR(shown.x, one.shown.x, 0.01f);
    EXPECT_NEAR(shown.y, one.shown.y, 0.01f);
    EXPECT_NEAR(shown.width, one.shown.width, 0.01f);
    EXPECT_NEAR(shown.height, one.shown.height, 0.01f);
  }
}

}  // namespace
}  // namespace platform
