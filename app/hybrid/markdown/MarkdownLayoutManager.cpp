/*
 * Paints the quote ribbons behind the text, line fragment by line fragment. The nesting depth
 * comes from an attribute in the text storage, and the measurements and colour come from the style
 * held by the shared utils object. Without a storage, a graphics context or a style, only the
 * platform's background is drawn.
 */
#include "app/hybrid/markdown/MarkdownLayoutManager.h"

#include <any>
#include <cstdint>

#include "app/hybrid/markdown/MarkdownAttributeNames.h"
#include "app/hybrid/markdown/RCTMarkdownStyle.h"
#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "platform/uikit/CGContext.h"
#include "platform/uikit/NSLayoutManager.h"
#include "platform/uikit/NSTextStorage.h"

void MarkdownLayoutManager::drawBackgroundForGlyphRange(NSLayoutManager& manager, NSRange glyphsToShow,
                                                        CGPoint origin) {
    manager.platformDrawBackgroundForGlyphRange(glyphsToShow, origin);
    auto storage = manager.textStorage();
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!storage || !context) return;
    manager.enumerateLineFragmentsForGlyphRange(glyphsToShow, [&](CGRect rect, CGRect, NSRange glyphRange) {
        // The first glyph's index read as a character index.
        std::any value =
            storage->attributeAtIndex(RCTLiveMarkdownBlockquoteDepthAttributeName, glyphRange.location);
        // The cast matches only a stored int. A line without the attribute yields null and is
        // skipped, and the enumeration goes on with the next line.
        auto* depth = std::any_cast<int>(&value);
        if (!depth) return;
        auto style = markdownUtils_ ? markdownUtils_->markdownStyle() : nullptr;
        if (!style) return;
        // The distance between neighbouring ribbons. With margin 4, border 3 and padding 5 it is
        // 12, so depth 2 puts ribbons 4 and 16 points right of the origin.
        double step =
            style->blockquoteMarginLeft() + style->blockquoteBorderWidth() + style->blockquotePaddingLeft();
        auto levels = static_cast<std::uint32_t>(*depth);
        for (std::uint32_t i = 0; i < levels; ++i) {
            CGRect ribbon(origin.x + style->blockquoteMarginLeft() + i * step, rect.minY() + origin.y,
                          style->blockquoteBorderWidth(), rect.height());
            if (!style->blockquoteBorderColor()) continue;
            context->saveGState();
            context->setFillColor(style->blockquoteBorderColor());
            context->fillPath(UIBezierPath::bezierPathWithRect(ribbon));
            context->restoreGState();
        }
    });
}
