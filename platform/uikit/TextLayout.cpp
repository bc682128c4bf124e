/*
 * Forwards layout to one of two shared backends, chosen by the object's own backend_. The bounding
 * rectangle is computed from the same line fragments, so it follows the same wrapping and line
 * limit.
 */
#include "platform/uikit/TextLayout.h"

#include <atomic>
#include <cmath>

#include "platform/uikit/MetricTextLayoutBackend.h"
#include "platform/uikit/PangoTextLayoutBackend.h"

namespace {
// Atomic, so it can be read and set from several threads without a lock.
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

std::vector<TextLineFragment> TextLayout::lineFragments(const std::string& text, const UIFont& font,
                                                        double width, int maxLines) const {
    return implementation(backend_).layout(text, font, width, maxLines);
}

CGRect TextLayout::boundingRect(const std::string& text, const UIFont& font, double width,
                                int maxLines) const {
    // Measured from zero, not from the leftmost line: a line from x 20 to 80.2 gives a width of
    // 81. No lines give an empty rectangle.
    double right = 0;
    double bottom = 0;
    for (const auto& line : lineFragments(text, font, width, maxLines)) {
        right = std::max(right, line.usedRect.maxX());
        bottom = std::max(bottom, line.usedRect.maxY());
    }
    return CGRect(0, 0, std::ceil(right), std::ceil(bottom));
}
