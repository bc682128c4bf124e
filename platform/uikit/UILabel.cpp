/*
 * Measures and draws a label's text. The sizing methods share one small cache of measurements,
 * which is emptied when the text, font or line limit changes. Drawing bypasses it and goes
 * straight to the current graphics context.
 */
#include "platform/uikit/UILabel.h"

#include <algorithm>
#include <limits>

#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/CGContext.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"

std::shared_ptr<UIFont> UILabel::defaultFont() {
    return UIFont::systemFontOfSize(17);
}

void UILabel::setFont(std::shared_ptr<UIFont> font) {
    // An equal font held in another object keeps the measurements and avoids a new layout.
    bool same = font == font_ || (font && font_ && font->isEqual(*font_));
    font_ = std::move(font);
    if (!same) textChanged();
}

void UILabel::textChanged() {
    measures_.clear();
    invalidateIntrinsicContentSize();
}

CGRect UILabel::boundingRect(double width, int lines) const {
    constexpr std::size_t kept = 4;
    TextLayout layout;
    int backend = int(layout.backend());
    for (const Measure& measure : measures_) {
        // Exact comparison also serves the unbounded width, since infinity equals itself; with the
        // backend in the key, a switch measures afresh.
        if (measure.width == width && measure.lines == lines && measure.backend == backend)
            return measure.rect;
    }
    std::shared_ptr<UIFont> font = font_ ? font_ : defaultFont();
    CGRect rect = layout.boundingRect(text_, font->textFont(), width, lines);
    // First in, first out: a fifth distinct question drops the oldest answer, however often that
    // was reused.
    if (measures_.size() == kept) measures_.erase(measures_.begin());
    measures_.push_back({width, lines, backend, rect});
    return rect;
}

CGSize UILabel::intrinsicContentSize() const {
    if (text_.empty()) return CGSizeZero;
    return boundingRect(std::numeric_limits<double>::infinity(), numberOfLines_).size;
}

std::optional<double> UILabel::intrinsicHeightForWidth(double width) const {
    // No value here leaves the intrinsic height in force for layout.
    if (numberOfLines_ == 1 || text_.empty()) return std::nullopt;
    return boundingRect(width, numberOfLines_).height();
}

CGRect UILabel::textRectForBounds(const CGRect& bounds, int numberOfLines) const {
    if (text_.empty()) return CGRect(bounds.origin, CGSizeZero);
    CGRect used = boundingRect(bounds.width(), numberOfLines);
    // Text measured 120 by 40 in bounds 100 by 30 gives 100 by 30.
    return CGRect(bounds.minX(), bounds.minY(), std::min(used.width(), bounds.width()),
                  std::min(used.height(), bounds.height()));
}

void UILabel::drawTextInRect(const CGRect& rect) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context || text_.empty()) return;
    context->drawText(text_, rect, textColor_ ? textColor_ : UIColor::blackColor());
}

std::optional<std::string> UILabel::viewTreeDumpText() const {
    if (!text_.empty()) return text_;
    return std::nullopt;
}
