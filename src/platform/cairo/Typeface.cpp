/*
 * Shapes text with Pango and turns it into alpha masks. The constructor limits fontconfig to the
 * two font files and sets up a context without hinting or rounded positions, so that one layout at
 * kLayoutEm can stand for any size. width(), hasGlyphs() and rasterise() all go through layOut(),
 * which caches layouts by text and font order; the first and last then scale its measurements by
 * size / kLayoutEm.
 */
#include "platform/cairo/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cmath>

#include "engine/Services.h"
#include "engine/Utf8.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps the fonts for the life of the process, behind offsets that the leak checker
// cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif

namespace platform {

namespace {

constexpr const char* kFontFiles[] = {"Quicksand-Bold.ttf", "wqy-microhei.ttc"};
constexpr const char* kFamilies = "Quicksand,WenQuanYi Micro Hei";
constexpr const char* kChineseFirst = "WenQuanYi Micro Hei,Quicksand";
/// Text is laid out once, at this size, and scaled to whatever size it is shown at.
constexpr float kLayoutEm = 256;
/// The outline that brings a regular font up to the weight of a bold one, in ems.
constexpr float kEmboldening = 0.028f;
constexpr std::size_t kMostLayouts = 512;

/// Left to itself, fontconfig would scan every font of the system before the first picture. The
/// choice holds for the whole process, so text inside a picture gets the same fonts.
void useOnlyFontsIn(const std::filesystem::path& folder) {
  const Handle<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  for (const char* name : kFontFiles) {
    const std::string file = (folder / name).string();
    if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
      throw engine::DataError(file + ": missing, or not a font");
    }
  }
  // Fontconfig takes its own reference here, so the handle may drop its one at the end. Nothing is
  // installed if a file above failed.
  FcConfigSetCurrent(config.get());
}

bool isBold(PangoFont* font) {
  const Handle<PangoFontDescription, pango_font_description_free> description(
      pango_font_describe(font));
  return pango_font_description_get_weight(description.get()) >= PANGO_WEIGHT_SEMIBOLD;
}

/// Fills outlines rather than showing glyphs, which cairo would move to whole pixels.
void fillLine(cairo_t* cairo, const PangoLayoutLine& line) {
  cairo_set_line_width(cairo, kEmboldening * kLayoutEm);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  for (const GSList* link = line.runs; link; link = link->next) {
    const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
    PangoFont* font = run.item->analysis.font;
    pango_cairo_glyph_string_path(cairo, font, run.glyphs);
    if (font && !isBold(font)) cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
    // Each run's path starts at the origin, so the origin moves on by the run's advance; without
    // this the runs would overlap.
    cairo_translate(cairo, pango_units_to_double(pango_glyph_string_get_width(run.glyphs)), 0);
  }
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& fontFolder) {
  // Must come before the font map, which takes its fonts from fontconfig's current configuration.
  useOnlyFontsIn(fontFolder);
  const Handle<PangoFontMap, g_object_unref> fonts(
      pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  context_.reset(pango_font_map_create_context(fonts.get()));

  const Handle<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_.get(), options.get());
  pango_context_set_round_glyph_positions(context_.get(), false);

  const Handle<PangoFontDescription, pango_font_description_free> font(
      pango_font_description_new());
  pango_font_description_set_family(font.get(), kFamilies);
  pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font.get(), kLayoutEm * PANGO_SCALE);
  pango_context_set_font_description(context_.get(), font.get());
  chineseFirst_.reset(pango_font_description_copy(font.get()));
  pango_font_description_set_family(chineseFirst_.get(), kChineseFirst);
}

PangoLayout* Typeface::layOut(const std::string& text, bool chineseFirst) {
  // The one-letter prefix keeps apart the same text laid out in both font orders.
  const std::string key = (chineseFirst ? 'c' : 'l') + text;
  if (const auto known = layouts_.find(key); known != layouts_.end()) return known->second.get();
  // Emptying the cache frees every layout handed out before, so a pointer from layOut() is good
  // only until the next call.
  if (layouts_.size() >= kMostLayouts) layouts_.clear();

  PangoLayout* layout = pango_layout_new(context_.get());
  layouts_[key].reset(layout);
  if (chineseFirst) pango_layout_set_font_description(layout, chineseFirst_.get());
  pango_layout_set_single_paragraph_mode(layout, true);
  pango_layout_set_text(layout, engine::encodeUtf8(engine::decodeUtf8(text)).c_str(), -1);
  return layout;
}

float Typeface::width(const std::string& text, float size, bool chineseFirst) {
  int width = 0;
  pango_layout_get_size(layOut(text, chineseFirst), &width, nullptr);
  // A layout 2560 wide shown at size 32 measures 2560 * 32 / 256 = 320 units.
  return static_cast<float>(pango_units_to_double(width)) * size / kLayoutEm;
}

bool Typeface::hasGlyphs(const std::string& text) {
  std::string visible = text;
  std::erase(visible, '\n');
  return pango_layout_get_unknown_glyphs_count(layOut(visible)) == 0;
}

Raster Typeface::rasterise(const std::string& text, float size, engine::Vec2 density,
                           bool chineseFirst) {
  PangoLayoutLine* line = pango_layout_get_line_readonly(layOut(text, chineseFirst), 0);
  PangoRectangle ink;
  pango_layout_line_get_pixel_extents(line, &ink, nullptr);

  const engine::Vec2 scale = density * (size / kLayoutEm);
  const float margin = kEmboldening * kLayoutEm;
  // The anchor is rounded up to a whole pixel, with room for the stroke past the ink. With a scale
  // of 0.25 and ink from -4 to 96, the left side needs 2.792 pixels and gets 3, the right 25.792
  // and gets 26, so the mask is 29 wide.
  const engine::Vec2 anchor{std::ceil((margin - ink.x) * scale.x),
                            std::ceil((margin - ink.y) * scale.y)};
  const float width = anchor.x + std::ceil((ink.x + ink.width + margin) * scale.x);
  const float height = anchor.y + std::ceil((ink.y + ink.height + margin) * scale.y);

  Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(width),
                                          static_cast<int>(height)));
  const Context context(cairo_create(mask.get()));
  // Translated before scaling, because the anchor is in pixels and the outlines are in layout
  // units.
  cairo_translate(context.get(), anchor.x, anchor.y);
  cairo_scale(context.get(), scale.x, scale.y);
  fillLine(context.get(), *line);
  return {std::move(mask), density, anchor};
}

}  // namespace platform
