/*
 * Turns text into line fragments by having pango break it and then converting pango's byte offsets
 * and scaled integers into UTF-16 ranges and points. A layout request goes to one process-wide
 * state object, or to the metric model when that object could not be made. Under a single lock the
 * state repairs the text, describes the font, runs a short-lived pango layout and reads its lines
 * back. The font map, its configuration, the context and the table of known font files are shared
 * by all requests, so describing a font may change what later layouts can find.
 */
#include "platform/engines/text/PangoTextLayoutBackend.h"

#include <unicode/unistr.h>

#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include "platform/engines/imaging/CairoLibrary.h"
#include "platform/engines/text/MetricTextLayoutBackend.h"
#include "platform/engines/text/PangoLibrary.h"
#include "platform/foundation/UTF8.h"

namespace {

// What a font file says about itself, in the terms a pango description takes, so that pango's
// matching by family, weight and slant leads back to that file.
struct FileFace {
    std::string family;
    PangoWeight weight;
    PangoStyle style;
};

// Counts UTF-16 units by decoding the bytes, so the range must start and end on character
// boundaries. An "é" takes two bytes and gives 1; an emoji outside the basic plane takes four
// bytes and gives 2.
std::size_t utf16Length(const char* utf8, std::size_t bytes) {
    return static_cast<std::size_t>(icu::UnicodeString::fromUTF8(icu::StringPiece(utf8, bytes)).length());
}

// One font map with its own fontconfig configuration, to which the app's font files are added
// as they are first used, and one context with unhinted metrics so that sizes do not snap to
// whole pixels.
class PangoState {
public:
    // Null when the text shaping stack cannot be loaded.
    static PangoState* shared() {
        // Lives for the process with the fonts it holds.
        static PangoState* const state = [] {
            // Both libraries are needed: pango for the layout and cairo for the font options. The
            // static is set once, under the language's own guard against concurrent first calls,
            // so a null outcome is kept as well and loading is not tried again from here.
            const PangoLibrary* pango = PangoLibrary::shared();
            const CairoLibrary* cairo = CairoLibrary::shared();
            return pango && cairo ? new PangoState(*pango, *cairo) : nullptr;
        }();
        return state;
    }

    std::vector<TextLineFragment> layout(const std::string& text, const TextFont& font, double width,
                                         int maxLines) {
        // Held to the end of the call, because describe() and faceOfFile() change the font map,
        // the context and files_ without taking a lock themselves.
        std::lock_guard lock(mutex_);
        std::string valid = text;
        // Pango expects valid UTF-8. ICU puts replacement characters where the bytes are
        // malformed, and the ranges returned then count units of this repaired text.
        if (!UTF8::isText(text)) {
            valid.clear();
            icu::UnicodeString::fromUTF8(text).toUTF8String(valid);
        }
        // Pango gives one line even for an empty text, while callers are to get none.
        if (valid.empty()) return {};

        // Comes before the layout is made, since describing a font may add its file to the font
        // map and change the context the layout is built on.
        PangoFontDescription* description = describe(font);
        PangoLayout* layout = pango_.layoutNew(context_);
        pango_.layoutSetFontDescription(layout, description);
        pango_.layoutSetText(layout, valid.data(), static_cast<int>(valid.size()));
        // Without these calls a pango layout has no width and breaks only at hard breaks. Widths
        // are given in pango units, 1024 to the point, so 100 becomes 102400. The wrap mode breaks
        // inside a word only when the word does not fit on a line.
        if (std::isfinite(width) && width > 0) {
            pango_.layoutSetWidth(layout, static_cast<int>(width * PANGO_SCALE));
            pango_.layoutSetWrap(layout, PANGO_WRAP_WORD_CHAR);
        }

        std::vector<TextLineFragment> lines;
        std::vector<int> starts;
        PangoLayoutIter* iter = pango_.layoutGetIter(layout);
        do {
            // The line belongs to the layout, so its start, a byte index into `valid`, is copied
            // out before the layout is released. The ranges stay 0 until all starts are known.
            PangoLayoutLine* line = pango_.layoutIterGetLineReadonly(iter);
            PangoRectangle logical;
            pango_.layoutIterGetLineExtents(iter, nullptr, &logical);
            starts.push_back(line->start_index);
            lines.push_back(TextLineFragment{0, 0,
                                             CGRect(static_cast<double>(logical.x) / PANGO_SCALE,
                                                    static_cast<double>(logical.y) / PANGO_SCALE,
                                                    static_cast<double>(logical.width) / PANGO_SCALE,
                                                    static_cast<double>(logical.height) / PANGO_SCALE)});
        } while (pango_.layoutIterNextLine(iter));
        pango_.layoutIterFree(iter);
        g_object_unref(layout);
        pango_.fontDescriptionFree(description);

        // Each line runs to where the next begins, so a line keeps the break that ends it.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // For "é\nb" the starts are bytes 0 and 3: the first line gets location 0 and length
            // 2, break included, and the second gets location 2 and length 1.
            std::size_t begin = static_cast<std::size_t>(starts[i]);
            std::size_t end = i + 1 < starts.size() ? static_cast<std::size_t>(starts[i + 1]) : valid.size();
            lines[i].location = utf16Length(valid.data(), begin);
            lines[i].length = utf16Length(valid.data() + begin, end - begin);
        }
        // Cut only after the ranges are set, so the last line kept ends where the first dropped
        // one begins and not at the end of the text.
        if (maxLines > 0 && lines.size() > static_cast<std::size_t>(maxLines)) lines.resize(maxLines);
        return lines;
    }

private:
    // The configuration is put on the font map before the context is made from it. The context
    // keeps its own copy of the font options, which is why they can be destroyed here.
    PangoState(const PangoLibrary& pango, const CairoLibrary& cairo) : pango_(pango) {
        config_ = pango.fcInitLoadConfigAndFonts();
        fontMap_ = pango.cairoFontMapNewForFontType(CAIRO_FONT_TYPE_FT);
        // Plain casts: the checked cast macros would call into the library by name.
        pango.fcFontMapSetConfig(reinterpret_cast<PangoFcFontMap*>(fontMap_), config_);
        pango.cairoFontMapSetResolution(reinterpret_cast<PangoCairoFontMap*>(fontMap_), 72);
        context_ = pango.fontMapCreateContext(fontMap_);
        cairo_font_options_t* options = cairo.fontOptionsCreate();
        cairo.fontOptionsSetHintMetrics(options, CAIRO_HINT_METRICS_OFF);
        cairo.fontOptionsSetHintStyle(options, CAIRO_HINT_STYLE_NONE);
        pango.cairoContextSetFontOptions(context_, options);
        cairo.fontOptionsDestroy(options);
    }

