#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

// The text shaping stack behind the pango backend (pango, its cairo and fontconfig font maps,
// harfbuzz, fribidi, freetype, …), loaded when that backend lays out its first text: the metric
// model, which pages use by default, needs none of it. Only the functions the backend uses; the
// cairo font options come from CairoLibrary.
struct PangoLibrary {
    decltype(&pango_layout_new) layoutNew = nullptr;
    decltype(&pango_layout_set_font_description) layoutSetFontDescription = nullptr;
    decltype(&pango_layout_set_text) layoutSetText = nullptr;
    decltype(&pango_layout_set_width) layoutSetWidth = nullptr;
    decltype(&pango_layout_set_wrap) layoutSetWrap = nullptr;
    decltype(&pango_layout_get_iter) layoutGetIter = nullptr;
    decltype(&pango_layout_iter_get_line_readonly) layoutIterGetLineReadonly = nullptr;
    decltype(&pango_layout_iter_get_line_extents) layoutIterGetLineExtents = nullptr;
    decltype(&pango_layout_iter_next_line) layoutIterNextLine = nullptr;
    decltype(&pango_layout_iter_free) layoutIterFree = nullptr;
    decltype(&pango_font_description_new) fontDescriptionNew = nullptr;
    decltype(&pango_font_description_free) fontDescriptionFree = nullptr;
    decltype(&pango_font_description_set_family) fontDescriptionSetFamily = nullptr;
    decltype(&pango_font_description_set_weight) fontDescriptionSetWeight = nullptr;
    decltype(&pango_font_description_set_style) fontDescriptionSetStyle = nullptr;
    decltype(&pango_font_description_set_absolute_size) fontDescriptionSetAbsoluteSize = nullptr;
    decltype(&pango_font_map_create_context) fontMapCreateContext = nullptr;
    decltype(&pango_context_changed) contextChanged = nullptr;
    decltype(&pango_cairo_font_map_new_for_font_type) cairoFontMapNewForFontType = nullptr;
    decltype(&pango_cairo_font_map_set_resolution) cairoFontMapSetResolution = nullptr;
    decltype(&pango_cairo_context_set_font_options) cairoContextSetFontOptions = nullptr;
    decltype(&pango_fc_font_map_set_config) fcFontMapSetConfig = nullptr;
    decltype(&pango_fc_font_map_config_changed) fcFontMapConfigChanged = nullptr;
    decltype(&FcInitLoadConfigAndFonts) fcInitLoadConfigAndFonts = nullptr;
    decltype(&FcFreeTypeQuery) fcFreeTypeQuery = nullptr;
    decltype(&FcPatternGetString) fcPatternGetString = nullptr;
    decltype(&FcPatternGetInteger) fcPatternGetInteger = nullptr;
    decltype(&FcPatternDestroy) fcPatternDestroy = nullptr;
    decltype(&FcConfigAppFontAddFile) fcConfigAppFontAddFile = nullptr;
    decltype(&FcWeightToOpenType) fcWeightToOpenType = nullptr;

    // Loaded on first use; null when a library or a function is missing.
    static const PangoLibrary* shared();
};
