#pragma once

#include <memory>

#include "platform/foundation/NSURL.h"
#include "platform/safari/SFSafariViewControllerDelegate.h"
#include "platform/uikit/UIViewController.h"

// The system's in-app browser, presented like any controller. Headless: it loads nothing; its
// bar shows the page's address and the Done button that closes it. It opens only http and https
// URLs (isSupportedURL); the platform refuses others outright. Main thread only.
class SFSafariViewController : public UIViewController {
public:
    explicit SFSafariViewController(std::shared_ptr<NSURL> url);

    static bool isSupportedURL(const std::shared_ptr<NSURL>& url);

    const std::shared_ptr<NSURL>& URL() const { return url_; }
    std::shared_ptr<SFSafariViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SFSafariViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    void loadView() override;

private:
    // Done: the browser dismisses itself, then tells its delegate. False when it is not
    // presented or already leaving.
    bool done();

    std::shared_ptr<NSURL> url_;
    std::weak_ptr<SFSafariViewControllerDelegate> delegate_;
};
