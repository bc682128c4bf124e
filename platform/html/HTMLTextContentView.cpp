/*
 * Lays out attributed text at the view's width, places delegate-supplied views over its
 * attachments and links, and draws the text itself. relayoutText stores the result in
 * layoutFrame_, which drawRect and sizeThatFits read; new text or a changed width makes it run
 * again. Views are cached by attachment or link range, so a relayout moves known ones instead of
 * asking the delegate again.
 */
#include "platform/html/HTMLTextContentView.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "platform/html/HTMLAttributedStringRenderer.h"
#include "platform/html/HTMLTextAttachment.h"
#include "platform/html/HTMLTextContentViewDelegate.h"
#include "platform/uikit/CGContext.h"
#include "platform/uikit/UIBezierPath.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"

namespace {
// What the text shows where a run carries no font.
std::shared_ptr<UIFont> fallbackFont() {
    static const auto font = UIFont::systemFontOfSize(12);
    return font;
}

std::shared_ptr<HTMLTextAttachment> attachmentAt(const NSMutableAttributedString& text, std::size_t index) {
    std::any value = text.attributeAtIndex(HTMLTextAttachmentAttributeName, index);
    // The pointer form of any_cast gives null for a missing value or another type, where the
    // reference form would throw.
    auto* attachment = std::any_cast<std::shared_ptr<HTMLTextAttachment>>(&value);
    return attachment ? *attachment : nullptr;
}

// A link run is told apart from its neighbours by its identifier, else by its address.
std::optional<std::string> linkKeyAt(const NSMutableAttributedString& text, std::size_t index) {
    for (const std::string& key : {HTMLLinkIdentifierAttributeName, NSLinkAttributeName}) {
        std::any value = text.attributeAtIndex(key, index);
        // The attribute name goes in front so that an identifier never equals an address with the
        // same characters.
        if (auto* string = std::any_cast<std::string>(&value)) return key + ":" + *string;
    }
    return std::nullopt;
}
}  // namespace

void HTMLTextContentView::setAttributedString(NSMutableAttributedString text) {
    attributedString_ = std::move(text);
    // The caches are keyed by attachment pointers and ranges of the old text, which mean nothing
    // in the new one, so views and keys go together before the relayout.
    for (const auto& view : customViews_) view->removeFromSuperview();
    customViews_.clear();
    attachmentViews_.clear();
    linkViews_.clear();
    layouterValid_ = false;
    relayoutText();
}

AttributedTextLayout HTMLTextContentView::layoutText(double width) const {
    return TextLayout().layoutAttributedText(attributedString_.textRuns(), fallbackFont()->textFont(), width);
}

