/*
 * Routes plain text to the backend chosen when the layout was made, and derives bounding sizes and
 * hit tests from the lines that come back. Attributed text takes a separate path, going to the
 * metric model whichever backend was chosen, and the hit test builds on that path. The one piece
 * of shared state is the default backend, which is read when a layout is made without naming one.
 */
#include "platform/engines/text/TextLayout.h"

#include <atomic>
#include <cmath>

#include "platform/engines/text/MetricTextLayoutBackend.h"
#include "platform/engines/text/PangoTextLayoutBackend.h"

namespace {
// Atomic because it may be set on one thread while another makes a layout. A layout copies the
// value, so a later change leaves existing layouts as they are.
std::atomic<TextLayout::Backend> defaultBackend_{TextLayout::Backend::MetricModel};

const TextLayoutBackend& implementation(TextLayout::Backend backend) {
    if (backend == TextLayout::Backend::Pango) return PangoTextLayoutBackend::shared();
    return MetricTextLayoutBackend::shared();
}
}  // namespace

TextLayout::Backend TextLayout::defaultBackend() {
    return defaultBackend_.load();
}

void TextLayout::setDefaultBackend(Backend backend) {
    defaultBackend_.store(backend);
}

std::vector<TextLineFragment> TextLayout::lineFragments(const std::string& text, const TextFont& font,
                                                        double width, int maxLines) const {
    return implementation(backend_).layout(text, font, width, maxLines);
}

CGRect TextLayout::boundingRect(const std::string& text, const TextFont& font, double width,
                                int maxLines) const {
    // Starting from 0 makes an empty text give a zero rectangle and keeps the origin in the union.
    // Lines reaching 40.2 across and 30 down give 41 by 30.
    double right = 0;
    double bottom = 0;
    for (const auto& line : lineFragments(text, font, width, maxLines)) {
        right = std::max(right, line.usedRect.maxX());
        bottom = std::max(bottom, line.usedRect.maxY());
    }
    return CGRect(0, 0, std::ceil(right), std::ceil(bottom));
}

AttributedTextLayout TextLayout::layoutAttributedText(const AttributedTextRuns& text,
                                                      const TextFont& fallbackFont, double width,
                                                      int maxLines) const {
    return MetricTextLayoutBackend::shared().layoutAttributed(text, fallbackFont, width, maxLines);
}

std::optional<std::size_t> TextLayout::characterIndexAtPoint(const AttributedTextRuns& text,
                                                             const TextFont& fallbackFont,
                                                             CGSize containerSize, int maxLines,
                                                             CGPoint point) const {
    AttributedTextLayout layout = layoutAttributedText(text, fallbackFont, containerSize.width, maxLines);
    if (layout.lines.empty()) return std::nullopt;
    // Starts at the last line, so a point below them all stays there; a point above the text meets
    // the first line's test at once.
    const TextLineFragment* line = &layout.lines.back();
    for (const auto& candidate : layout.lines) {
        if (point.y < candidate.usedRect.maxY()) {
            line = &candidate;
            break;
        }
    }
    const TextGlyphBox* nearest = nullptr;
    for (const auto& glyph : layout.glyphs) {
        // The range is half open: a line at 4 with length 3 takes the characters at 4, 5 and 6.
        if (glyph.location < line->location || glyph.location >= line->location + line->length) continue;
        // The first box is taken whatever x is, then each later one that starts at or before x
        // replaces it. With boxes starting at 0, 8 and 16, x = 10 ends on the second and x = -5
        // stays on the first.
        if (!nearest || point.x >= glyph.rect.minX()) nearest = &glyph;
    }
    // No character box lies in the line's range, so the start of the line answers.
    if (!nearest) return line->location;
    return nearest->location;
}
