/*
 * Photographs a game into a PNG file, and checks the texts on the stage against the real fonts.
 * Both jobs draw or measure through one CairoCanvas, which is built on first use and then kept for
 * later calls. The texts come from the toolkit's current stage, not from a game passed in.
 */
#include "platform/headless/Camera.h"

#include "platform/cairo/CairoCanvas.h"
#include "platform/cairo/Handles.h"
#include "platform/headless/Failure.h"
#include "platform/headless/ObjectPath.h"

namespace headless {

Camera::Camera(std::filesystem::path assetFolder) : assets_(std::move(assetFolder)) {}

// Defined here because the header only declares CairoCanvas, and unique_ptr needs the whole type
// to delete it.
Camera::~Camera() = default;

platform::CairoCanvas& Camera::canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<platform::CairoCanvas>(assets_, assets_.folder() / "fonts");
  }
  return *canvas_;
}

void Camera::shoot(platform::Game& game, const std::filesystem::path& file) {
  const platform::Surface image(cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, static_cast<int>(screen().width), static_cast<int>(screen().height)));
  const auto paint = [&] {
    canvas().begin(image.get());
    game.draw(canvas());
    canvas().end();
  };
  paint();
  // The canvas can tell only after a pass whether it was a draft. The second pass paints over the
  // same image, and its result is kept whatever it was.
  if (canvas().wasDraft()) paint();

  // A bare file name has no parent path, and so no folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const cairo_status_t status = cairo_surface_write_to_png(image.get(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw Failure("to write " + file.string(), cairo_status_to_string(status));
  }
}

std::vector<std::string> Camera::textProblems() {
  std::vector<std::string> problems;
  toolkit::stage().root().forEachObject([&](Object& object) {
    auto* field = dynamic_cast<toolkit::TextField*>(&object);
    // Hidden and empty fields are passed over. One field can still add two lines, as its size and
    // its glyphs are checked separately.
    if (!field || field->text().empty() || !field->isShown()) return;
    const auto report = [&](const char* problem) {
      problems.push_back(pathOf(*field) + problem + inQuotes(field->text()));
    };
    if (field->overflows(canvas())) report(" too small for ");
    std::string drawn = field->text();
    // A line break is not drawn, so the fonts need no glyph for it.
    std::erase(drawn, '\n');
    if (!canvas().hasGlyphs(drawn)) report(" without glyphs for ");
  });
  return problems;
}

}  // namespace headless
