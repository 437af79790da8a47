#pragma once

#include <pango/pango.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/cairo/RasterCache.h"

namespace platform {

/// The game's one typeface: Quicksand Bold, and WenQuanYi Micro Hei for what that lacks, or the
/// other way round where a Chinese text wants the Chinese font's punctuation.
class Typeface {
 public:
  /// Throws engine::DataError if a font is missing or malformed.
  explicit Typeface(const std::filesystem::path& fontFolder);

  float width(const std::string& text, float size, bool chineseFirst);
  bool hasGlyphs(const std::string& text);
  /// A coverage mask, anchored at the left end of the baseline.
  Raster rasterise(const std::string& text, float size, engine::Vec2 density, bool chineseFirst);

 private:
  PangoLayout* layOut(const std::string& text, bool chineseFirst = false);

  Handle<PangoContext, g_object_unref> context_;
  Handle<PangoFontDescription, pango_font_description_free> chineseFirst_;
  std::unordered_map<std::string, Handle<PangoLayout, g_object_unref>> layouts_;
};

}  // namespace platform
