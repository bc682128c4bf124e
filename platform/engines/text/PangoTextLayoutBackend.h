#pragma once

#include "platform/engines/text/TextLayoutBackend.h"

// Lays text out with pango over cairo, in the real font file behind each app face (the system
// faces use the system's sans-serif family), at 72 dots per inch so that one point is one unit.
// Calls are serialised: pango's font map is not thread-safe.
class PangoTextLayoutBackend : public TextLayoutBackend {
public:
    static const PangoTextLayoutBackend& shared();

    std::vector<TextLineFragment> layout(const std::string& text, const TextFont& font, double width,
                                         int maxLines) const override;
};
