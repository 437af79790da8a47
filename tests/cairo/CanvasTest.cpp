// A turned picture is drawn from a turned raster once it stops turning; both must look the same.
// The margins around the root take the colours at its edges. Chinese punctuation is as wide as a
// character.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>

#include "engine/Services.h"
#include "platform/cairo/CairoCanvas.h"

namespace platform {
namespace {

using engine::Matrix;
using engine::Rect;

class OnePicture : public engine::Assets {
 public:
  bool exists(const std::string& path) const override { return path == kPath; }
  std::string read(const std::string& path) const override {
    if (path != kPath) throw engine::DataError(path + ": no such file");
    // Two halves, so that a raster placed a little off or mirrored shows, and a see-through spot,
    // which librsvg composites on a surface of its own.
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">
      <rect width="20" height="20" fill="#e04030"/><rect x="20" width="20" height="20" fill="#3050e0"/>
      <rect x="2" y="2" width="4" height="4" fill="#fff" opacity=".5"/>
    </svg>)svg";
  }
  static constexpr const char* kPath = "art/halves.svg";
};

class TurnedPicture : public testing::Test {
 protected:
  /// Draws the picture turned by `degrees` about a point off the pixel grid, and perhaps mirrored.
  void draw(float degrees, float mirror = 1) {
    canvas.begin(screen.get());
    const float radians = degrees * 3.14159265f / 180;
    canvas.transform({mirror * std::cos(radians), mirror * std::sin(radians), -std::sin(radians),
                      std::cos(radians), 80.3f, 60.6f});
    canvas.drawPicture("halves", Rect{-40, -20, 80, 40});
    canvas.end();
  }

  unsigned char channel(int x, int y, int which) {
    const unsigned char* data = cairo_image_surface_get_data(screen.get());
    return data[y * cairo_image_surface_get_stride(screen.get()) + 4 * x + which];
  }

  /// The sum of differences from `other`, over every channel of every pixel.
  long differenceFrom(const std::vector<unsigned char>& other) {
    const unsigned char* data = cairo_image_surface_get_data(screen.get());
    long sum = 0;
    for (std::size_t i = 0; i < other.size(); ++i) sum += std::abs(data[i] - other[i]);
    return sum;
  }

  std::vector<unsigned char> pixels() {
    const unsigned char* data = cairo_image_surface_get_data(screen.get());
    return {data, data + cairo_image_surface_get_stride(screen.get()) * 120};
  }

  OnePicture assets;
  CairoCanvas canvas{assets, ASSET_FOLDER "/fonts"};
  Surface screen{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 120)};
};

TEST_F(TurnedPicture, LooksTheSameOnceItRests) {
  draw(20);
  EXPECT_TRUE(canvas.wasDraft()) << "the first frame of a turn is resampled, and says so";
  const std::vector<unsigned char> resampled = pixels();
  draw(20);
  EXPECT_FALSE(canvas.wasDraft());
  // Both show the halves where they belong: red on the left, blue on the right (BGRA).
  EXPECT_GT(channel(65, 55, 2), 200);
  EXPECT_GT(channel(95, 67, 0), 200);
  // Only the edges may differ, and by little: a raster placed a pixel off would differ by much
  // more.
  EXPECT_LT(differenceFrom(resampled), 255L * 4 * 40);
}

TEST_F(TurnedPicture, CanBeMirroredToo) {
  for (int frame = 0; frame < 3; ++frame) ASSERT_NO_THROW(draw(20, -1));
  EXPECT_FALSE(canvas.wasDraft());
  EXPECT_GT(channel(65, 60, 0), 200) << "blue on the left";
  EXPECT_GT(channel(95, 60, 2), 200) << "red on the right";
}

TEST_F(TurnedPicture, RestsAtAnyAngle) {
  // librsvg cannot lay out the see-through spot through every turn.
  for (float degrees : {40.f, 90.f, 135.f, 180.f, -60.f, -120.f}) {
    SCOPED_TRACE(degrees);
    ASSERT_NO_THROW(draw(degrees));
    ASSERT_NO_THROW(draw(degrees));
    const float radians = degrees * 3.14159265f / 180;
    const auto at = [&](float x, float y) {
      return std::pair{static_cast<int>(80.3f + x * std::cos(radians) - y * std::sin(radians)),
                       static_cast<int>(60.6f + x * std::sin(radians) + y * std::cos(radians))};
    };
    const auto [redX, redY] = at(-20, 5);
    const auto [blueX, blueY] = at(20, 5);
    EXPECT_GT(channel(redX, redY, 2), 200) << "red on its side";
    EXPECT_GT(channel(blueX, blueY, 0), 200) << "blue on its side";
  }
}

