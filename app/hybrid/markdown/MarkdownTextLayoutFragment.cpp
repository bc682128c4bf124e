/*
 * Paints quote ribbons and mention pills, then lets the platform draw the text over them. Ribbon
 * sizes are read from the current style through ribbonMetrics, both for the bounds and for the
 * drawing, so the two agree. boundingRect places the ribbons and also widens the rendering
 * surface. The utilities and the mentions are copied out under the mutex, so drawing works on its
 * own copies while a setter may replace the originals.
 */
#include "app/hybrid/markdown/MarkdownTextLayoutFragment.h"

#include <algorithm>
#include <any>

#include "app/hybrid/markdown/RCTMarkdownStyle.h"
#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "platform/uikit/CGContext.h"
#include "platform/uikit/UIBezierPath.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIRectCorner.h"

namespace {
// Without a style every size reads 0 and no colour is painted.
struct RibbonMetrics {
    double step = 0;
    double borderWidth = 0;
    double paddingLeft = 0;
    std::shared_ptr<UIColor> color;
};

RibbonMetrics ribbonMetrics(const std::shared_ptr<RCTMarkdownUtils>& utils) {
    RibbonMetrics metrics;
    auto style = utils ? utils->markdownStyle() : nullptr;
    if (!style) return metrics;
    metrics.borderWidth = style->blockquoteBorderWidth();
    metrics.paddingLeft = style->blockquotePaddingLeft();
    // The distance from one ribbon's left edge to the next one's. A margin of 6, a border of 3 and
    // a padding of 8 give a step of 17.
    metrics.step = style->blockquoteMarginLeft() + metrics.borderWidth + metrics.paddingLeft;
    metrics.color = style->blockquoteBorderColor();
    return metrics;
}

// A null colour paints nothing. The saved state keeps the fill colour from reaching whatever is
// drawn next.
void fill(CGContext& context, const UIBezierPath& path, const std::shared_ptr<UIColor>& color) {
    if (!color) return;
    context.saveGState();
    context.setFillColor(color);
    context.fillPath(path);
    context.restoreGState();
}

// The result can be dereferenced by the caller: a missing attribute, another type or a null font
// falls back to the system font at size 17.
std::shared_ptr<UIFont> fontAt(const NSMutableAttributedString& text, std::size_t index) {
    std::any value = text.attributeAtIndex(NSFontAttributeName, index);
    auto font = std::any_cast<std::shared_ptr<UIFont>>(&value);
    return font && *font ? *font : UIFont::systemFontOfSize(17);
}
}  // namespace

std::shared_ptr<RCTMarkdownUtils> MarkdownTextLayoutFragment::markdownUtils() const {
    std::lock_guard lock(mutex_);
    return markdownUtils_;
}

void MarkdownTextLayoutFragment::setMarkdownUtils(std::shared_ptr<RCTMarkdownUtils> markdownUtils) {
    std::lock_guard lock(mutex_);
    markdownUtils_ = std::move(markdownUtils);
}

std::vector<RCTMarkdownTextBackgroundWithRange> MarkdownTextLayoutFragment::mentions() const {
    std::lock_guard lock(mutex_);
    return mentions_;
}

void MarkdownTextLayoutFragment::setMentions(std::vector<RCTMarkdownTextBackgroundWithRange> mentions) {
    std::lock_guard lock(mutex_);
    mentions_ = std::move(mentions);
}

// With a step of 17, a border of 3, a padding of 8 and depth 2, the width is 17 * 1 + 3 = 20 and
// the left edge is 28 left of the text, which leaves the padding of 8 between ribbon and text.
// With no characters in any line the result is the null rectangle.
CGRect MarkdownTextLayoutFragment::boundingRect() const {
    CGRect text = CGRect::null();
    for (const auto& line : textLineFragments()) {
        if (line.characterRange().length > 0) text = text.unionWith(line.typographicBounds());
    }
    if (text.isNull()) return text;
    RibbonMetrics metrics = ribbonMetrics(markdownUtils());
    // Converted before subtracting, since an unsigned depth of 0 would wrap around.
    double levels = static_cast<double>(depth()) - 1;
    double width = metrics.step * levels + metrics.borderWidth;
    return CGRect(text.minX() - (width + metrics.paddingLeft), text.minY(), width, text.height());
}

