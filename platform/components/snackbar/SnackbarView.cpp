/*
 * Builds, places, sizes and dismisses a message bar with one action button. Showing it starts the
 * timer, pins the bar with constraints, registers for keyboard notifications and springs it up
 * from below the container. Timer expiry, an outside request and a button tap all end in the same
 * animated dismissal, which goes ahead only with both a superview and a held timer. Layout and
 * height measurement subtract the same paddings, so the text wraps at the width it was measured
 * for.
 */
#include "platform/components/snackbar/SnackbarView.h"

#include <algorithm>
#include <cmath>

#include "platform/engines/text/TextLayout.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/NSValueGeometry.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UILayoutGuide.h"
#include "platform/uikit/UIViewAnimator.h"

namespace {
constexpr double kMessagePadding = 8;      // between the bar's content inset and the message
constexpr double kMessageSpacing = 8;      // between the message and the action
constexpr double kVerticalPadding = 7;     // above and below the message
constexpr double kActionTitlePadding = 8;  // either side of the action's title
constexpr double kSpringDamping = 0.7;
constexpr double kSpringVelocity = 5;
}  // namespace

std::shared_ptr<SnackbarView> SnackbarView::make(std::string message, int duration, std::string actionText,
                                                 std::shared_ptr<UIFont> messageFont,
                                                 std::shared_ptr<UIFont> actionFont, Handler actionBlock) {
    // Construction takes two steps because install() needs sharedFromThis, which has no owner to
    // share until make_shared has returned.
    auto view =
        std::make_shared<SnackbarView>(std::move(message), duration, std::move(actionText),
                                       std::move(messageFont), std::move(actionFont), std::move(actionBlock));
    view->install();
    return view;
}

SnackbarView::SnackbarView(std::string message, int duration, std::string actionText,
                           std::shared_ptr<UIFont> messageFont, std::shared_ptr<UIFont> actionFont,
                           Handler actionBlock)
    : duration_(duration),
      actionBlock_(std::move(actionBlock)),
      messageLabel_(std::make_shared<UILabel>()),
      actionButton_(std::make_shared<UIButton>()) {
    messageLabel_->setText(std::move(message));
    messageLabel_->setFont(std::move(messageFont));
    messageLabel_->setNumberOfLines(0);
    messageLabel_->setTextAlignment(NSTextAlignment::Left);
    actionButton_->setTitle(std::move(actionText), UIControlStateNormal);
    actionButton_->titleLabel()->setFont(std::move(actionFont));
    actionButton_->titleLabel()->setNumberOfLines(1);
}

SnackbarView::~SnackbarView() {
    if (dismissTimer_) dismissTimer_->invalidate();
    // The owner is passed as a raw pointer because sharedFromThis no longer works during
    // destruction.
    NSNotificationCenter::defaultCenter().removeObserversOfOwner(static_cast<const UIView*>(this));
}

void SnackbarView::install() {
    layer()->setCornerRadius(4);
    layer()->setBorderWidth(1);
    layer()->setBorderColor(UIColor::clearColor());
    // The label colour of the light interface style the app keeps.
    layer()->setShadowColor(UIColor::blackColor());
    layer()->setShadowRadius(2);
    layer()->setShadowOffset(CGSize{0, 2});
    addSubview(messageLabel_);
    addSubview(actionButton_);
    // The bar owns the button and the button owns this closure, so a strong capture would form a
    // cycle and the bar would never be freed.
    std::weak_ptr<SnackbarView> weak = sharedFromThis<SnackbarView>();
    actionButton_->addTarget(
        std::weak_ptr<void>(),
        [weak] {
            // The locked pointer keeps the bar alive through the handler and the start of the
            // dismissal, even if the handler drops the last outside reference.
            auto self = weak.lock();
            if (!self) return;
            if (self->actionBlock_) self->actionBlock_(*self);
            // If the handler has itself called dismiss(), that queued call later finds no timer
            // and does nothing.
            self->dismissAnimated();
        },
        UIControlEventTouchUpInside);
}

void SnackbarView::setMessageTextColor(std::shared_ptr<UIColor> color) {
    messageLabel_->setTextColor(std::move(color));
}

void SnackbarView::setActionTextColor(std::shared_ptr<UIColor> color) {
    actionButton_->setTitleColor(std::move(color), UIControlStateNormal);
}

