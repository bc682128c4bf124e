#pragma once

#include <cairo.h>

// cairo and the libraries behind it (pixman, freetype, fontconfig, X11 client libraries, …),
// loaded when an image context or the pango text backend is first made: a launch that draws
// nothing with them maps none of them. Only the functions the platform uses.
struct CairoLibrary {
    decltype(&cairo_image_surface_create) imageSurfaceCreate = nullptr;
    decltype(&cairo_image_surface_get_data) imageSurfaceGetData = nullptr;
    decltype(&cairo_image_surface_get_stride) imageSurfaceGetStride = nullptr;
    decltype(&cairo_image_surface_get_format) imageSurfaceGetFormat = nullptr;
    decltype(&cairo_surface_flush) surfaceFlush = nullptr;
    decltype(&cairo_surface_mark_dirty) surfaceMarkDirty = nullptr;
    decltype(&cairo_surface_destroy) surfaceDestroy = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;
    decltype(&cairo_save) save = nullptr;
    decltype(&cairo_restore) restore = nullptr;
    decltype(&cairo_translate) translate = nullptr;
    decltype(&cairo_scale) scale = nullptr;
    decltype(&cairo_set_source_surface) setSourceSurface = nullptr;
    decltype(&cairo_paint) paint = nullptr;
    decltype(&cairo_set_source_rgba) setSourceRgba = nullptr;
    decltype(&cairo_set_line_width) setLineWidth = nullptr;
    decltype(&cairo_new_path) newPath = nullptr;
    decltype(&cairo_rectangle) rectangle = nullptr;
    decltype(&cairo_arc) arc = nullptr;
    decltype(&cairo_close_path) closePath = nullptr;
    decltype(&cairo_fill) fill = nullptr;
    decltype(&cairo_stroke) stroke = nullptr;
    decltype(&cairo_clip) clip = nullptr;
    decltype(&cairo_font_options_create) fontOptionsCreate = nullptr;
    decltype(&cairo_font_options_set_hint_metrics) fontOptionsSetHintMetrics = nullptr;
    decltype(&cairo_font_options_set_hint_style) fontOptionsSetHintStyle = nullptr;
    decltype(&cairo_font_options_destroy) fontOptionsDestroy = nullptr;

    // Loaded on first use; null when the library or a function is missing.
    static const CairoLibrary* shared();
};
