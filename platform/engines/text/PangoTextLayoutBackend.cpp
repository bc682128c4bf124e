#include "platform/engines/text/PangoTextLayoutBackend.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unicode/unistr.h>

#include <cmath>
#include <map>
#include <mutex>
#include <optional>

namespace {

struct FileFace {
    std::string family;
    PangoWeight weight;
    PangoStyle style;
};

std::size_t utf16Length(const char* utf8, std::size_t bytes) {
    return static_cast<std::size_t>(icu::UnicodeString::fromUTF8(icu::StringPiece(utf8, bytes)).length());
}

// One font map with its own fontconfig configuration, to which the app's font files are added
// as they are first used, and one context with unhinted metrics so that sizes do not snap to
// whole pixels.
class PangoState {
public:
    static PangoState& shared() {
        static auto* state = new PangoState();  // lives for the process with the fonts it holds
        return *state;
    }

    std::vector<TextLineFragment> layout(const std::string& text, const UIFont& font, double width,
                                         int maxLines) {
        std::lock_guard lock(mutex_);
        std::string valid = text;
        if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
            valid.clear();
            icu::UnicodeString::fromUTF8(text).toUTF8String(valid);
        }
        if (valid.empty()) return {};

        PangoFontDescription* description = describe(font);
        PangoLayout* layout = pango_layout_new(context_);
        pango_layout_set_font_description(layout, description);
        pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
        if (std::isfinite(width) && width > 0) {
            pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        }

        std::vector<TextLineFragment> lines;
        std::vector<int> starts;
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            starts.push_back(line->start_index);
            lines.push_back(TextLineFragment{0, 0,
                                             CGRect(static_cast<double>(logical.x) / PANGO_SCALE,
                                                    static_cast<double>(logical.y) / PANGO_SCALE,
                                                    static_cast<double>(logical.width) / PANGO_SCALE,
                                                    static_cast<double>(logical.height) / PANGO_SCALE)});
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
        g_object_unref(layout);
        pango_font_description_free(description);

        // Each line runs to where the next begins, so a line keeps the break that ends it.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::size_t begin = static_cast<std::size_t>(starts[i]);
            std::size_t end = i + 1 < starts.size() ? static_cast<std::size_t>(starts[i + 1]) : valid.size();
            lines[i].location = utf16Length(valid.data(), begin);
            lines[i].length = utf16Length(valid.data() + begin, end - begin);
        }
        if (maxLines > 0 && lines.size() > static_cast<std::size_t>(maxLines)) lines.resize(maxLines);
        return lines;
    }

private:
    PangoState() {
        config_ = FcInitLoadConfigAndFonts();
        fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config_);
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap_), 72);
        context_ = pango_font_map_create_context(fontMap_);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
    }

    PangoFontDescription* describe(const UIFont& font) {
        PangoFontDescription* description = pango_font_description_new();
        std::optional<FileFace> face = font.fontFile().empty() ? std::nullopt : faceOfFile(font.fontFile());
        if (face) {
            pango_font_description_set_family(description, face->family.c_str());
            pango_font_description_set_weight(description, face->weight);
            pango_font_description_set_style(description, face->style);
        } else {
            pango_font_description_set_family(description, "sans-serif");
            pango_font_description_set_weight(description,
                                              font.isBold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
            pango_font_description_set_style(description,
                                             font.isItalic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        }
        pango_font_description_set_absolute_size(description, font.pointSize() * PANGO_SCALE);
        return description;
    }

    // The family, weight and slant that the file declares; the file joins the font map once.
    std::optional<FileFace> faceOfFile(const std::string& file) {
        if (auto known = files_.find(file); known != files_.end()) return known->second;
        std::optional<FileFace> face;
        int count = 0;
        FcPattern* pattern =
            FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count);
        FcChar8* family = nullptr;
        if (pattern && FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch &&
            FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(file.c_str()))) {
            int weight = FC_WEIGHT_REGULAR;
            int slant = FC_SLANT_ROMAN;
            FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
            face = FileFace{reinterpret_cast<const char*>(family),
                            static_cast<PangoWeight>(static_cast<int>(FcWeightToOpenType(weight))),
                            slant == FC_SLANT_ROMAN
                                ? PANGO_STYLE_NORMAL
                                : (slant == FC_SLANT_OBLIQUE ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_ITALIC)};
            pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap_));
            pango_context_changed(context_);
        }
        if (pattern) FcPatternDestroy(pattern);
        files_.emplace(file, face);
        return face;
    }

    std::mutex mutex_;
    FcConfig* config_ = nullptr;
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    std::map<std::string, std::optional<FileFace>> files_;
};

}  // namespace

const PangoTextLayoutBackend& PangoTextLayoutBackend::shared() {
    static const PangoTextLayoutBackend backend;
    return backend;
}

std::vector<TextLineFragment> PangoTextLayoutBackend::layout(const std::string& text, const UIFont& font,
                                                             double width, int maxLines) const {
    return PangoState::shared().layout(text, font, width, maxLines);
}
