/*
 * Parses an SVG once in the constructor and renders it afresh at each density asked of it. An
 * empty file, a parse error, a missing viewBox and a render error all end in an engine::DataError
 * that starts with the asset's path.
 */
#include "platform/cairo/Picture.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"

namespace platform {

Picture::Picture(const engine::Assets& assets, const std::string& name)
    : path_(engine::picturePath(name)) {
  const std::string source = assets.read(path_);
  if (source.empty()) throw engine::DataError(path_ + ": the file is empty");
  GError* error = nullptr;
  svg_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()),
                                       source.size(), &error));
  if (!svg_) fail(error);

  gboolean hasViewBox = false;
  rsvg_handle_get_intrinsic_dimensions(svg_.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                       nullptr);
  if (!hasViewBox) throw engine::DataError(path_ + ": the svg element has no viewBox");
}

Raster Picture::rasterise(engine::Vec2 size, engine::Vec2 density) const {
  // A fraction under about 0.01 is dropped: 100.005 gives 100 pixels, 100.3 gives 101. Nothing
  // goes below one pixel, however small the drawing.
  const auto whole = [](float pixels) { return std::max(1, static_cast<int>(pixels + 0.99f)); };
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, whole(size.x * density.x),
                                             whole(size.y * density.y)));
  const Context context(cairo_create(surface.get()));
  cairo_scale(context.get(), density.x, density.y);
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(svg_.get(), context.get(), &viewport, &error)) fail(error);
  return {std::move(surface), density, {}};
}

void Picture::fail(GError* error) const {
  // The message is copied before g_clear_error frees it; a null error is allowed and gives the
  // fixed text.
  std::string problem = error ? g_strchomp(error->message) : "not a picture";
  g_clear_error(&error);
  std::replace(problem.begin(), problem.end(), '\n', ' ');
  throw engine::DataError(path_ + ": " + problem);
}

}  // namespace platform
