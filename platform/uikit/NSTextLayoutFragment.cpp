/*
 * Measures and paints the lines that the layout manager gave the fragment through setLayout;
 * before that call there are no lines, so the bounds are zero and nothing is drawn.
 */
#include "platform/uikit/NSTextLayoutFragment.h"

#include <any>

#include "platform/uikit/CGContext.h"
#include "platform/uikit/UIColor.h"

CGRect NSTextLayoutFragment::renderingSurfaceBounds() const {
    // Null is the neutral start for a union; a zero rectangle could pull the origin into the
    // bounds.
    CGRect bounds = CGRect::null();
    for (const auto& line : lines_) bounds = bounds.unionWith(line.typographicBounds());
    return bounds.isNull() ? CGRect() : bounds;
}

void NSTextLayoutFragment::drawAtPoint(CGPoint point, CGContext& context) const {
    for (const auto& line : lines_) {
        NSRange range = line.characterRange();
        const auto& text = line.attributedString();
        std::string shown = text.attributedSubstringFromRange(range).string();
        while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
        // This also keeps the colour lookup below from asking about a line without characters.
        if (shown.empty()) continue;
        std::any value = text.attributeAtIndex(NSForegroundColorAttributeName, range.location);
        auto color = std::any_cast<std::shared_ptr<UIColor>>(&value);
        context.drawText(shown, line.typographicBounds().offsetBy(point.x, point.y),
                         color && *color ? *color : UIColor::blackColor());
    }
}
