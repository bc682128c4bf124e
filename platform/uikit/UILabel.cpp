#include "platform/uikit/UILabel.h"

#include <limits>

#include "platform/uikit/CGContext.h"
#include "platform/uikit/TextLayout.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"

CGSize UILabel::intrinsicContentSize() const {
    if (text_.empty()) return CGSizeZero;
    std::shared_ptr<UIFont> font = font_ ? font_ : UIFont::systemFontOfSize(17);
    return TextLayout()
        .boundingRect(text_, *font, std::numeric_limits<double>::infinity(), numberOfLines_)
        .size;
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
