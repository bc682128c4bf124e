/*
 * Splits the attached text into paragraphs, lays out each one separately and stacks the resulting
 * fragments from top to bottom. The delegate may supply the fragment object, but its lines and
 * frame are always set here. Fragments are not kept: measuring and drawing each call
 * layoutFragments(), which makes new ones and asks the delegate again.
 */
#include "platform/uikit/NSTextLayoutManager.h"

#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/NSTextLayoutFragment.h"
#include "platform/uikit/NSTextLayoutManagerDelegate.h"
#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UIFont.h"

NSRange NSTextLayoutManager::documentRange() const {
    auto storage = textStorage();
    return NSRange{0, storage ? storage->length() : 0};
}

std::vector<std::shared_ptr<NSTextLayoutFragment>> NSTextLayoutManager::layoutFragments() {
    std::vector<std::shared_ptr<NSTextLayoutFragment>> fragments;
    auto storage = textStorage();
    if (!storage) return fragments;
    std::vector<NSRange> paragraphs;
    storage->enumerateLines([&](NSRange, NSRange enclosing) { paragraphs.push_back(enclosing); });
    std::size_t length = storage->length();
    char16_t last = length > 0 ? storage->characterAtIndex(length - 1) : u'\n';
    // Text that is empty or ends in a terminator gets a last, empty paragraph, so its final blank
    // line takes up space: "ab" plus a newline gives ranges {0, 3} and {3, 0}.
    if (last == u'\n' || last == u'\r' || last == 0x85 || last == 0x2028 || last == 0x2029)
        paragraphs.push_back(NSRange{length, 0});

    auto delegate = delegate_.lock();
    auto fallback = fallbackFont_ ? fallbackFont_ : UIFont::systemFontOfSize(17);
    TextLayout layout(TextLayout::Backend::MetricModel);
    double y = 0;
    for (NSRange range : paragraphs) {
        auto element = std::make_shared<NSTextParagraph>(storage->attributedSubstringFromRange(range), range);
        std::shared_ptr<NSTextLayoutFragment> fragment;
        if (delegate) fragment = delegate->textLayoutFragmentForLocation(*this, range.location, element);
        // Without a delegate, or when it returns null, the standard fragment is used.
        if (!fragment) fragment = std::make_shared<NSTextLayoutFragment>(element, range);

        // Lines and glyphs are located relative to this paragraph's text, not the whole storage.
        // The lines share ownership of it.
        auto text = std::make_shared<const NSMutableAttributedString>(element->attributedString());
        AttributedTextLayout laid =
            layout.layoutAttributedText(text->textRuns(), fallback->textFont(), containerWidth_);
        std::vector<NSTextLineFragment> lines;
        double height = 0;
        for (const auto& line : laid.lines) {
            // The empty line after the paragraph's own terminator belongs to the next paragraph.
            if (line.length == 0 && line.location == text->length() && text->length() > 0) continue;
            std::vector<TextGlyphBox> glyphs;
            for (const auto& glyph : laid.glyphs) {
                if (glyph.location >= line.location && glyph.location < line.location + line.length)
                    glyphs.push_back(glyph);
            }
            lines.emplace_back(text, line, std::move(glyphs));
            // Line rectangles share the paragraph's coordinates, so the height is the lowest
            // bottom edge, not a sum.
            height = std::max(height, line.usedRect.maxY());
        }
        // A paragraph without lines still takes one line of the fallback font.
        if (lines.empty()) height = fallback->lineHeight();
        fragment->setLayout(std::move(lines), CGRect(0, y, containerWidth_, height));
        // Paragraphs of heights 20 and 40 put the third one at y 60.
        y += height;
        fragments.push_back(std::move(fragment));
    }
    return fragments;
}

CGRect NSTextLayoutManager::usageBounds() {
    CGRect bounds = CGRect::null();
    for (const auto& fragment : layoutFragments()) bounds = bounds.unionWith(fragment->layoutFragmentFrame());
    return bounds.isNull() ? CGRect() : bounds;
}

void NSTextLayoutManager::drawInContext(CGContext& context, CGPoint origin) {
    for (const auto& fragment : layoutFragments()) {
        CGRect frame = fragment->layoutFragmentFrame();
        // Frames are relative to the container, so the caller's origin is added to place each
        // fragment in the context.
        fragment->drawAtPoint(CGPoint{origin.x + frame.minX(), origin.y + frame.minY()}, context);
    }
}
