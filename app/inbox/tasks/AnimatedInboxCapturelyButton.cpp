/*
 * Builds a scan button that starts as a small hidden square and widens to show an icon and a
 * title. Its state lives in the constants of three stored constraints and the hidden flags of the
 * view and the title. make() has to create it, since setUp fills those members; after that the end
 * state can be shown at once or animated, and resetToBeginningState puts everything back for
 * another run.
 */
#include "app/inbox/tasks/AnimatedInboxCapturelyButton.h"

#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

namespace {
constexpr double kGrowthDuration = 0.75;
}  // namespace

// An object constructed without setUp has null constraints and subviews, which the state methods
// dereference unchecked.
std::shared_ptr<AnimatedInboxCapturelyButton> AnimatedInboxCapturelyButton::make(const CGRect& frame) {
    auto button = std::make_shared<AnimatedInboxCapturelyButton>(frame);
    button->setUp();
    return button;
}

void AnimatedInboxCapturelyButton::setUp() {
    // In this order, so the icon and the label lie in front of the button.
    setUpContainer();
    setUpButton();
    setUpIconImageView();
    setUpTitleLabel();
}

void AnimatedInboxCapturelyButton::setUpContainer() {
    // Otherwise the frame would be translated into constraints of its own that compete with the
    // width and height set here.
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // The width constraint is kept because growth changes it; the height stays at the beginning
    // size throughout.
    containerWidthConstraint_ = widthAnchor().constraintEqualToConstant(containerBeginningStateSize_);
    NSLayoutConstraint::activateConstraints(
        {containerWidthConstraint_, heightAnchor().constraintEqualToConstant(containerBeginningStateSize_)});
    setBackgroundColor(UIColor::clearColor());
    setHidden(true);
}

// Pinned to all four edges, the button grows along with the container and needs no constraint
// changes of its own.
void AnimatedInboxCapturelyButton::setUpButton() {
    button_ = std::make_shared<TallyvaneSubmitButton>();
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {button_});
    NSLayoutConstraint::activateConstraints({
        button_->topAnchor().constraintEqualToAnchor(topAnchor()),
        button_->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
        button_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        button_->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
    });
}

void AnimatedInboxCapturelyButton::setUpIconImageView() {
    iconImageView_ = std::make_shared<UIImageView>();
    iconImageView_->setImage(UIImage::imageNamed("capturely"));
    // Taps pass through the icon and the label to the button beneath.
    iconImageView_->setUserInteractionEnabled(false);
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {iconImageView_});
    iconImageViewLeftMarginToSuperviewConstraint_ = iconImageView_->leftAnchor().constraintEqualToAnchor(
        leftAnchor(), iconImageViewBeginningStateLeftMarginToSuperview_);
    NSLayoutConstraint::activateConstraints({
        iconImageView_->widthAnchor().constraintEqualToConstant(iconImageViewSize_),
        iconImageView_->heightAnchor().constraintEqualToConstant(iconImageViewSize_),
        iconImageView_->centerYAnchor().constraintEqualToAnchor(centerYAnchor()),
        iconImageViewLeftMarginToSuperviewConstraint_,
    });
}

void AnimatedInboxCapturelyButton::setUpTitleLabel() {
    titleLabel_ = std::make_shared<UILabel>();
    titleLabel_->setText("Scan Receipt");
    titleLabel_->setTextColor(UIColor::whiteColor());
    titleLabel_->setHidden(true);
    titleLabel_->setUserInteractionEnabled(false);
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {titleLabel_});
    // The title hangs on the icon's trailing edge, so moving the icon carries the title with it.
    // It has no width constraint and takes the width of its text.
    titleLabelLeftMarginToIconConstraint_ = titleLabel_->leadingAnchor().constraintEqualToAnchor(
        iconImageView_->trailingAnchor(), titleLabelBeginningStateLeftMargin_);
    NSLayoutConstraint::activateConstraints({
        titleLabel_->centerYAnchor().constraintEqualToAnchor(centerYAnchor()),
        titleLabelLeftMarginToIconConstraint_,
    });
}

// Centres icon, gap and title as one group in the given width. If the icon were 24, the gap 8 and
// the title 100, a width of 200 would leave (200 - 24 - 100 - 8) / 2 = 34 on either side. A width
// smaller than the group makes the margin negative.
void AnimatedInboxCapturelyButton::applyEndState(double width) {
    // Needs an earlier layout pass: an unmeasured title counts as 0 wide and the group would sit
    // too far right. Being hidden doesn't matter, as hidden views are still laid out.
    double labelWidth = titleLabel_->frame().width();
    double margin = (width - iconImageViewSize_ - labelWidth - titleLabelEndStateLeftMargin_) / 2;
    containerWidthConstraint_->setConstant(width);
    iconImageViewLeftMarginToSuperviewConstraint_->setConstant(margin);
    titleLabelLeftMarginToIconConstraint_->setConstant(titleLabelEndStateLeftMargin_);
    titleLabel_->setHidden(false);
    setHidden(false);
}

void AnimatedInboxCapturelyButton::showEndState(double width) {
    // The label is measured by a layout pass.
    if (auto parent = superview()) parent->layoutIfNeeded();
    // This changes constants only; the new frames appear with the next layout pass.
    applyEndState(width);
}

// The constants and hidden flags change at once, before the delay, and the animation block merely
// lays out the parent, so the frames move from old to new. The title's width comes from a layout
// pass made before this call.
void AnimatedInboxCapturelyButton::animateToEndState(double width, double delay) {
    applyEndState(width);
    // Held weakly so that the animation doesn't keep the parent alive; with no parent the block
    // does nothing.
    std::weak_ptr<UIView> parent = superview();
    UIView::animate(
        kGrowthDuration, delay, 0,
        [parent] {
            if (auto view = parent.lock()) view->layoutIfNeeded();
        },
        nullptr);
}

// Undoes each value that applyEndState sets, and like it leaves the layout to a later pass.
void AnimatedInboxCapturelyButton::resetToBeginningState() {
    containerWidthConstraint_->setConstant(containerBeginningStateSize_);
    iconImageViewLeftMarginToSuperviewConstraint_->setConstant(
        iconImageViewBeginningStateLeftMarginToSuperview_);
    titleLabelLeftMarginToIconConstraint_->setConstant(titleLabelBeginningStateLeftMargin_);
    titleLabel_->setHidden(true);
    setHidden(true);
}
