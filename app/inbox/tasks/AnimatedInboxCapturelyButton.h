#pragma once

#include <memory>

#include "platform/uikit/UIView.h"

class NSLayoutConstraint;
class TallyvaneSubmitButton;
class UIImageView;
class UILabel;

// The wide "Scan Receipt" button of the receipt-scan card. It has two looks: a hidden 50-point
// square (the beginning state) and a shown end state at the width the card gives, with the scan
// icon and the label centred together. It takes no taps itself: the card installs its press
// handling on the filling submit button. Main thread only.
class AnimatedInboxCapturelyButton : public UIView {
public:
    // A button already set up. Make buttons only through make: setting up adds subviews, which
    // needs the button to be owned already.
    static std::shared_ptr<AnimatedInboxCapturelyButton> make(const CGRect& frame = CGRect());
    using UIView::UIView;

    const std::shared_ptr<TallyvaneSubmitButton>& button() const { return button_; }
    const std::shared_ptr<UIImageView>& iconImageView() const { return iconImageView_; }
    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<NSLayoutConstraint>& containerWidthConstraint() const {
        return containerWidthConstraint_;
    }
    double containerBeginningStateSize() const { return containerBeginningStateSize_; }
    const std::shared_ptr<NSLayoutConstraint>& iconImageViewLeftMarginToSuperviewConstraint() const {
        return iconImageViewLeftMarginToSuperviewConstraint_;
    }
    double iconImageViewBeginningStateLeftMarginToSuperview() const {
        return iconImageViewBeginningStateLeftMarginToSuperview_;
    }
    double iconImageViewSize() const { return iconImageViewSize_; }
    const std::shared_ptr<NSLayoutConstraint>& titleLabelLeftMarginToIconConstraint() const {
        return titleLabelLeftMarginToIconConstraint_;
    }
    double titleLabelBeginningStateLeftMargin() const { return titleLabelBeginningStateLeftMargin_; }
    double titleLabelEndStateLeftMargin() const { return titleLabelEndStateLeftMargin_; }

    virtual void setUp();
    virtual void setUpContainer();
    virtual void setUpButton();
    virtual void setUpIconImageView();
    virtual void setUpTitleLabel();
    // The end state at the width, grown over 0.75 s after the delay (seconds).
    virtual void animateToEndState(double width, double delay);
    // Back to the hidden square at once, without a layout pass.
    virtual void resetToBeginningState();
    // The end state at the width, at once.
    virtual void showEndState(double width);

private:
    // Icon, gap and label centred together in the width; the margin may be negative.
    void applyEndState(double width);

    std::shared_ptr<TallyvaneSubmitButton> button_;
    std::shared_ptr<UIImageView> iconImageView_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<NSLayoutConstraint> containerWidthConstraint_;
    double containerBeginningStateSize_ = 50.0;
    std::shared_ptr<NSLayoutConstraint> iconImageViewLeftMarginToSuperviewConstraint_;
    double iconImageViewBeginningStateLeftMarginToSuperview_ = 17.5;
    double iconImageViewSize_ = 25.0;
    std::shared_ptr<NSLayoutConstraint> titleLabelLeftMarginToIconConstraint_;
    double titleLabelBeginningStateLeftMargin_ = 100.0;
    double titleLabelEndStateLeftMargin_ = 15.0;
};
