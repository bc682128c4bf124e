/*
 * Binds the C functions that text layout takes from four shared libraries into one table of
 * function pointers, and hands that table out only when all four groups have bound. Each entry
 * pairs an exported name with the member that receives its address, and the groups are joined by
 * `&&`, so the first one that fails ends the work and the later libraries are not tried. The
 * outcome, table or null, is settled on the first call and shared by the whole process from then
 * on.
 */
#include "platform/engines/text/PangoLibrary.h"

#include "platform/foundation/SharedLibrary.h"

// Answers null when any of the four groups did not bind, so a caller has to test the result before
// it calls through a member. To bind another function, add its entry to the group of the library
// that exports it: a C symbol's name says nothing of its parameters, so the member's type has to
// match the library's own declaration.
const PangoLibrary* PangoLibrary::shared() {
    // The initializer of a function-local static runs once, and threads that arrive meanwhile wait
    // for it, so the binding needs no lock of its own. A null result is kept just the same: a
    // library installed while the process runs is not picked up by a later call.
    static const PangoLibrary* const pango = []() -> const PangoLibrary* {
        static PangoLibrary bound;
        // The layout library, its cairo and fontconfig font maps, and fontconfig itself.
        bool complete =
            SharedLibrary::bindAll(
                TALLYVANE_PANGO_LIBRARY, bound,
                SharedLibrary::function("pango_layout_new", &PangoLibrary::layoutNew),
                SharedLibrary::function("pango_layout_set_font_description",
                                        &PangoLibrary::layoutSetFontDescription),
                SharedLibrary::function("pango_layout_set_text", &PangoLibrary::layoutSetText),
                SharedLibrary::function("pango_layout_set_width", &PangoLibrary::layoutSetWidth),
                SharedLibrary::function("pango_layout_set_wrap", &PangoLibrary::layoutSetWrap),
                SharedLibrary::function("pango_layout_get_iter", &PangoLibrary::layoutGetIter),
                SharedLibrary::function("pango_layout_iter_get_line_readonly",
                                        &PangoLibrary::layoutIterGetLineReadonly),
                SharedLibrary::function("pango_layout_iter_get_line_extents",
                                        &PangoLibrary::layoutIterGetLineExtents),
                SharedLibrary::function("pango_layout_iter_next_line", &PangoLibrary::layoutIterNextLine),
                SharedLibrary::function("pango_layout_iter_free", &PangoLibrary::layoutIterFree),
                SharedLibrary::function("pango_font_description_new", &PangoLibrary::fontDescriptionNew),
                SharedLibrary::function("pango_font_description_free", &PangoLibrary::fontDescriptionFree),
                SharedLibrary::function("pango_font_description_set_family",
                                        &PangoLibrary::fontDescriptionSetFamily),
                SharedLibrary::function("pango_font_description_set_weight",
                                        &PangoLibrary::fontDescriptionSetWeight),
                SharedLibrary::function("pango_font_description_set_style",
                                        &PangoLibrary::fontDescriptionSetStyle),
                SharedLibrary::function("pango_font_description_set_absolute_size",
                                        &PangoLibrary::fontDescriptionSetAbsoluteSize),
                SharedLibrary::function("pango_font_map_create_context", &PangoLibrary::fontMapCreateContext),
                SharedLibrary::function("pango_context_changed", &PangoLibrary::contextChanged)) &&
            SharedLibrary::bindAll(TALLYVANE_PANGOCAIRO_LIBRARY, bound,
                                   SharedLibrary::function("pango_cairo_font_map_new_for_font_type",
                                                           &PangoLibrary::cairoFontMapNewForFontType),
                                   SharedLibrary::function("pango_cairo_font_map_set_resolution",
                                                           &PangoLibrary::cairoFontMapSetResolution),
                                   SharedLibrary::function("pango_cairo_context_set_font_options",
                                                           &PangoLibrary::cairoContextSetFontOptions)) &&
            SharedLibrary::bindAll(
                TALLYVANE_PANGOFT2_LIBRARY, bound,
                SharedLibrary::function("pango_fc_font_map_set_config", &PangoLibrary::fcFontMapSetConfig),
                SharedLibrary::function("pango_fc_font_map_config_changed",
                                        &PangoLibrary::fcFontMapConfigChanged)) &&
            SharedLibrary::bindAll(
                TALLYVANE_FONTCONFIG_LIBRARY, bound,
                SharedLibrary::function("FcInitLoadConfigAndFonts", &PangoLibrary::fcInitLoadConfigAndFonts),
                SharedLibrary::function("FcFreeTypeQuery", &PangoLibrary::fcFreeTypeQuery),
                SharedLibrary::function("FcPatternGetString", &PangoLibrary::fcPatternGetString),
                SharedLibrary::function("FcPatternGetInteger", &PangoLibrary::fcPatternGetInteger),
                SharedLibrary::function("FcPatternDestroy", &PangoLibrary::fcPatternDestroy),
                SharedLibrary::function("FcConfigAppFontAddFile", &PangoLibrary::fcConfigAppFontAddFile),
                SharedLibrary::function("FcWeightToOpenType", &PangoLibrary::fcWeightToOpenType));
        // `bound` is static as well, so its address stays good after the lambda returns. If, say,
        // the third group fails, members bound by the first two may already be set, but the table
        // is withheld as a whole.
        return complete ? &bound : nullptr;
    }();
    return pango;
}