void SnackbarView::setActionMaxWidth(double width) {
    actionMaxWidth_ = width;
    // The bar's width has not changed, so layout would skip the height measurement; -1 matches no
    // real width and forces it.
    laidOutWidth_ = -1;
    setNeedsLayout();
}

double SnackbarView::actionWidth() const {
    std::string title = actionButton_->titleForState(UIControlStateNormal);
    auto font = actionButton_->titleLabel()->font();
    // Without a title the button takes no width and the message gets the room.
    if (title.empty() || !font) return 0;
    double width = TextLayout().boundingRect(title, font->textFont(), 0, 1).width() + 2 * kActionTitlePadding;
    // With the default maximum of 64, a title 30 points wide gives 30 + 16 = 46, while one of 60
    // would give 76 and is held to 64.
    return std::min(width, actionMaxWidth_);
}

// Must subtract the same amounts as layoutSubviews. For a width of 312 and an action of 64, the
// message gets 312 - 4 - 8 - 8 - 64 - 4 = 224 points.
double SnackbarView::heightForWidth(double width) const {
    double messageWidth =
        width - contentInset - kMessagePadding - kMessageSpacing - actionWidth() - contentInset;
    double messageHeight = 0;
    if (auto font = messageLabel_->font(); font && !messageLabel_->text().empty()) {
        // The measuring width is held to at least 1, since a narrow bar could otherwise ask for a
        // zero or negative one.
        messageHeight =
            TextLayout()
                .boundingRect(messageLabel_->text(), font->textFont(), std::max(messageWidth, 1.0))
                .height();
    }
    // Text 20 points high needs 34 and is raised to 44; text 40.2 high needs 54.2 and is rounded
    // up to 55 so the last line is not cut.
    return std::max(minimumHeight, std::ceil(messageHeight + 2 * kVerticalPadding));
}

void SnackbarView::show(const std::shared_ptr<UIView>& container) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (superview() || !container) return;
    std::weak_ptr<SnackbarView> weak = sharedFromThis<SnackbarView>();
    // The timer holds the bar weakly, so a pending timer does not keep a discarded bar alive.
    dismissTimer_ = Timer::scheduledTimerWithTimeInterval(duration_, false, [weak](Timer&) {
        if (auto self = weak.lock()) self->dismiss();
    });

    // The bar joins the container before its constraints are activated, because constraints
    // between two views need a common ancestor.
    container->addSubview(sharedFromThis<UIView>());
    setTranslatesAutoresizingMaskIntoConstraints(false);
    auto guide = container->safeAreaLayoutGuide();
    // Repeats by hand the width the leading and trailing constraints will give, as bounds are not
    // laid out yet. A container 320 wide without side insets gives 312.
    double width = container->bounds().width() - container->safeAreaInsets().left -
                   container->safeAreaInsets().right - 2 * margin;
    bottomConstraint_ = bottomAnchor().constraintEqualToAnchor(guide->bottomAnchor(), -margin);
    heightConstraint_ = heightAnchor().constraintEqualToConstant(heightForWidth(width));
    NSLayoutConstraint::activateConstraints({
        leadingAnchor().constraintEqualToAnchor(guide->leadingAnchor(), margin),
        trailingAnchor().constraintEqualToAnchor(guide->trailingAnchor(), -margin),
        bottomConstraint_,
        heightConstraint_,
    });
    // Resolves the constraints now, because the slide distance below reads the bar's final height
    // from bounds().
    container->layoutIfNeeded();
    observeKeyboard();

    // Starts the bar just under the container's bottom edge: 44 high with a bottom inset of 34
    // gives 44 + 34 + 4 = 82. The transform shifts the bar without touching its constraints.
    double offscreen = bounds().height() + container->safeAreaInsets().bottom + margin;
    setTransform(CGAffineTransform::makeTranslation(0, offscreen));
    UIView::animate(
        animationDuration, 0, kSpringDamping, kSpringVelocity, UIViewAnimationOptionAllowUserInteraction,
        [weak] {
            if (auto self = weak.lock()) self->setTransform(CGAffineTransform::identity());
        },
        nullptr);
}

void SnackbarView::dismiss() {
    std::weak_ptr<SnackbarView> weak = sharedFromThis<SnackbarView>();
    // Deferring lets the timer's callback return before dismissAnimated() drops the timer that is
    // running it.
    DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->dismissAnimated();
    });
}

void SnackbarView::invalidateDismissTimer() {
    // Invalidating stops a later firing; clearing the pointer is what isTimerPending() and
    // dismissAnimated() look at.
    if (dismissTimer_) dismissTimer_->invalidate();
    dismissTimer_.reset();
}

