/*
 * Finds where a character stands on a laid-out line by walking the line's glyph boxes in order.
 */
#include "platform/uikit/NSTextLineFragment.h"

NSTextLineFragment::NSTextLineFragment(std::shared_ptr<const NSMutableAttributedString> attributedString,
                                       TextLineFragment line, std::vector<TextGlyphBox> glyphs)
    : attributedString_(std::move(attributedString)), line_(line), glyphs_(std::move(glyphs)) {}

CGPoint NSTextLineFragment::locationForCharacterAtIndex(std::size_t index) const {
    double origin = line_.usedRect.minX();
    double x = origin;
    // With boxes for characters 5 and 6 spanning x 10–18 and 18–26, index 6 answers 18 - 10 = 8;
    // index 9 passes both and keeps the last right edge, answering 16.
    for (const auto& glyph : glyphs_) {
        if (index < glyph.location + glyph.length) {
            if (index >= glyph.location) x = glyph.rect.minX();
            break;
        }
        x = glyph.rect.maxX();
    }
    return CGPoint{x - origin, line_.baseline};
}
