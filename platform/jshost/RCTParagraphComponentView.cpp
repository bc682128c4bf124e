/*
 * Shows a paragraph's text in one UILabel. A property update sets the label's font and text, and
 * layout places it inside the component's padding.
 */
#include "platform/jshost/RCTParagraphComponentView.h"

#include <algorithm>
#include <any>

#include "platform/jshost/BaseTextProps.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"

RCTParagraphComponentView::RCTParagraphComponentView() {
    // Layout dereferences props_, so it is set from the start.
    props_ = defaultProps();
}

void RCTParagraphComponentView::finishInitialization() {
    label_ = std::make_shared<UILabel>();
    // Zero means no limit on the number of lines.
    label_->setNumberOfLines(0);
    addSubview(label_);
}

RCTViewComponentView::SharedProps RCTParagraphComponentView::defaultProps() const {
    return std::make_shared<const BaseTextProps>();
}

void RCTParagraphComponentView::updateProps(const SharedProps& props, const SharedProps& oldProps) {
    RCTViewComponentView::updateProps(props, oldProps);
    auto paragraph = std::dynamic_pointer_cast<const BaseTextProps>(props);
    // Properties of another type still reach the base class but leave the label as it was.
    if (!paragraph || !label_) return;
    NSAttributes attributes =
        RCTNSTextAttributesFromTextAttributes(paragraph->getEffectiveTextAttributes(1.0));
    // The cast throws unless the attributes hold a font under this key.
    label_->setFont(std::any_cast<std::shared_ptr<UIFont>>(attributes[NSFontAttributeName]));
    label_->setText(paragraph->text);
}

void RCTParagraphComponentView::layoutSubviews() {
    if (!label_) return;
    CGRect area = bounds();
    const ViewProps& padding = *props_;
    // Padding wider than the component gives a zero size, not a negative one: width 100 with
    // paddings 60 and 50 gives 0.
    label_->setFrame(CGRect(area.minX() + padding.paddingLeft, area.minY() + padding.paddingTop,
                            std::max(0.0, area.width() - padding.paddingLeft - padding.paddingRight),
                            std::max(0.0, area.height() - padding.paddingTop - padding.paddingBottom)));
}