void SnackbarView::dismissAnimated() {
    auto container = superview();
    // A missing timer means that a dismissal has already begun, so repeated requests during the
    // slide run no handler twice.
    if (!container || !dismissTimer_) return;
    // Comes before the will-dismiss handler, so a dismissal requested from inside that handler is
    // ignored.
    invalidateDismissTimer();
    auto self = sharedFromThis<SnackbarView>();
    if (willDismissBlock_) willDismissBlock_(*self);
    double offscreen = bounds().height() + container->safeAreaInsets().bottom;
    // The completion keeps the bar until it has left its container.
    UIView::animate(
        animationDuration, 0, kSpringDamping, kSpringVelocity, UIViewAnimationOptionCurveEaseIn,
        [self, offscreen] { self->setTransform(CGAffineTransform::makeTranslation(0, offscreen)); },
        [self](bool) {
            // The dismiss handler still sees the bar in its container; removal follows.
            if (self->dismissBlock_) self->dismissBlock_(*self);
            self->removeFromSuperview();
            // Clears the slide offset so the bar has its normal position if it is shown again.
            self->setTransform(CGAffineTransform::identity());
        });
}

void SnackbarView::layoutSubviews() {
    CGRect area = bounds();
    // Before show() there is no height constraint to update. Remembering the measured width keeps
    // a height change from causing another measurement at the same width.
    if (heightConstraint_ && area.width() != laidOutWidth_) {
        // A new width (rotation, a resized container) may need another number of lines.
        laidOutWidth_ = area.width();
        double height = heightForWidth(area.width());
        if (height != heightConstraint_->constant()) heightConstraint_->setConstant(height);
    }
    double action = actionWidth();
    // The button sits against the right inset at full height: in a bar 312 wide with an action of
    // 64 it starts at 244, and the message spans 12 to 236, leaving the 8-point gap.
    actionButton_->setFrame(CGRect(area.width() - contentInset - action, 0, action, area.height()));
    double messageX = contentInset + kMessagePadding;
    double messageWidth = std::max(0.0, area.width() - messageX - kMessageSpacing - action - contentInset);
    messageLabel_->setFrame(CGRect(messageX, kVerticalPadding, messageWidth,
                                   std::max(0.0, area.height() - 2 * kVerticalPadding)));
}

void SnackbarView::observeKeyboard() {
    std::weak_ptr<UIView> weak = sharedFromThis<UIView>();
    auto& center = NSNotificationCenter::defaultCenter();
    // Removes the registrations of an earlier show(), so a bar shown again does not handle each
    // notification twice.
    center.removeObserversOfOwner(static_cast<const UIView*>(this));
    center.addObserver(weak, UIKeyboardWillShowNotification, [weak](const NSNotification& notification) {
        auto self = std::static_pointer_cast<SnackbarView>(weak.lock());
        auto frame = NSValueGeometry::CGRectValue(notification.userInfo.find(UIKeyboardFrameEndUserInfoKey));
        // A notification without a readable end frame leaves the bar where it is.
        if (self && frame) self->keyboardWillShow(*frame);
    });
    center.addObserver(weak, UIKeyboardWillHideNotification, [weak](const NSNotification&) {
        if (auto self = std::static_pointer_cast<SnackbarView>(weak.lock())) self->keyboardWillHide();
    });
}

void SnackbarView::keyboardWillShow(const CGRect& keyboardFrame) {
    auto container = superview();
    // The observers outlive a dismissal, so a notification can arrive while the bar is in no
    // container.
    if (!container || !bottomConstraint_) return;
    // How far the keyboard reaches above the bottom of the container's safe area.
    CGRect area = container->convertRectToView(container->bounds(), nullptr);
    double safeBottom = area.maxY() - container->safeAreaInsets().bottom;
    // With the safe area ending at 766 and the keyboard starting at 500, the overlap is 266 and
    // the constant becomes -270, which puts the bar's bottom at 496. A keyboard wholly below the
    // safe area gives 0 and the plain margin.
    double overlap = std::max(0.0, safeBottom - keyboardFrame.minY());
    bottomConstraint_->setConstant(-margin - overlap);
    container->layoutIfNeeded();
}

void SnackbarView::keyboardWillHide() {
    auto container = superview();
    if (!container || !bottomConstraint_) return;
    bottomConstraint_->setConstant(-margin);
    container->layoutIfNeeded();
}