void HTMLTextContentView::relayoutText() {
    // Height is left at 0 because only the width decides whether this layout still fits.
    CGRect area(0, 0, bounds().size.width, 0);
    layoutFrame_ = LayoutFrame{area, layoutText(area.size.width)};
    layouterValid_ = true;
    auto owner = delegate();
    std::vector<std::shared_ptr<UIView>> placed;
    auto place = [&](auto& cache, const auto& key, const CGRect& frame, auto ask) {
        auto found = cache.find(key);
        // A null answer is cached as well, so the delegate is not asked again for that key on the
        // next relayout.
        if (found == cache.end()) found = cache.emplace(key, owner ? ask() : nullptr).first;
        if (!found->second) return;
        found->second->setFrame(frame);
        placed.push_back(found->second);
    };

    const auto& glyphs = layoutFrame_->layout.glyphs;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const TextGlyphBox& glyph = glyphs[i];
        if (auto attachment = attachmentAt(attributedString_, glyph.location)) {
            CGSize size = attachment->displaySize;
            // The picture stands on the bottom edge of its glyph box: with maxY 50 and a height of
            // 30 it starts at y 20.
            CGRect frame(glyph.rect.minX(), glyph.rect.maxY() - size.height, size.width, size.height);
            place(attachmentViews_, static_cast<const void*>(attachment.get()), frame,
                  [&] { return owner->viewForAttachment(*this, attachment, frame); });
            continue;
        }
        auto key = linkKeyAt(attributedString_, glyph.location);
        if (!key) continue;
        // One run per line: the glyphs of the same link that follow on the same row.
        std::size_t last = i;
        while (last + 1 < glyphs.size() && glyphs[last + 1].rect.minY() == glyph.rect.minY() &&
               linkKeyAt(attributedString_, glyphs[last + 1].location) == key &&
               !attachmentAt(attributedString_, glyphs[last + 1].location))
            ++last;
        // Text positions, not glyph indexes: a first glyph at 10 and a last one at 14 of length 1
        // give {10, 5}. A link wrapped over two lines yields two ranges and so two views, and a
        // width that moves the break yields new keys.
        NSRange range{glyph.location, glyphs[last].location + glyphs[last].length - glyph.location};
        CGRect frame(glyph.rect.minX(), glyph.rect.minY(), glyphs[last].rect.maxX() - glyph.rect.minX(),
                     glyph.rect.size.height);
        place(linkViews_, std::make_pair(range.location, range.length), frame, [&] {
            return owner->viewForLink(*this, attributedString_.attributedSubstringFromRange(range), frame);
        });
        // The loop's own increment then steps past the run just placed.
        i = last;
    }
    // Views the new layout did not place leave the screen but stay in their cache, ready if the
    // same key comes back.
    for (const auto& view : customViews_) {
        if (std::find(placed.begin(), placed.end(), view) == placed.end()) view->removeFromSuperview();
    }
    for (const auto& view : placed) {
        // Views already here are not added again; they only got their new frame.
        if (view->superview().get() != this) addSubview(view);
    }
    customViews_ = std::move(placed);
}

CGSize HTMLTextContentView::sizeThatFits(CGSize) const {
    double width = bounds().size.width;
    double height = 0;
    // The proposed size is ignored and the current width counts. A stored layout of that width is
    // reused; otherwise the text is measured afresh and, this being const, the result is not kept.
    const AttributedTextLayout layout =
        layouterValid_ && layoutFrame_ && layoutFrame_->frame.size.width == width ? layoutFrame_->layout
                                                                                  : layoutText(width);
    for (const auto& line : layout.lines) height = std::max(height, line.usedRect.maxY());
    // Rounded up so that a fractional last line still fits: 40.2 becomes 41.
    return CGSize{width, std::ceil(height)};
}

void HTMLTextContentView::layoutSubviews() {
    UIView::layoutSubviews();
    // A change of height alone keeps the layout, since line breaks depend on the width.
    if (!layouterValid_ || !layoutFrame_ || layoutFrame_->frame.size.width != bounds().size.width)
        relayoutText();
}

void HTMLTextContentView::drawRect(const CGRect&) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context || !layoutFrame_) return;
    for (const auto& line : layoutFrame_->layout.lines) {
        auto text = attributedString_.attributedSubstringFromRange(NSRange{line.location, line.length});
        std::string shown;
        for (std::size_t i = 0; i < text.length(); ++i) {
            // Attachment characters are left out of the drawn string; their place is filled by a
            // view or the box below.
            if (attachmentAt(text, i)) continue;
            shown += text.attributedSubstringFromRange(NSRange{i, 1}).string();
        }
        if (!shown.empty()) context->drawText(shown, line.usedRect, UIColor::blackColor());
    }
    // From here on, grey boxes mark the images, using the same bottom-aligned rectangle as
    // relayoutText so that box and view coincide.
    if (!shouldDrawImages_) return;
    context->setFillColor(UIColor::lightGrayColor());
    for (const auto& glyph : layoutFrame_->layout.glyphs) {
        if (auto attachment = attachmentAt(attributedString_, glyph.location)) {
            CGSize size = attachment->displaySize;
            context->fillPath(UIBezierPath::bezierPathWithRect(
                CGRect(glyph.rect.minX(), glyph.rect.maxY() - size.height, size.width, size.height)));
        }
    }
}

std::optional<std::string> HTMLTextContentView::viewTreeDumpText() const {
    // Empty text reports nothing rather than an empty string.
    if (attributedString_.length() == 0) return std::nullopt;
    return attributedString_.string();
}
