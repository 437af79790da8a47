#include <gmock/gmock.h>

#include "platform/headless/Hand.h"
#include "platform/headless/ObjectPath.h"
#include "platform/headless/Reach.h"
#include "platform/headless/Session.h"

namespace headless {
namespace {

// The desktop's wheel gives a whole pinch in one frame, before the drop's tween has moved it.
TEST(QuickPinchTest, ClosingFingersInOneFrameCannotShrinkTheDropToNothing) {
  Session session(ASSET_FOLDER);
  session.start();
  session.openLevel(41);
  const Ref<Object> drop = findObject("n3");
  Hand hand(session);
  hand.pinch(*drop, 3);
  session.wait(0.5);
  ASSERT_GT(drop->scale().x, 1.3f);

  const Vec2 centre = pointOn(*drop);
  hand.down(centre);
  hand.jumpTo(centre + Vec2{2, 0});
  hand.down(centre + Vec2{60, 0});
  for (int step = 1; step <= 12; ++step) hand.jumpTo(centre + Vec2{60.f - 4.f * step, 0});
  session.wait(0.5);
  EXPECT_FLOAT_EQ(drop->scale().x, 0.4f);
  EXPECT_FLOAT_EQ(drop->scale().y, 0.4f);
}

}  // namespace
}  // namespace headless
