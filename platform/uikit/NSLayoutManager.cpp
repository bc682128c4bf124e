/*
 * Lays out the attached text storage and answers questions about its lines, or paints the
 * background colours behind its text. No layout is stored: each enumeration or platform drawing
 * lays the whole text out again with the current width and font, so changed settings need no
 * invalidation. Background drawing goes first to the installed subclass, which may call back into
 * the platform's version. When the storage is gone, ranges and rectangles are empty and nothing is
 * drawn.
 */
#include "platform/uikit/NSLayoutManager.h"

#include <any>

#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/CGContext.h"
#include "platform/uikit/NSLayoutManagerSubclass.h"
#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"

namespace {
AttributedTextLayout layOut(const NSTextStorage& storage, const std::shared_ptr<UIFont>& font, double width) {
    auto fallback = font ? font : UIFont::systemFontOfSize(17);
    return TextLayout(TextLayout::Backend::MetricModel)
        .layoutAttributedText(storage.textRuns(), fallback->textFont(), width);
}

// An empty range is a position and touches the line that contains it: for a line at 0 of length 5,
// position 4 touches and 5 does not. Other ranges must overlap the line.
bool touches(NSRange line, NSRange range) {
    if (range.length == 0) return range.location >= line.location && range.location < line.end();
    return line.location < range.end() && range.location < line.end();
}
}  // namespace

std::string NSLayoutManager::className() const {
    return subclass_ ? subclass_->className() : "NSLayoutManager";
}

NSRange NSLayoutManager::glyphRangeForTextContainer() const {
    auto storage = textStorage();
    return NSRange{0, storage ? storage->length() : 0};
}

CGRect NSLayoutManager::usedRectForTextContainer() const {
    CGRect used = CGRect::null();
    enumerateLineFragmentsForGlyphRange(glyphRangeForTextContainer(), [&](CGRect, CGRect usedRect, NSRange) {
        used = used.unionWith(usedRect);
    });
    // The rectangle is still null when no line was visited; callers get a zero rectangle instead.
    return used.isNull() ? CGRect() : used;
}

void NSLayoutManager::enumerateLineFragmentsForGlyphRange(
    NSRange glyphRange, const std::function<void(CGRect, CGRect, NSRange)>& block) const {
    auto storage = textStorage();
    if (!storage) return;
    for (const auto& line : layOut(*storage, fallbackFont_, containerWidth_).lines) {
        NSRange range{line.location, line.length};
        if (!touches(range, glyphRange)) continue;
        CGRect rect(0, line.usedRect.minY(), containerWidth_, line.usedRect.height());
        block(rect, line.usedRect, range);
    }
}

void NSLayoutManager::drawBackgroundForGlyphRange(NSRange glyphsToShow, CGPoint origin) {
    // The local copy keeps the subclass alive if it replaces itself during the call. From there it
    // must call the platform method, as calling this one would recurse without end.
    if (auto subclass = subclass_) {
        subclass->drawBackgroundForGlyphRange(*this, glyphsToShow, origin);
        return;
    }
    platformDrawBackgroundForGlyphRange(glyphsToShow, origin);
}

void NSLayoutManager::platformDrawBackgroundForGlyphRange(NSRange glyphsToShow, CGPoint origin) {
    auto storage = textStorage();
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!storage || !context) return;
    AttributedTextLayout layout = layOut(*storage, fallbackFont_, containerWidth_);
    for (const auto& glyph : layout.glyphs) {
        if (!touches(NSRange{glyph.location, glyph.length}, glyphsToShow)) continue;
        std::any value = storage->attributeAtIndex(NSBackgroundColorAttributeName, glyph.location);
        // The pointer form of any_cast gives null for a missing or differently typed value instead
        // of throwing, so such glyphs are skipped.
        auto color = std::any_cast<std::shared_ptr<UIColor>>(&value);
        if (!color || !*color || glyph.rect.isEmpty()) continue;
        context->saveGState();
        context->setFillColor(*color);
        context->fillPath(UIBezierPath::bezierPathWithRect(glyph.rect.offsetBy(origin.x, origin.y)));
        context->restoreGState();
    }
}
