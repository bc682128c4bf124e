#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/engines/text/AttributedTextRuns.h"
#include "platform/engines/text/TextFont.h"

// One laid-out line: its range of the text in UTF-16 units (the hard line break that ends it
// included) and the rectangle its glyphs use, from the line fragment origin.
struct TextLineFragment {
    std::size_t location = 0;
    std::size_t length = 0;
    CGRect usedRect;
    // Attributed layout: the baseline's distance from the line's top (the largest ascender on
    // the line, raised by its largest baseline offset).
    double baseline = 0;
};

// One laid-out user-perceived character: its range in UTF-16 units and its box, as high as its
// line, from the line fragment origin.
struct TextGlyphBox {
    std::size_t location = 0;
    std::size_t length = 0;
    CGRect rect;
};

// Attributed text laid out: its lines, and the boxes of the characters on them in text order.
struct AttributedTextLayout {
    std::vector<TextLineFragment> lines;
    std::vector<TextGlyphBox> glyphs;
};

// Lays text out in a box of a given width with unbounded height: lines break at the places
// Unicode allows, at every hard line break, and inside a word that is wider than the box.
// A width that is not finite or not positive means no wrapping. An empty text has no lines.
//
// Two backends answer: the metric model, deterministic and the one tests use (advance per
// grapheme 0.5 × size, 0.55 × size bold, 1.0 × size for wide and emoji graphemes; lines of
// the font's line height), and pango over the real font files, realistic but never asserted
// on. Both are safe to call from any thread.
class TextLayout {
public:
    enum class Backend { MetricModel, Pango };

    // The backend of default-made layouts (settable environment; the metric model at start).
    static Backend defaultBackend();
    static void setDefaultBackend(Backend backend);

    explicit TextLayout(Backend backend = defaultBackend()) : backend_(backend) {}
    Backend backend() const { return backend_; }

    // maxLines 0: no limit.
    std::vector<TextLineFragment> lineFragments(const std::string& text, const TextFont& font, double width,
                                                int maxLines = 0) const;
    // The union of the used rects from the origin, width and height rounded up.
    CGRect boundingRect(const std::string& text, const TextFont& font, double width, int maxLines = 0) const;

    // Attributed text: each character in the font of its run (fallbackFont where it has none),
    // raised by its run's baseline offset, an attachment in its size, each line as high as its
    // highest character within the minimum and maximum line height of the run at its start, and
    // indented by that run's first-line head indent (a paragraph's first line) or head indent
    // (the others), its used rect starting at the indent. Laid out on the metric model by either
    // backend, so that hit tests and attachment frames agree with what tests compute.
    AttributedTextLayout layoutAttributedText(const AttributedTextRuns& text, const TextFont& fallbackFont,
                                              double width, int maxLines = 0) const;

    // The index (UTF-16) of the character nearest to the point in a container of that size
    // with no line fragment padding: the line under the point (the first above the text, the
    // last below it), then the character under it on that line (its first or last one beside
    // the line, also in the blank after its last character). Lines wrap at word boundaries,
    // whatever the line break mode of the text's view; maxLines 0: no limit. Nothing for an
    // empty text.
    std::optional<std::size_t> characterIndexAtPoint(const AttributedTextRuns& text,
                                                     const TextFont& fallbackFont, CGSize containerSize,
                                                     int maxLines, CGPoint point) const;

private:
    Backend backend_;
};
