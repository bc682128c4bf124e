/*
 * Wraps a UIButton as a component view. finishInitialization builds the button, updateProps copies
 * the title into it, layoutSubviews keeps it as large as the component, and a tap goes out through
 * emitEvent. The later steps skip a button that is not there yet.
 */
#include "platform/jshost/RCTButtonComponentView.h"

#include <any>

#include "platform/jshost/ButtonProps.h"
#include "platform/jshost/TextAttributes.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"

RCTButtonComponentView::RCTButtonComponentView() {
    props_ = defaultProps();
}

void RCTButtonComponentView::finishInitialization() {
    // Taken here and not in the constructor, because shared ownership exists only after
    // construction. It is weak because the view owns the button, whose tap handler would otherwise
    // own the view.
    std::weak_ptr<RCTButtonComponentView> weak = sharedFromThis<RCTButtonComponentView>();
    button_ = UIButton::buttonWithTitle(
        "",
        [weak] {
            if (auto self = weak.lock()) self->emitEvent("press", Value(Value::Dictionary()));
        },
        bounds());
    // The title in the font its layout node measures it in.
    NSAttributes attributes = RCTNSTextAttributesFromTextAttributes(TextAttributes::defaultTextAttributes());
    button_->titleLabel()->setFont(std::any_cast<std::shared_ptr<UIFont>>(attributes[NSFontAttributeName]));
    addSubview(button_);
}

RCTViewComponentView::SharedProps RCTButtonComponentView::defaultProps() const {
    return std::make_shared<const ButtonProps>();
}

void RCTButtonComponentView::updateProps(const SharedProps& props, const SharedProps& oldProps) {
    RCTViewComponentView::updateProps(props, oldProps);
    auto button = std::dynamic_pointer_cast<const ButtonProps>(props);
    if (button && button_) button_->setTitle(button->title, UIControlStateNormal);
}

void RCTButtonComponentView::layoutSubviews() {
    if (button_) button_->setFrame(bounds());
}