CGRect MarkdownTextLayoutFragment::renderingSurfaceBounds() const {
    CGRect platform = NSTextLayoutFragment::renderingSurfaceBounds();
    if (depth() == 0) return platform;
    // The ribbons lie to the left of the text, so the surface must grow to include them or they
    // could be cut off.
    return boundingRect().unionWith(platform);
}

void MarkdownTextLayoutFragment::drawAtPoint(CGPoint point, CGContext& context) const {
    if (!textLineFragments().empty()) {
        drawBlockquoteRibbons(point, context);
        drawMentions(point, context);
    }
    NSTextLayoutFragment::drawAtPoint(point, context);
}

void MarkdownTextLayoutFragment::drawBlockquoteRibbons(CGPoint point, CGContext& context) const {
    std::uint64_t levels = depth();
    if (levels == 0) return;
    CGRect bounds = boundingRect();
    if (bounds.isNull()) return;
    RibbonMetrics metrics = ribbonMetrics(markdownUtils());
    for (std::uint64_t i = 0; i < levels; ++i) {
        // With a step of 17 and a border of 3, depth 2 puts ribbons at 0 and 17 from the left
        // edge; the second ends at 20, the right edge of boundingRect.
        CGRect ribbon(point.x + bounds.minX() + static_cast<double>(i) * metrics.step,
                      point.y + bounds.minY(), metrics.borderWidth, bounds.height());
        fill(context, UIBezierPath::bezierPathWithRect(ribbon), metrics.color);
    }
}

void MarkdownTextLayoutFragment::drawMentions(CGPoint point, CGContext& context) const {
    auto all = mentions();
    if (all.empty()) return;
    const auto& lines = textLineFragments();
    const bool single = lines.size() == 1;
    // The first mention that may still reach the current line. It moves forward only, which relies
    // on lines and mentions both being in text order.
    std::size_t k = 0;
    for (const auto& line : lines) {
        NSRange L = line.characterRange();
        if (L.length == 0) continue;
        CGRect B = line.typographicBounds();
        double lineEndX = line.locationForCharacterAtIndex(L.length).x;
        while (k < all.size() && all[k].range.end() <= L.location) ++k;
        // A separate index leaves k alone, because a mention that wraps is needed again on the
        // next line.
        for (std::size_t m = k; m < all.size() && all[m].range.location < L.end(); ++m) {
            const auto& mention = all[m];
            // The part of the mention on this line. For a line covering 10 to 20 and a mention
            // covering 15 to 25, this is 15 to 20; the next line takes 20 to 25.
            std::size_t from = std::max(L.location, mention.range.location);
            std::size_t to = std::min(L.end(), mention.range.end());
            if (to < from) continue;
            NSRange I{from, to - from};
            CGPoint start = line.locationForCharacterAtIndex(I.location);
            if (I.location != 0 && single && start.x == 0) continue;
            double ex = line.locationForCharacterAtIndex(I.end()).x;
            // On a single line, an end position left of the start, or equal to it at index 0,
            // would give the pill a negative or zero width, so it runs to the end of the line
            // instead.
            if (single && (start.x > ex || (I.location == 0 && start.x == ex))) ex = lineEndX;
            auto font = fontAt(line.attributedString(), I.location);
            // The character's location is on the baseline, so subtracting the ascender gives the
            // top of the pill.
            CGRect pill(point.x + B.minX() + start.x, point.y + B.minY() + start.y - font->ascender(),
                        ex - start.x, font->lineHeight());
            unsigned corners = 0;
            // Corners are rounded just where the mention itself begins or ends. One that wraps
            // over three lines gets left corners on the first, none on the second and right
            // corners on the third.
            if (I.location == mention.range.location) corners |= UIRectCornerTopLeft | UIRectCornerBottomLeft;
            if (I.end() == mention.range.end()) corners |= UIRectCornerTopRight | UIRectCornerBottomRight;
            auto background = mention.textBackground;
            double radius = background ? background->borderRadius() : 0;
            UIBezierPath path =
                corners ? UIBezierPath::bezierPathWithRoundedRect(pill, corners, CGSize{radius, radius})
                        : UIBezierPath::bezierPathWithRect(pill);
            fill(context, path, background ? background->color() : nullptr);
        }
    }
}
