/*
 * Checks three small helpers: the overlap of two boxes, the frame rate meter and the random codes.
 */
#include "app/Helper.h"
#include "app/RandomHelper.h"
#include "app/ShowFPS.h"
#include "tests/shell/ShellTest.h"

namespace tests {
namespace {

using UtilityTest = ShellTest;

TEST_F(UtilityTest, BoxesOverlapByTheirScaledSizesAndNotByTouching) {
  session.launch();
  const struct {
    engine::Vec2 otherAt;
    float scale;
    bool overlap;
  } cases[] = {{{100, 0}, 1, false}, {{99.5f, 0}, 1, true},  {{0, -100}, 1, false},
               {{10, 10}, 3, true},  {{50, 0}, 0.5f, false}, {{49, 49}, 0.5f, true}};
  // The box scales from its top left corner: at 0.5 it ends at 50, so a neighbour at 50 only
  // touches it, while one at 49 overlaps. Both orders of the arguments must agree.
  for (const auto& one : cases) {
    toolkit::Component box, other;
    box.setSize({100, 100});
    box.setScale({one.scale, one.scale});
    other.setSize({100, 100});
    other.setPosition(one.otherAt);
    EXPECT_EQ(UIQuorvex::Helper::AABBColliderBoxCheck(box, other), one.overlap) << &one - cases;
    EXPECT_EQ(UIQuorvex::Helper::AABBColliderBoxCheck(other, box), one.overlap) << &one - cases;
  }
}

TEST_F(UtilityTest, TheFrameRateIsMeasuredOnceHalfASecondHasPassed) {
  session.launch();
  auto& meter = engine::current().scene.add<app::ShowFPS>("meter");
  meter.onStart();
  // Four eighths make exactly 0.5 s, which is not yet enough. The next frame makes it 5 frames in
  // 0.75 s, or 6.67.
  for (int frame = 0; frame < 4; ++frame) session.runFrame(0.125);
  EXPECT_EQ(meter.label(), "FPS:0.00");
  session.runFrame(0.25);
  EXPECT_EQ(meter.label(), "FPS:6.67");
}

TEST(RandomHelper, ACodeIsFreshDigitsOfTheGivenLength) {
  using app::RandomHelper;
  EXPECT_THAT(RandomHelper::GenerateRandomCode(40), testing::MatchesRegex("[0-9]{40}"));
  EXPECT_NE(RandomHelper::GenerateVeryCode(40), RandomHelper::GenerateVeryCode(40));
  // A negative length gives an empty code rather than an error.
  EXPECT_EQ(RandomHelper::GenerateRandomCode(-1), "");
}

}  // namespace
}  // namespace tests