    // The caller owns the description and frees it. A font with no file, or whose file could not
    // be used, gets the sans-serif family with its bold and italic traits; otherwise the file's
    // own weight and style count and the traits are not consulted.
    PangoFontDescription* describe(const TextFont& font) {
        PangoFontDescription* description = pango_.fontDescriptionNew();
        std::optional<FileFace> face = font.file().empty() ? std::nullopt : faceOfFile(font.file());
        if (face) {
            pango_.fontDescriptionSetFamily(description, face->family.c_str());
            pango_.fontDescriptionSetWeight(description, face->weight);
            pango_.fontDescriptionSetStyle(description, face->style);
        } else {
            pango_.fontDescriptionSetFamily(description, "sans-serif");
            pango_.fontDescriptionSetWeight(description,
                                            font.isBold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
            pango_.fontDescriptionSetStyle(description,
                                           font.isItalic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        }
        // An absolute size is in device units, so the map's resolution does not scale it: 12
        // points become 12288.
        pango_.fontDescriptionSetAbsoluteSize(description, font.pointSize() * PANGO_SCALE);
        return description;
    }

    // The family, weight and slant that the file declares; the file joins the font map once.
    std::optional<FileFace> faceOfFile(const std::string& file) {
        // A file that failed before is found here too, as an empty entry, and is not read again.
        if (auto known = files_.find(file); known != files_.end()) return known->second;
        std::optional<FileFace> face;
        int count = 0;
        // Index 0 asks for the first face in the file.
        FcPattern* pattern =
            pango_.fcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count);
        FcChar8* family = nullptr;
        // The order matters: a file that names no family is not added to the configuration, as no
        // description could ask for it.
        if (pattern && pango_.fcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch &&
            pango_.fcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(file.c_str()))) {
            // These values stand when the pattern has no weight or slant, since a failed lookup
            // leaves them untouched.
            int weight = FC_WEIGHT_REGULAR;
            int slant = FC_SLANT_ROMAN;
            pango_.fcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
            pango_.fcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
            // The family string belongs to the pattern, so it is copied before the pattern is
            // destroyed. Fontconfig and pango use different weight scales: fontconfig's bold, 200,
            // converts to 700.
            face = FileFace{reinterpret_cast<const char*>(family),
                            static_cast<PangoWeight>(static_cast<int>(pango_.fcWeightToOpenType(weight))),
                            slant == FC_SLANT_ROMAN
                                ? PANGO_STYLE_NORMAL
                                : (slant == FC_SLANT_OBLIQUE ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_ITALIC)};
            // The map has cached what it found with the earlier set of fonts. It drops that first,
            // and then the context is told that its results may differ.
            pango_.fcFontMapConfigChanged(reinterpret_cast<PangoFcFontMap*>(fontMap_));
            pango_.contextChanged(context_);
        }
        if (pattern) pango_.fcPatternDestroy(pattern);
        files_.emplace(file, face);
        return face;
    }

    const PangoLibrary& pango_;
    std::mutex mutex_;
    FcConfig* config_ = nullptr;
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    // Keyed by path, with an empty value for a file that gave no usable face.
    std::map<std::string, std::optional<FileFace>> files_;
};

}  // namespace

const PangoTextLayoutBackend& PangoTextLayoutBackend::shared() {
    static const PangoTextLayoutBackend backend;
    return backend;
}

std::vector<TextLineFragment> PangoTextLayoutBackend::layout(const std::string& text, const TextFont& font,
                                                             double width, int maxLines) const {
    // Without the shaping stack the text is laid out on the metric model.
    if (PangoState* pango = PangoState::shared()) return pango->layout(text, font, width, maxLines);
    return MetricTextLayoutBackend::shared().layout(text, font, width, maxLines);
}
