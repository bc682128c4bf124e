/*
 * Dims the view it is placed in and centres a turning indicator there, with a title beside it in
 * the small mode. The subviews are added lazily by whichever of setMode, showAnimated or
 * didMoveToSuperview comes first. Showing and dismissing are alpha fades around the shown_ flag,
 * and the end of a dismissal stops the indicator and takes the overlay out of its superview.
 */
#include "platform/components/progressoverlay/ProgressOverlayView.h"

#include <algorithm>

#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"

namespace {
constexpr double kDimmingAlpha = 0.2;
constexpr double kTitleHeight = 24;
constexpr double kSmallIndicatorSide = 20;
constexpr double kLargeIndicatorSide = 37;
constexpr double kSpacing = 8;
}  // namespace

ProgressOverlayView::ProgressOverlayView()
    : indicator_(std::make_shared<UIActivityIndicatorView>()), titleLabel_(std::make_shared<UILabel>()) {
    setBackgroundColor(UIColor::colorWithWhite(0, kDimmingAlpha));
    setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    indicator_->setActivityIndicatorViewStyle(UIActivityIndicatorViewStyle::Large);
    titleLabel_->setTextAlignment(NSTextAlignment::Center);
    titleLabel_->setHidden(true);
    // Starts transparent, so an overlay that is placed but not yet shown stays invisible and
    // showAnimated has something to fade from.
    setAlpha(0);
}

// Not in the constructor: a view takes subviews once it is owned.
void ProgressOverlayView::installSubviews() {
    // The indicator's superview serves as the mark that both subviews are in, which makes repeated
    // calls harmless.
    if (indicator_->superview()) return;
    addSubview(indicator_);
    addSubview(titleLabel_);
}

void ProgressOverlayView::setMode(ProgressOverlayMode mode) {
    installSubviews();
    mode_ = mode;
    bool small = mode == ProgressOverlayMode::SmallIndeterminateWithTitle;
    indicator_->setActivityIndicatorViewStyle(small ? UIActivityIndicatorViewStyle::Medium
                                                    : UIActivityIndicatorViewStyle::Large);
    titleLabel_->setHidden(!small);
    setNeedsLayout();
}

void ProgressOverlayView::setTitleText(const std::string& text) {
    titleLabel_->setText(text);
    setNeedsLayout();
}

void ProgressOverlayView::showAnimated(bool animated) {
    installSubviews();
    shown_ = true;
    // The tint is read at each showing, so a tint set after construction still counts.
    indicator_->setColor(tintColor());
    indicator_->startAnimating();
    auto self = sharedFromThis<ProgressOverlayView>();
    UIView::animate(animated ? ProgressOverlayFadeDuration : 0, [self] { self->setAlpha(1); });
}

void ProgressOverlayView::dismissAnimated(bool animated) {
    if (!shown_) return;
    // Cleared before the fade, so a second dismissal during it does nothing and isShown() is
    // already false.
    shown_ = false;
    auto self = sharedFromThis<ProgressOverlayView>();
    // Holds the overlay strongly, because leaving the superview may drop the last other reference
    // to it while this is still running.
    auto finish = [self](bool) {
        self->indicator_->stopAnimating();
        self->removeFromSuperview();
    };
    if (!animated) {
        setAlpha(0);
        finish(true);
        return;
    }
    UIView::animate(
        ProgressOverlayFadeDuration, [self] { self->setAlpha(0); }, finish);
}

void ProgressOverlayView::didMoveToSuperview() {
    installSubviews();
    // Also called on removal, when there is no superview and the frame is left alone.
    if (auto parent = superview()) setFrame(parent->bounds());
}

// The indicator and title sit in the middle, side by side in the small mode.
void ProgressOverlayView::layoutSubviews() {
    CGRect area = bounds();
    // The title needs no frame here, since setMode keeps it hidden in this mode.
    if (mode_ == ProgressOverlayMode::Indeterminate) {
        indicator_->setFrame(CGRect(area.midX() - kLargeIndicatorSide / 2,
                                    area.midY() - kLargeIndicatorSide / 2, kLargeIndicatorSide,
                                    kLargeIndicatorSide));
        return;
    }
    // The three spacings are the gap between indicator and title and a margin at either end. In an
    // area 320 wide the title gets at most 276; one 100 wide makes a group of 128, so the
    // indicator starts at 96 and the title at 124. The lower limit of 0 keeps a very narrow area
    // from giving a negative width.
    double titleWidth = std::min(titleLabel_->intrinsicContentSize().width,
                                 std::max(area.width() - kSmallIndicatorSide - 3 * kSpacing, 0.0));
    double left = area.midX() - (kSmallIndicatorSide + kSpacing + titleWidth) / 2;
    indicator_->setFrame(
        CGRect(left, area.midY() - kSmallIndicatorSide / 2, kSmallIndicatorSide, kSmallIndicatorSide));
    titleLabel_->setFrame(CGRect(left + kSmallIndicatorSide + kSpacing, area.midY() - kTitleHeight / 2,
                                 titleWidth, kTitleHeight));
}
