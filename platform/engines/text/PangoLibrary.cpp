#include "platform/engines/text/PangoLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const PangoLibrary* PangoLibrary::shared() {
    static const PangoLibrary* const pango = []() -> const PangoLibrary* {
        static PangoLibrary bound;
        SharedLibrary layout(TALLYVANE_PANGO_LIBRARY);
        layout.bind("pango_layout_new", bound.layoutNew);
        layout.bind("pango_layout_set_font_description", bound.layoutSetFontDescription);
        layout.bind("pango_layout_set_text", bound.layoutSetText);
        layout.bind("pango_layout_set_width", bound.layoutSetWidth);
        layout.bind("pango_layout_set_wrap", bound.layoutSetWrap);
        layout.bind("pango_layout_get_iter", bound.layoutGetIter);
        layout.bind("pango_layout_iter_get_line_readonly", bound.layoutIterGetLineReadonly);
        layout.bind("pango_layout_iter_get_line_extents", bound.layoutIterGetLineExtents);
        layout.bind("pango_layout_iter_next_line", bound.layoutIterNextLine);
        layout.bind("pango_layout_iter_free", bound.layoutIterFree);
        layout.bind("pango_font_description_new", bound.fontDescriptionNew);
        layout.bind("pango_font_description_free", bound.fontDescriptionFree);
        layout.bind("pango_font_description_set_family", bound.fontDescriptionSetFamily);
        layout.bind("pango_font_description_set_weight", bound.fontDescriptionSetWeight);
        layout.bind("pango_font_description_set_style", bound.fontDescriptionSetStyle);
        layout.bind("pango_font_description_set_absolute_size", bound.fontDescriptionSetAbsoluteSize);
        layout.bind("pango_font_map_create_context", bound.fontMapCreateContext);
        layout.bind("pango_context_changed", bound.contextChanged);
        SharedLibrary cairoFonts(TALLYVANE_PANGOCAIRO_LIBRARY);
        cairoFonts.bind("pango_cairo_font_map_new_for_font_type", bound.cairoFontMapNewForFontType);
        cairoFonts.bind("pango_cairo_font_map_set_resolution", bound.cairoFontMapSetResolution);
        cairoFonts.bind("pango_cairo_context_set_font_options", bound.cairoContextSetFontOptions);
        SharedLibrary fcFonts(TALLYVANE_PANGOFT2_LIBRARY);
        fcFonts.bind("pango_fc_font_map_set_config", bound.fcFontMapSetConfig);
        fcFonts.bind("pango_fc_font_map_config_changed", bound.fcFontMapConfigChanged);
        SharedLibrary fontconfig(TALLYVANE_FONTCONFIG_LIBRARY);
        fontconfig.bind("FcInitLoadConfigAndFonts", bound.fcInitLoadConfigAndFonts);
        fontconfig.bind("FcFreeTypeQuery", bound.fcFreeTypeQuery);
        fontconfig.bind("FcPatternGetString", bound.fcPatternGetString);
        fontconfig.bind("FcPatternGetInteger", bound.fcPatternGetInteger);
        fontconfig.bind("FcPatternDestroy", bound.fcPatternDestroy);
        fontconfig.bind("FcConfigAppFontAddFile", bound.fcConfigAppFontAddFile);
        fontconfig.bind("FcWeightToOpenType", bound.fcWeightToOpenType);
        bool complete =
            layout.complete() && cairoFonts.complete() && fcFonts.complete() && fontconfig.complete();
        return complete ? &bound : nullptr;
    }();
    return pango;
}
