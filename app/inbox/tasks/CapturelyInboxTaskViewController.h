#pragma once

#include <memory>

#include "app/inbox/GenericInboxImageTaskViewController.h"
#include "app/uikit/CustomOnPressViewDelegate.h"

class AnimatedInboxCapturelyButton;

// The receipt-scan card (type "Capturely"): a picture, the title and message apart, a wide scan
// button and the dismiss button. While the card is open on the inbox tab its scan button takes
// the place of the tab bar's floating scan button, which flies onto it and hides; closing,
// answering or dismissing the card, a page push, a page change from the side menu and the app
// going to the background show the floating button again. A press answers 0. Main thread only.
class CapturelyInboxTaskViewController : public GenericInboxImageTaskViewController,
                                         public CustomOnPressViewDelegate {
public:
    using GenericInboxImageTaskViewController::GenericInboxImageTaskViewController;

    // The card's bottom area, once built.
    std::shared_ptr<UIView> bottomView() const { return bottomView_; }
    void setBottomView(std::shared_ptr<UIView> view) { bottomView_ = std::move(view); }
    const std::shared_ptr<AnimatedInboxCapturelyButton>& button() const { return button_; }
    void setButton(std::shared_ptr<AnimatedInboxCapturelyButton> button) { button_ = std::move(button); }
    double buttonHorizontalInsetWidth() const { return buttonHorizontalInsetWidth_; }
    void setButtonHorizontalInsetWidth(double inset) { buttonHorizontalInsetWidth_ = inset; }
    double buttonWidthOffset() const { return buttonWidthOffset_; }
    void setButtonWidthOffset(double offset) { buttonWidthOffset_ = offset; }

    virtual void setUpScanButton();
    virtual void observeFABNotifications();
    // Shows the tab bar's floating scan button, when there is a tab bar.
    virtual void resetFABVisibility();

    void customViewPressed(const std::shared_ptr<UIView>& view) override;
    void setUpBottomView() override;
    bool combinesTitleAndMessage() override;
    void dismissTask() override;
    void didFinishToggleAnimation() override;
    std::string getImageName() override;

private:
    std::shared_ptr<UIView> bottomView_;
    std::shared_ptr<AnimatedInboxCapturelyButton> button_;
    double buttonHorizontalInsetWidth_ = 20.0;
    double buttonWidthOffset_ = 20.0;
};
