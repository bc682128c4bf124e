/*
 * Hosts a wallet button and keeps its style, size and rounding current. A style change swaps in a
 * new button, while a radius change only updates the button's layer. Layout sizes the button and
 * then rounds it again, because the radius limit depends on its height.
 */
#include "app/hybrid/wallet/RNAddToWalletButtonView.h"

#include <algorithm>
#include <cctype>

#include "platform/passkit/PKAddPassButton.h"
#include "platform/uikit/CALayer.h"

namespace react_native_wallet {

std::shared_ptr<RNAddToWalletButtonView> RNAddToWalletButtonView::initWithFrame(const CGRect& frame) {
    auto view = std::make_shared<RNAddToWalletButtonView>(Token{}, frame);
    view->addPassButton_ = std::make_shared<PKAddPassButton>(PKAddPassButtonStyle::BlackOutline);
    view->addSubview(view->addPassButton_);
    view->applyStyle();
    return view;
}

void RNAddToWalletButtonView::setButtonStyle(const std::string& buttonStyle) {
    buttonStyle_ = buttonStyle;
    applyStyle();
}

void RNAddToWalletButtonView::setBorderRadius(double borderRadius) {
    borderRadius_ = borderRadius;
    applyBorderRadius();
}

void RNAddToWalletButtonView::applyStyle() {
    std::string lower = buttonStyle_;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    auto style = lower == "black" ? PKAddPassButtonStyle::Black : PKAddPassButtonStyle::BlackOutline;
    // The old button has to leave first, or it would stay in the view beside the new one.
    if (addPassButton_) addPassButton_->removeFromSuperview();
    addPassButton_ = std::make_shared<PKAddPassButton>(style);
    addSubview(addPassButton_);
    // The new button gets its frame and its rounding in layoutSubviews.
    setNeedsLayout();
}

void RNAddToWalletButtonView::applyBorderRadius() {
    // At a height of 40, a radius of 30 is cut to 20 and one of 4 stays 4.
    double radius = std::min(addPassButton_->bounds().size.height / 2, borderRadius_);
    addPassButton_->layer()->setCornerRadius(radius);
    addPassButton_->layer()->setMasksToBounds(true);
    addPassButton_->setClipsToBounds(true);
}

void RNAddToWalletButtonView::layoutSubviews() {
    UIView::layoutSubviews();
    // Width and height fall back separately: bounds of 200 x 0 give a button of 200 x 40.
    double width = bounds().size.width > 0 ? bounds().size.width : defaultWidth_;
    double height = bounds().size.height > 0 ? bounds().size.height : defaultHeight_;
    addPassButton_->setFrame(CGRect(0, 0, width, height));
    // The view takes the button's frame, which also moves its own origin to (0, 0).
    setFrame(addPassButton_->frame());
    // Has to follow the button's setFrame, since the limit is taken from the new height.
    applyBorderRadius();
}

}  // namespace react_native_wallet
