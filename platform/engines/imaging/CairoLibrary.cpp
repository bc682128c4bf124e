#include "platform/engines/imaging/CairoLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const CairoLibrary* CairoLibrary::shared() {
    static const CairoLibrary* const cairo = []() -> const CairoLibrary* {
        SharedLibrary library(TALLYVANE_CAIRO_LIBRARY);
        static CairoLibrary bound;
        library.bind("cairo_image_surface_create", bound.imageSurfaceCreate);
        library.bind("cairo_image_surface_get_data", bound.imageSurfaceGetData);
        library.bind("cairo_image_surface_get_stride", bound.imageSurfaceGetStride);
        library.bind("cairo_image_surface_get_format", bound.imageSurfaceGetFormat);
        library.bind("cairo_surface_flush", bound.surfaceFlush);
        library.bind("cairo_surface_mark_dirty", bound.surfaceMarkDirty);
        library.bind("cairo_surface_destroy", bound.surfaceDestroy);
        library.bind("cairo_create", bound.create);
        library.bind("cairo_destroy", bound.destroy);
        library.bind("cairo_save", bound.save);
        library.bind("cairo_restore", bound.restore);
        library.bind("cairo_translate", bound.translate);
        library.bind("cairo_scale", bound.scale);
        library.bind("cairo_set_source_surface", bound.setSourceSurface);
        library.bind("cairo_paint", bound.paint);
        library.bind("cairo_font_options_create", bound.fontOptionsCreate);
        library.bind("cairo_font_options_set_hint_metrics", bound.fontOptionsSetHintMetrics);
        library.bind("cairo_font_options_set_hint_style", bound.fontOptionsSetHintStyle);
        library.bind("cairo_font_options_destroy", bound.fontOptionsDestroy);
        return library.complete() ? &bound : nullptr;
    }();
    return cairo;
}
