#pragma once

#include <librsvg/rsvg.h>

#include <string>

#include "engine/Services.h"
#include "platform/cairo/RasterCache.h"

namespace platform {

/// A parsed SVG asset. Whatever is wrong with it throws an engine::DataError naming the file.
class Picture {
 public:
  Picture(const engine::Assets& assets, const std::string& name);

  /// Renders into a viewport of `size` units, anchored at its top left corner.
  Raster rasterise(engine::Vec2 size, engine::Vec2 density) const;

 private:
  [[noreturn]] void fail(GError* error) const;

  std::string path_;
  Handle<RsvgHandle, g_object_unref> svg_;
};

}  // namespace platform
