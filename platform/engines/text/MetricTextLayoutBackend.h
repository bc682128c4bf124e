#pragma once

#include "platform/engines/text/TextLayoutBackend.h"

// The deterministic text model: fixed advances per grapheme and the font's line height, with
// Unicode line breaking from ICU. Expectations in tests are computed from the same numbers.
class MetricTextLayoutBackend : public TextLayoutBackend {
public:
    static const MetricTextLayoutBackend& shared();

    std::vector<TextLineFragment> layout(const std::string& text, const TextFont& font, double width,
                                         int maxLines) const override;
    AttributedTextLayout layoutAttributed(const AttributedTextRuns& text, const TextFont& fallbackFont,
                                          double width, int maxLines) const;
};
