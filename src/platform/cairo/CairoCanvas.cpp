#include "platform/cairo/CairoCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <utility>

#include "platform/cairo/Picture.h"
#include "platform/cairo/Typeface.h"

namespace platform {

using engine::Color;
using engine::Matrix;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
/// The cache may weigh as much as this many screens.
constexpr std::size_t kCachedScreens = 3;
/// A raster may be this many screens large, and this many pixels long; beyond that it is stretched.
constexpr float kLargestRasterScreens = 2;
constexpr float kLongestRaster = 8192;

bool isUpright(const Matrix& matrix) {
  return std::fabs(matrix.b) + std::fabs(matrix.c) < 1e-5f;
}

void setMatrix(cairo_t* cairo, const Matrix& m) {
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cairo, &matrix);
}

/// The length that covers whole pixels, so that pictures laid edge to edge leave no seam.
float wholePixels(float length) {
  return std::max(1.f, std::ceil(length - 0.01f));
}

}  // namespace

CairoCanvas::CairoCanvas(const engine::Assets& assets, const std::filesystem::path& fontFolder)
    : assets_(assets), typeface_(std::make_unique<Typeface>(fontFolder)) {}

CairoCanvas::~CairoCanvas() = default;

void CairoCanvas::begin(cairo_surface_t* image) {
  const auto width = static_cast<float>(cairo_image_surface_get_width(image));
  const auto height = static_cast<float>(cairo_image_surface_get_height(image));
  cairo_.reset(cairo_create(image));
  surfacePixels_ = width * height;
  state_ = {.matrix = {}, .visible = {0, 0, width, height}};
  saved_.clear();
  slideOffset_ = std::nullopt;
  rasters_.beginFrame(kCachedScreens * 4 * static_cast<std::size_t>(surfacePixels_));
}

void CairoCanvas::end() {
  cairo_surface_flush(cairo_get_target(cairo_.get()));
  cairo_.reset();
}

void CairoCanvas::fillMargins(const engine::Rect& root) {
  cairo_surface_t* const image = cairo_get_target(cairo_.get());
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  unsigned char* const data = cairo_image_surface_get_data(image);
  // Native-endian ARGB; the screen is opaque, so no alpha to undo.
  const auto row = [&](int y) { return reinterpret_cast<std::uint32_t*>(data + y * stride); };
  // A row or column that the root only partly covers goes to the band.
  const int left = std::clamp(static_cast<int>(std::ceil(root.x)), 0, width);
  const int top = std::clamp(static_cast<int>(std::ceil(root.y)), 0, height);
  const int right = std::clamp(static_cast<int>(std::floor(root.right())), left, width);
  const int bottom = std::clamp(static_cast<int>(std::floor(root.bottom())), top, height);
  if (left == right || top == bottom) return;

  // Beside the root, each row goes on in the colour of the root's pixel at its end, so that
  // what meets the side, such as a lawn, carries on to the window's edge. While a page slides
  // sideways, the band on the side that it covers goes on from the page's leading edge, which
  // keeps its look as it moves, and the other band from the page beneath: the columns that a page
  // carries over an edge would be stretched into flickering stripes.
  int leftColumn = left;
  int rightColumn = right - 1;
  if (slideOffset_) {
    const float offset = *slideOffset_;
    if (offset > 0) {
      rightColumn = std::clamp(left + static_cast<int>(std::ceil(offset)), left, right - 1);
    } else {
      leftColumn = std::clamp(right - 1 + static_cast<int>(std::floor(offset)), left, right - 1);
    }
  }
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* const pixels = row(y);
    std::fill(pixels, pixels + left, pixels[leftColumn]);
    std::fill(pixels + right, pixels + width, pixels[rightColumn]);
  }
  // Above and below, one colour: a list that runs on past those edges would be stretched into
  // stripes. It comes from the left band's column, since a list stands in the middle of its page.
  const std::uint32_t above = row(top)[leftColumn];
  const std::uint32_t below = row(bottom - 1)[leftColumn];
  for (int y = 0; y < top; ++y) std::fill(row(y), row(y) + width, above);
  for (int y = bottom; y < height; ++y) std::fill(row(y), row(y) + width, below);
  cairo_surface_mark_dirty(image);
}

void CairoCanvas::beginSliding(const Matrix& shown, const Matrix& home) {
  // The outermost page that slides is the one that shows at the sides.
  const float offset = (state_.matrix * shown).tx - (state_.matrix * home).tx;
  if (!slideOffset_ && std::fabs(offset) > 0.5f) slideOffset_ = offset;
  engine::Canvas::beginSliding(shown, home);
}

bool CairoCanvas::hasGlyphs(const std::string& text) {
  return typeface_->hasGlyphs(text);
}

void CairoCanvas::save() {
  saved_.push_back(state_);
  cairo_save(cairo_.get());
}

void CairoCanvas::restore() {
  state_ = saved_.back();
  saved_.pop_back();
  cairo_restore(cairo_.get());
}

