#include "platform/cairo/RasterCache.h"

#include <algorithm>
#include <utility>

namespace platform {

using engine::Vec2;

namespace {

/// Bilinear filtering skips pixels when it shrinks by more than this.
constexpr float kMostShrink = 2;
/// A raster made during a zoom leaves room to grow as well as to shrink.
constexpr float kZoomHeadroom = 1.4f;

std::size_t bytesOf(const Raster& raster) {
  return static_cast<std::size_t>(cairo_image_surface_get_stride(raster.surface.get())) *
         static_cast<std::size_t>(cairo_image_surface_get_height(raster.surface.get()));
}

/// Whether `density` is at least `wanted` and at most `mostExcess` times it, give or take rounding.
bool serves(Vec2 density, Vec2 wanted, float mostExcess = 1) {
  constexpr float kRounding = 1e-4f;
  const auto fits = [&](float ratio) {
    return ratio > 1 - kRounding && ratio < mostExcess + kRounding;
  };
  return fits(density.x / wanted.x) && fits(density.y / wanted.y);
}

}  // namespace

void RasterCache::beginFrame(std::size_t budget) {
  ++frame_;
  budget_ = budget;
  borrowed_ = false;
  previousRequests_ = std::exchange(requests_, {});
  trim();
}

const Raster& RasterCache::get(const std::string& drawing, Vec2 density,
                               const Rasteriser& rasterise) {
  requests_.emplace(drawing, density);
  if (const Raster* exact = find(drawing, density, 1)) return *exact;
  if (!isZooming(drawing, density)) return add(drawing, rasterise(density));

  borrowed_ = true;
  if (const Raster* larger = find(drawing, density, kMostShrink)) return *larger;
  return add(drawing, rasterise(density * kZoomHeadroom));
}

bool RasterCache::askedBefore(const std::string& drawing) {
  requests_.emplace(drawing, Vec2{1, 1});
  return previousRequests_.count(drawing) > 0;
}

bool RasterCache::isZooming(const std::string& drawing, Vec2 density) const {
  const auto [first, last] = previousRequests_.equal_range(drawing);
  return first != last && std::none_of(first, last, [&](const auto& request) {
           return serves(request.second, density);
         });
}

const Raster* RasterCache::find(const std::string& drawing, Vec2 density, float mostExcess) {
  const auto [first, last] = entries_.equal_range(drawing);
  const auto found = std::find_if(first, last, [&](const auto& entry) {
    return serves(entry.second.raster.density, density, mostExcess);
  });
  if (found == last) return nullptr;
  found->second.lastFrame = frame_;
  return &found->second.raster;
}

const Raster& RasterCache::add(const std::string& drawing, Raster raster) {
  bytes_ += bytesOf(raster);
  const auto added = entries_.emplace(drawing, Entry{std::move(raster), frame_});
  trim();
  return added->second.raster;
}

void RasterCache::trim() {
  while (bytes_ > budget_) {
    const auto oldest = std::min_element(
        entries_.begin(), entries_.end(),
        [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; });
    // What is on the screen stays whatever it weighs: it would only be made again every frame.
    if (oldest->second.lastFrame + 1 >= frame_) return;
    bytes_ -= bytesOf(oldest->second.raster);
    entries_.erase(oldest);
  }
}

}  // namespace platform