TEST_F(TurnedPicture, IsResampledWhileItTurns) {
  for (float degrees : {10.f, 11.f, 12.f}) {
    draw(degrees);
    EXPECT_TRUE(canvas.wasDraft()) << degrees;
  }
  draw(12);
  EXPECT_FALSE(canvas.wasDraft());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

using Margins = TurnedPicture;  // The same canvas and screen.

TEST_F(Margins, TakeTheColourAtTheRootsEdge) {
  // A root at (20.5, 10) of 120x100 with a dark top row and a lawn across its lower part; a veil
  // darkens its right-hand half.
  const engine::Rect root{20.5f, 10, 120, 100};
  canvas.begin(screen.get());
  canvas.drawRect({0, 0, 160, 120}, 0, {.fill = {255, 255, 255, 255}});
  canvas.drawRect(root, 0, {.fill = {40, 160, 80, 255}});
  canvas.drawRect({root.x, root.y, root.width, 1}, 0, {.fill = {10, 20, 30, 255}});
  canvas.drawRect({root.x, 80, root.width, 30}, 0, {.fill = {140, 200, 90, 255}});
  canvas.drawRect({80.5f, 10, 60, 100}, 0, {.fill = {0, 0, 0, 128}});
  canvas.fillMargins(root);
  canvas.end();

  const auto rgb = [&](int x, int y) {
    return std::array{channel(x, y, 2), channel(x, y, 1), channel(x, y, 0)};
  };
  EXPECT_EQ(rgb(80, 2), rgb(21, 10));     // Above: the dark row, at the side.
  EXPECT_EQ(rgb(5, 60), rgb(21, 60));     // Left: the scene.
  EXPECT_EQ(rgb(155, 60), rgb(139, 60));  // Right: the scene under the veil.
  EXPECT_EQ(rgb(20, 60), rgb(21, 60));    // The column that the root only partly covers.
  EXPECT_EQ(rgb(80, 115), rgb(21, 109));  // Below: the page's colour at the side.
  EXPECT_EQ(rgb(5, 90), rgb(21, 90));     // Each row of a side band follows the root's edge:
  EXPECT_EQ(rgb(155, 90), rgb(139, 90));  // the lawn goes on beside it.
  EXPECT_NE(rgb(5, 60), rgb(5, 90));
  EXPECT_NE(rgb(5, 60), rgb(155, 60));
}

TEST_F(Margins, BesideASlideEachBandGoesOnFromThePageAtItsSide) {
  // Over a scene with a lawn, a page with a dark top slides in from the right, two thirds of the
  // way from its place. Its cells crossing the right edge would make stripes.
  const engine::Rect root{20.5f, 10, 120, 100};
  canvas.begin(screen.get());
  canvas.drawRect(root, 0, {.fill = {40, 160, 80, 255}});
  canvas.drawRect({root.x, 80, root.width, 30}, 0, {.fill = {140, 200, 90, 255}});
  canvas.save();
  canvas.clip(root);
  canvas.beginSliding(Matrix{1, 0, 0, 1, 80, 0}, Matrix{});
  canvas.drawRect(root, 0, {.fill = {250, 240, 220, 255}});
  canvas.drawRect({root.x, root.y, root.width, 20}, 0, {.fill = {250, 190, 50, 255}});
  canvas.drawRect({root.x + 30, 60, 20, 10}, 0, {.fill = {200, 180, 150, 255}});
  canvas.endSliding();
  canvas.restore();
  canvas.fillMargins(root);
  canvas.end();

  const auto rgb = [&](int x, int y) {
    return std::array{channel(x, y, 2), channel(x, y, 1), channel(x, y, 0)};
  };
  for (const int y : {15, 65, 90}) {
    EXPECT_EQ(rgb(5, y), rgb(21, y)) << y;     // The scene beneath, at its own edge.
    EXPECT_EQ(rgb(155, y), rgb(101, y)) << y;  // The page's leading edge, where it is now.
  }
  EXPECT_NE(rgb(155, 15), rgb(155, 65));
  EXPECT_NE(rgb(5, 65), rgb(5, 90));
}

TEST_F(Margins, BeneathAListTakeThePagesColour) {
  // A page whose list of white cards runs on past its bottom edge, in a window taller than it.
  const engine::Rect root{20, 10, 120, 80};
  canvas.begin(screen.get());
  canvas.drawRect(root, 0, {.fill = {255, 250, 240, 255}});
  canvas.drawRect({root.x + 10, 60, root.width - 20, 40}, 8, {.fill = {255, 255, 255, 255}});
  canvas.fillMargins(root);
  canvas.end();

  const auto rgb = [&](int x, int y) {
    return std::array{channel(x, y, 2), channel(x, y, 1), channel(x, y, 0)};
  };
  for (const int x : {5, 80, 155}) EXPECT_EQ(rgb(x, 110), rgb(25, 50)) << x;
}

using Text = TurnedPicture;

TEST_F(Text, ChineseFirstTakesTheWideQuotationMarks) {
  EXPECT_NEAR(canvas.textWidth("“", {.size = 100, .chineseFirst = true}), 100, 1);
  EXPECT_LT(canvas.textWidth("“", {.size = 100}), 60);
}

}  // namespace
}  // namespace platform
