#include "platform/oauth/OAuthSignInViewController.h"

#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr double kBarHeight = 44;
constexpr double kCancelWidth = 70;
constexpr double kMargin = 8;
}  // namespace

OAuthSignInViewController::OAuthSignInViewController(std::shared_ptr<NSURL> url, std::function<void()> cancel,
                                                     std::function<void()> gone)
    : url_(std::move(url)), cancel_(std::move(cancel)), gone_(std::move(gone)) {}

// A sheet whose bar holds Cancel on the left and the sign-in page's host in the middle, as the
// system's web sign-in sheet shows them. The sheet is named, so that a touch it keeps from the page
// under it says what covers it.
void OAuthSignInViewController::loadView() {
    CGRect bounds = UIScreen::mainScreen().bounds();
    auto view = std::make_shared<UIView>(bounds);
    view->setAccessibilityIdentifier("webSignIn.sheet");
    view->setBackgroundColor(UIColor::whiteColor());
    std::weak_ptr<OAuthSignInViewController> weak = sharedFromThis<OAuthSignInViewController>();
    auto cancel = UIButton::buttonWithTitle(
        "Cancel",
        [weak] {
            if (auto screen = weak.lock()) screen->tapCancel();
        },
        CGRect(kMargin, 0, kCancelWidth, kBarHeight));
    view->addSubview(cancel);
    double addressX = kMargin + kCancelWidth + kMargin;
    auto address = std::make_shared<UILabel>(CGRect(addressX, 0, bounds.width() - 2 * addressX, kBarHeight));
    address->setText(url_ && url_->host() ? *url_->host() : std::string());
    address->setTextAlignment(NSTextAlignment::Center);
    address->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    view->addSubview(address);
    setView(view);
}

bool OAuthSignInViewController::tapCancel() {
    if (!presentingViewController() || isBeingPresented() || isBeingDismissed()) return false;
    if (cancel_) cancel_();
    return true;
}

void OAuthSignInViewController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    // Covered by a full-screen presentation, it is still there to come back to.
    if (!isBeingDismissed() || closing_) return;
    if (auto gone = std::move(gone_)) gone();
}

bool OAuthSignInViewController::close(std::function<void()> completion) {
    closing_ = true;
    dismissViewControllerAnimated(true, std::move(completion));
    closing_ = isBeingDismissed();
    return closing_;
}