void CairoCanvas::transform(const Matrix& matrix) {
  state_.matrix = state_.matrix * matrix;
}

void CairoCanvas::clip(const Rect& rect) {
  if (!beginPath()) return;
  const Rect box = state_.matrix.apply(rect);
  const float left = std::max(state_.visible.x, std::round(box.x));
  const float top = std::max(state_.visible.y, std::round(box.y));
  const float right = std::min(state_.visible.right(), std::round(box.right()));
  const float bottom = std::min(state_.visible.bottom(), std::round(box.bottom()));
  state_.visible = {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};

  // A clip between pixels would send all that is drawn under it through a mask.
  const bool snapped = isUpright(state_.matrix);
  if (snapped) cairo_identity_matrix(cairo_.get());
  const Rect& path = snapped ? state_.visible : rect;
  cairo_rectangle(cairo_.get(), path.x, path.y, path.width, path.height);
  cairo_clip(cairo_.get());
}

void CairoCanvas::drawRect(const Rect& rect, float radius, const Paint& paint) {
  if (!beginPath()) return;
  cairo_t* cairo = cairo_.get();
  if (radius > 0) {
    const float left = rect.x + radius, right = rect.right() - radius;
    const float top = rect.y + radius, bottom = rect.bottom() - radius;
    double angle = 0;
    for (const Vec2 centre : {Vec2{right, bottom}, {left, bottom}, {left, top}, {right, top}}) {
      cairo_arc(cairo, centre.x, centre.y, radius, angle, angle + kQuarterTurn);
      angle += kQuarterTurn;
    }
    cairo_close_path(cairo);
  } else {
    cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
  }
  paintPath(paint, CAIRO_LINE_JOIN_MITER);
}

void CairoCanvas::drawEllipse(const Rect& rect, const Paint& paint) {
  const Vec2 centre = rect.centre();
  const Matrix fromCircle =
      state_.matrix * Matrix{rect.width / 2, 0, 0, rect.height / 2, centre.x, centre.y};
  if (!fromCircle.invertible() || !beginPath()) return;
  setMatrix(cairo_.get(), fromCircle);
  cairo_arc(cairo_.get(), 0, 0, 1, 0, 4 * kQuarterTurn);
  cairo_close_path(cairo_.get());
  setMatrix(cairo_.get(), state_.matrix);
  paintPath(paint, CAIRO_LINE_JOIN_ROUND);
}

void CairoCanvas::drawPolygon(std::span<const Vec2> points, const Paint& paint) {
  if (!beginPath()) return;
  for (const Vec2 point : points) cairo_line_to(cairo_.get(), point.x, point.y);
  cairo_close_path(cairo_.get());
  paintPath(paint, CAIRO_LINE_JOIN_ROUND);
}

void CairoCanvas::drawPicture(const std::string& name, const Rect& rect) {
  if (!shows(rect)) return;
  if (!isUpright(state_.matrix) && drawTurned(name, rect)) return;
  const Vec2 size{rect.width, rect.height};
  const Vec2 pixels = size * densityFor(size);
  const Raster& raster =
      rasters_.get("picture " + std::to_string(size.x) + 'x' + std::to_string(size.y) + ' ' + name,
                   {wholePixels(pixels.x) / size.x, wholePixels(pixels.y) / size.y},
                   [&](Vec2 density) { return Picture(assets_, name).rasterise(size, density); });
  cairo_set_source(cairo_.get(), place(raster, {rect.x, rect.y}).get());
  cairo_paint_with_alpha(cairo_.get(), state_.alpha);
}

// Resampling a turned raster costs as much as several screens of upright ones, so a picture that
// stays turned is turned once, into a raster of its own, and then only copied.
bool CairoCanvas::drawTurned(const std::string& name, const Rect& rect) {
  const Matrix& m = state_.matrix;
  const Rect box = Matrix{m.a, m.b, m.c, m.d, 0, 0}.apply(Rect{0, 0, rect.width, rect.height});
  // The raster begins on a whole pixel; where the box begins within it is kept to an eighth.
  const Vec2 start = m.apply(Vec2{rect.x, rect.y}) + Vec2{box.x, box.y};
  const Vec2 pixel{std::floor(start.x), std::floor(start.y)};
  const auto eighths = [](float length) { return std::round(length * 8) / 8; };
  const Vec2 offset{eighths(start.x - pixel.x), eighths(start.y - pixel.y)};
  const Vec2 pixels{box.width + offset.x + 1, box.height + offset.y + 1};
  if (pixels.x * pixels.y > kLargestRasterScreens * surfacePixels_) return false;

  char turn[128];
  std::snprintf(turn, sizeof turn, "%gx%g %.4f %.4f %.4f %.4f %g %g ", rect.width, rect.height, m.a,
                m.b, m.c, m.d, offset.x, offset.y);
  const std::string drawing = "turned " + std::string(turn) + name;
  // While it turns, a new raster each frame would cost more than resampling.
  if (!rasters_.askedBefore(drawing)) {
    rasters_.noteBorrowed();
    return false;
  }
  const Raster& raster = rasters_.get(drawing, {1, 1}, [&](Vec2) {
    // librsvg cannot lay out every picture through a turn or a mirror, so the picture is rendered
    // upright, at the density that it is shown at, and turned here.
    const Vec2 density{std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
    const Raster upright = Picture(assets_, name).rasterise({rect.width, rect.height}, density);
    Surface turned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixels.x),
                                              static_cast<int>(pixels.y)));
    const Context context(cairo_create(turned.get()));
    setMatrix(context.get(), Matrix{m.a, m.b, m.c, m.d, offset.x - box.x, offset.y - box.y} *
                                 Matrix{1 / density.x, 0, 0, 1 / density.y, 0, 0});
    cairo_set_source_surface(context.get(), upright.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint(context.get());
    return Raster{std::move(turned), {1, 1}, {}};
  });
  cairo_identity_matrix(cairo_.get());
  cairo_set_source_surface(cairo_.get(), raster.surface.get(), pixel.x, pixel.y);
  cairo_paint_with_alpha(cairo_.get(), state_.alpha);
  return true;
}

