#pragma once

#include <functional>
#include <memory>

#include "platform/uikit/UIViewController.h"

class NSURL;

// The web sign-in screen the sign-in package presents, a sheet by default: a white page whose bar
// shows the address of the provider's sign-in page and the "Cancel" that closes it. Headless: it
// loads nothing.
// Main thread only.
class OAuthSignInViewController : public UIViewController {
public:
    // `cancel` runs when the user taps Cancel on the shown screen; whoever presented the screen
    // dismisses it, through close. `gone` runs once a dismissal close did not start has taken the
    // screen away (the app dismissed it, or what it was presented over).
    OAuthSignInViewController(std::shared_ptr<NSURL> url, std::function<void()> cancel,
                              std::function<void()> gone);

    const std::shared_ptr<NSURL>& URL() const { return url_; }

    void loadView() override;
    void viewDidDisappear(bool animated) override;

    // Dismisses the screen; false when the presenter refuses (it is in a transition of its own).
    bool close(std::function<void()> completion);

private:
    // False while the screen is not shown or is coming or going.
    bool tapCancel();

    std::shared_ptr<NSURL> url_;
    std::function<void()> cancel_;
    std::function<void()> gone_;
    bool closing_ = false;
};
