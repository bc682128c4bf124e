#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/NSAttributedString.h"

// One laid-out line of a layout fragment. Its character range and character indexes are those
// of the paragraph's text (attributedString); its typographic bounds lie in the layout
// fragment's coordinates.
class NSTextLineFragment {
public:
    NSTextLineFragment(std::shared_ptr<const NSMutableAttributedString> attributedString,
                       TextLineFragment line, std::vector<TextGlyphBox> glyphs);

    const NSMutableAttributedString& attributedString() const { return *attributedString_; }
    NSRange characterRange() const { return NSRange{line_.location, line_.length}; }
    CGRect typographicBounds() const { return line_.usedRect; }
    // The point of the character's left edge on the baseline, from the typographic bounds'
    // origin. An index before the line answers its start, one at or past its end its end.
    CGPoint locationForCharacterAtIndex(std::size_t index) const;

private:
    std::shared_ptr<const NSMutableAttributedString> attributedString_;
    TextLineFragment line_;
    std::vector<TextGlyphBox> glyphs_;
};