void CairoCanvas::drawText(const std::string& text, Vec2 baseline, const engine::Font& font,
                           Color color) {
  const float em = font.size;
  const Rect box{baseline.x - em, baseline.y - 1.5f * em, textWidth(text, font) + 2 * em, 2 * em};
  if (text.empty() || !shows(box)) return;
  const Raster& raster = rasters_.get(
      (font.chineseFirst ? "text zh " : "text ") + std::to_string(em) + ' ' + text,
      densityFor({box.width, box.height}),
      [&](Vec2 density) { return typeface_->rasterise(text, em, density, font.chineseFirst); });
  setColor(color);
  cairo_mask(cairo_.get(), place(raster, baseline).get());
}

float CairoCanvas::textWidth(const std::string& text, const engine::Font& font) {
  return typeface_->width(text, font.size, font.chineseFirst);
}

bool CairoCanvas::shows(const Rect& rect) const {
  return state_.alpha > 0 && rect.width > 0 && rect.height > 0 && state_.matrix.invertible() &&
         state_.matrix.apply(rect).intersects(state_.visible);
}

bool CairoCanvas::beginPath() {
  if (state_.alpha <= 0 || !state_.matrix.invertible()) return false;
  setMatrix(cairo_.get(), state_.matrix);
  return true;
}

void CairoCanvas::paintPath(const Paint& paint, cairo_line_join_t join) {
  cairo_t* cairo = cairo_.get();
  if (paint.fill.a > 0) {
    setColor(paint.fill);
    cairo_fill_preserve(cairo);
  }
  if (paint.stroke.a > 0 && paint.strokeWidth > 0) {
    setColor(paint.stroke);
    cairo_set_line_width(cairo, paint.strokeWidth);
    cairo_set_line_join(cairo, join);
    cairo_stroke_preserve(cairo);
  }
  cairo_new_path(cairo);
}

void CairoCanvas::setColor(Color color) {
  cairo_set_source_rgba(cairo_.get(), color.r / 255.0, color.g / 255.0, color.b / 255.0,
                        color.a / 255.0 * state_.alpha);
}

Vec2 CairoCanvas::densityFor(Vec2 size) const {
  const Matrix& m = state_.matrix;
  const Vec2 density{std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
  const Vec2 pixels = size * density;
  const float forArea = std::sqrt(kLargestRasterScreens * surfacePixels_ / (pixels.x * pixels.y));
  return density * std::min({1.f, forArea, kLongestRaster / pixels.reach()});
}

Pattern CairoCanvas::place(const Raster& raster, Vec2 origin) {
  Matrix m =
      state_.matrix * Matrix{1 / raster.density.x, 0, 0, 1 / raster.density.y, origin.x, origin.y};
  // Within a pixel of its own size, a raster is copied pixel for pixel: sharper, and faster.
  cairo_surface_t* surface = raster.surface.get();
  const auto keepsLength = [](float scale, int pixels) {
    return std::fabs(std::fabs(scale) - 1) * static_cast<float>(pixels) <= 1;
  };
  if (isUpright(m) && keepsLength(m.a, cairo_image_surface_get_width(surface)) &&
      keepsLength(m.d, cairo_image_surface_get_height(surface))) {
    m = {std::copysign(1.f, m.a), 0, 0, std::copysign(1.f, m.d), std::round(m.tx),
         std::round(m.ty)};
  }
  setMatrix(cairo_.get(), m);
  cairo_translate(cairo_.get(), -raster.anchor.x, -raster.anchor.y);

  Pattern pattern(cairo_pattern_create_for_surface(surface));
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
  return pattern;
}

}  // namespace platform
