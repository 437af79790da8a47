#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Geometry.h"
#include "platform/cairo/Handles.h"

namespace platform {

/// A picture or a run of text, turned into pixels.
struct Raster {
  Surface surface;
  engine::Vec2 density;  ///< Pixels to a unit of the drawing, along each axis.
  engine::Vec2 anchor;   ///< The pixel corner at which the drawing has its origin.
};

/// Keeps the rasters that were shown last.
///
/// A drawing at rest gets a raster of exactly its density. One that changes size from frame to
/// frame borrows a somewhat larger raster instead, so a zoom rasterises a few times, not each
/// frame.
class RasterCache {
 public:
  using Rasteriser = std::function<Raster(engine::Vec2 density)>;

  /// Drops the rasters longest out of sight until the rest fit `budget` bytes.
  void beginFrame(std::size_t budget);
  /// The result is good until the next call.
  const Raster& get(const std::string& drawing, engine::Vec2 density, const Rasteriser& rasterise);
  /// Whether the frame before asked for `drawing` too. Asking counts as a request of this frame.
  bool askedBefore(const std::string& drawing);
  /// Whether anything in this frame was drawn from a raster not made for it, such as one of
  /// another density: drawn once more, the frame is sharper.
  bool borrowed() const { return borrowed_; }
  void noteBorrowed() { borrowed_ = true; }

 private:
  struct Entry {
    Raster raster;
    std::uint64_t lastFrame;
  };
  using Requests = std::multimap<std::string, engine::Vec2>;

  bool isZooming(const std::string& drawing, engine::Vec2 density) const;
  const Raster* find(const std::string& drawing, engine::Vec2 density, float mostExcess);
  const Raster& add(const std::string& drawing, Raster raster);
  void trim();

  std::multimap<std::string, Entry> entries_;
  Requests requests_;
  Requests previousRequests_;
  std::uint64_t frame_ = 0;
  std::size_t bytes_ = 0;
  std::size_t budget_ = 0;
  bool borrowed_ = false;
};

}  // namespace platform
