#pragma once

#include <memory>
#include <string>

#include "platform/uikit/UIView.h"

class PKAddPassButton;

namespace react_native_wallet {

// The wallet's add-to-wallet button as a component of the new app: a black or black-outline
// button, rounded by borderRadius (at most half its height), filling the view or 120 x 40 while
// the view has no size. Main thread only.
class RNAddToWalletButtonView : public UIView {
public:
    // Makes the view with its outline button, then applies the current style.
    static std::shared_ptr<RNAddToWalletButtonView> initWithFrame(const CGRect& frame);

    const std::string& buttonStyle() const { return buttonStyle_; }
    // "black" in any letter case gives the black button, anything else the outline; the button
    // is made anew and sized at the next layout.
    void setButtonStyle(const std::string& buttonStyle);
    double borderRadius() const { return borderRadius_; }
    void setBorderRadius(double borderRadius);
    const std::shared_ptr<PKAddPassButton>& addPassButton() const { return addPassButton_; }

    void layoutSubviews() override;

private:
    struct Token {};

public:
    RNAddToWalletButtonView(Token, const CGRect& frame) : UIView(frame) {}

private:
    void applyStyle();
    void applyBorderRadius();

    std::shared_ptr<PKAddPassButton> addPassButton_;
    double defaultWidth_ = 120;
    double defaultHeight_ = 40;
    std::string buttonStyle_;
    double borderRadius_ = 4;
};

}  // namespace react_native_wallet
