/*
 * Puts a URL on screen under a bar with a Done button, covering the whole screen. A tap goes
 * through the button's closure into done(), which starts the dismissal; the delegate is told only
 * from its completion. The URL test needs no instance, so a caller can ask before making a
 * browser.
 */
#include "platform/safari/SFSafariViewController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr double kBarHeight = 44;
constexpr double kDoneWidth = 60;
constexpr double kMargin = 8;
}  // namespace

// The browser covers the whole screen, its bar under the status bar, as the platform presents it.
SFSafariViewController::SFSafariViewController(std::shared_ptr<NSURL> url) : url_(std::move(url)) {
    setModalPresentationStyle(UIModalPresentationStyle::FullScreen);
}

bool SFSafariViewController::isSupportedURL(const std::shared_ptr<NSURL>& url) {
    if (!url || !url->host() || url->host()->empty()) return false;
    std::string scheme = url->scheme();
    // Case is ignored, so HTTPS passes; std::tolower is undefined for negative values, hence the
    // unsigned char.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

// The bar under the status bar: Done on the left, the page's address beside it.
void SFSafariViewController::loadView() {
    CGRect bounds = UIScreen::mainScreen().bounds();
    double top = UIScreen::mainScreen().safeAreaInsets().top;
    auto view = std::make_shared<UIView>(bounds);
    view->setBackgroundColor(UIColor::whiteColor());
    // Weak, as the button sits in this controller's own view: a strong capture would form a cycle.
    std::weak_ptr<SFSafariViewController> weak = sharedFromThis<SFSafariViewController>();
    auto doneButton = UIButton::buttonWithTitle(
        "Done",
        [weak] {
            if (auto browser = weak.lock()) browser->done();
        },
        CGRect(kMargin, top, kDoneWidth, kBarHeight));
    view->addSubview(doneButton);
    // 8 + 60 + 8 = 76, taken off both sides to centre the label: on a 390-wide screen it runs from
    // 76 to 314.
    double addressX = kMargin + kDoneWidth + kMargin;
    auto address =
        std::make_shared<UILabel>(CGRect(addressX, top, bounds.width() - 2 * addressX, kBarHeight));
    address->setText(url_ ? url_->absoluteString() : std::string());
    address->setTextAlignment(NSTextAlignment::Center);
    address->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    view->addSubview(address);
    setView(view);
}

bool SFSafariViewController::done() {
    if (!presentingViewController() || isBeingDismissed()) return false;
    // The captured reference keeps the browser alive until the completion has run.
    auto self = sharedFromThis<SFSafariViewController>();
    dismissViewControllerAnimated(true, [self] {
        if (auto delegate = self->delegate()) delegate->safariViewControllerDidFinish(self);
    });
    return true;
}
