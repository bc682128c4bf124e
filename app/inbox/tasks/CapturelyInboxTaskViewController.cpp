/*
 * Builds the bottom area of the receipt-scan card and hands the scan action between the tab bar's
 * floating button and the card's own wide button. The set-up stores the bottom view first, because
 * the scan button is placed in it and later widths are measured from it. Each finished toggle then
 * picks the look of the wide button from the selected tab and the expanded state. The ways out of
 * the card meet in resetFABVisibility, which brings the floating button back.
 */
#include "app/inbox/tasks/CapturelyInboxTaskViewController.h"

#include "app/capture/CaptureFloatingButtons.h"
#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxViewController.h"
#include "app/inbox/InboxViewState.h"
#include "app/inbox/tasks/AnimatedInboxCapturelyButton.h"
#include "app/pagecore/TabPage.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "platform/uikit/UIColor.h"

TALLYVANE_REGISTER_CLASS(CapturelyInboxTaskViewController);

namespace {
constexpr double kBannerVerticalPadding = 108;
constexpr double kFABFlightDuration = 0.3;
}  // namespace

void CapturelyInboxTaskViewController::setUpBottomView() {
    auto card = genericInboxTask();
    card->showTopTitle();
    bottomView_ = card->taskContentBottomView();
    bottomView_->setClipsToBounds(true);
    bottomView_->setBackgroundColor(UIColor::clearColor());
    setBannerVerticalPadding(kBannerVerticalPadding);
    setUpHeaderImage();
    setUpScanButton();
    observeFABNotifications();
}

void CapturelyInboxTaskViewController::setUpScanButton() {
    button_ = AnimatedInboxCapturelyButton::make();
    UIViewCustomOnPress::addCustomOnPress(button_->button(),
                                          sharedFromThis<CapturelyInboxTaskViewController>());
    bottomView_->addSubview(button_);
    // The button has to be a subview before these constraints are activated, since their two ends
    // need a common ancestor. No leading edge is pinned: the width comes from the button's own
    // width constraint, so it grows leftwards from a fixed right edge.
    NSLayoutConstraint::activateConstraints({
        button_->trailingAnchor().constraintEqualToAnchor(bottomView_->trailingAnchor(), -buttonWidthOffset_),
        button_->topAnchor().constraintEqualToAnchor(bottomView_->topAnchor()),
        button_->bottomAnchor().constraintEqualToAnchor(bottomView_->bottomAnchor()),
    });
    if (viewState() && viewState()->isExpanded()) {
        button_->showEndState(bottomView_->frame().width() - 2 * buttonHorizontalInsetWidth_ -
                              buttonWidthOffset_);
    }
    auto dismiss = genericInboxTask()->dismissButton();
    std::string title = taskDataString("dismissButtonText").value_or("");
    // Title and layout change inside the block, so the new text appears without an animation. A
    // missing key gives an empty title.
    UIView::performWithoutAnimation([&] {
        dismiss->setTitle(title, UIControlStateNormal);
        dismiss->layoutIfNeeded();
    });
}

void CapturelyInboxTaskViewController::observeFABNotifications() {
    std::weak_ptr<CapturelyInboxTaskViewController> weak = sharedFromThis<CapturelyInboxTaskViewController>();
    auto& center = NSNotificationCenter::defaultCenter();
    for (const char* name : {"WillPushNewPage", "WillSetActivePageForSlidingMenu",
                             UIApplicationDidEnterBackgroundNotification}) {
        // The block holds the card weakly, so the registration does not keep a closed card alive.
        center.addObserver(weak, name, [weak](const NSNotification&) {
            if (auto self = weak.lock()) self->resetFABVisibility();
        });
    }
}

void CapturelyInboxTaskViewController::resetFABVisibility() {
    if (auto buttons = CaptureFloatingButtons::ofMainTabBar()) buttons->updateCapturelyFABVisibility(true);
}

void CapturelyInboxTaskViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    auto page = inboxViewController();
    // The answer needs both a living inbox page and a task index; without either the press only
    // brings the floating button back.
    if (page && taskIndex()) page->invokeOnTaskSubmitWithValue(*taskIndex(), Value(0));
    resetFABVisibility();
}

void CapturelyInboxTaskViewController::dismissTask() {
    resetFABVisibility();
    GenericInboxImageTaskViewController::dismissTask();
}

bool CapturelyInboxTaskViewController::combinesTitleAndMessage() {
    return false;
}

std::string CapturelyInboxTaskViewController::getImageName() {
    return "inbox_cly_image";
}

void CapturelyInboxTaskViewController::didFinishToggleAnimation() {
    GenericInboxImageTaskViewController::didFinishToggleAnimation();
    // With a bottom view 375 wide and the default inset of 20, the width is 375 - 40 = 335.
    double width = bottomView_->frame().width() - 2 * buttonHorizontalInsetWidth_;
    auto tab = ViewManager::selectedTabPage();
    bool onInboxTab = tab && tab->tabName() == "inbox";
    // Away from the inbox tab there is no flight: the wide look is set at once and the floating
    // button is left alone.
    if (!onInboxTab) {
        button_->showEndState(width);
        return;
    }
    if (!genericInboxTask()->isExpanded()) {
        resetFABVisibility();
        button_->resetToBeginningState();
        return;
    }
    auto buttons = CaptureFloatingButtons::ofMainTabBar();
    if (!buttons) return;
    CGRect frame = button_->frame();
    // The point as the card has always computed it: the frame's origin taken as a point in the
    // button's own coordinates.
    CGPoint inWindow = button_->convertPointToView(frame.origin, nullptr);
    CGPoint target{frame.minX() + frame.width() / 2, inWindow.y - frame.height()};
    std::weak_ptr<CapturelyInboxTaskViewController> weak = sharedFromThis<CapturelyInboxTaskViewController>();
    // The wide button starts to grow only from this callback. The card is held weakly, so if it is
    // gone by then nothing happens.
    buttons->animateFABForCapturelyInboxTaskToPoint(target, kFABFlightDuration, true, true, [weak, width] {
        if (auto self = weak.lock()) self->button_->animateToEndState(width, 0);
    });
}
