/*
 * Fills a table of cairo function pointers from a library loaded at run time, so that callers
 * reach cairo through the table's fields rather than by linked calls. The first call to the
 * accessor does the loading, and later calls hand out the same result. Each entry ties an exported
 * C name to the field that receives its address.
 */
#include "platform/engines/imaging/CairoLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const CairoLibrary* CairoLibrary::shared() {
    // The static's initializer runs once, even when several threads arrive together, and its
    // result stays for the life of the process, a null included, so a failed load is not tried
    // again. The names are plain strings that the compiler cannot match to fields: cairo_save and
    // cairo_restore have the same type, so swapping their fields would still compile. A new
    // function needs both a field in the header and an entry here.
    static const CairoLibrary* const cairo = SharedLibrary::loadTable<CairoLibrary>(
        TALLYVANE_CAIRO_LIBRARY, nullptr,
        SharedLibrary::function("cairo_image_surface_create", &CairoLibrary::imageSurfaceCreate),
        SharedLibrary::function("cairo_image_surface_get_data", &CairoLibrary::imageSurfaceGetData),
        SharedLibrary::function("cairo_image_surface_get_stride", &CairoLibrary::imageSurfaceGetStride),
        SharedLibrary::function("cairo_image_surface_get_format", &CairoLibrary::imageSurfaceGetFormat),
        SharedLibrary::function("cairo_surface_flush", &CairoLibrary::surfaceFlush),
        SharedLibrary::function("cairo_surface_mark_dirty", &CairoLibrary::surfaceMarkDirty),
        SharedLibrary::function("cairo_surface_destroy", &CairoLibrary::surfaceDestroy),
        SharedLibrary::function("cairo_create", &CairoLibrary::create),
        SharedLibrary::function("cairo_destroy", &CairoLibrary::destroy),
        SharedLibrary::function("cairo_save", &CairoLibrary::save),
        SharedLibrary::function("cairo_restore", &CairoLibrary::restore),
        SharedLibrary::function("cairo_translate", &CairoLibrary::translate),
        SharedLibrary::function("cairo_scale", &CairoLibrary::scale),
        SharedLibrary::function("cairo_set_source_surface", &CairoLibrary::setSourceSurface),
        SharedLibrary::function("cairo_paint", &CairoLibrary::paint),
        SharedLibrary::function("cairo_set_source_rgba", &CairoLibrary::setSourceRgba),
        SharedLibrary::function("cairo_set_line_width", &CairoLibrary::setLineWidth),
        SharedLibrary::function("cairo_new_path", &CairoLibrary::newPath),
        SharedLibrary::function("cairo_rectangle", &CairoLibrary::rectangle),
        SharedLibrary::function("cairo_arc", &CairoLibrary::arc),
        SharedLibrary::function("cairo_close_path", &CairoLibrary::closePath),
        SharedLibrary::function("cairo_fill", &CairoLibrary::fill),
        SharedLibrary::function("cairo_stroke", &CairoLibrary::stroke),
        SharedLibrary::function("cairo_clip", &CairoLibrary::clip),
        SharedLibrary::function("cairo_font_options_create", &CairoLibrary::fontOptionsCreate),
        SharedLibrary::function("cairo_font_options_set_hint_metrics",
                                &CairoLibrary::fontOptionsSetHintMetrics),
        SharedLibrary::function("cairo_font_options_set_hint_style", &CairoLibrary::fontOptionsSetHintStyle),
        SharedLibrary::function("cairo_font_options_destroy", &CairoLibrary::fontOptionsDestroy));
    // Check for null before calling through a field.
    return cairo;
}
