#include "platform/oauth/OAuthSignIn.h"

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSURL.h"
#include "platform/oauth/OAuthSignInViewController.h"

OAuthSignIn& OAuthSignIn::sharedInstance() {
    static OAuthSignIn* package = new OAuthSignIn();
    return *package;
}

void OAuthSignIn::signIn(const std::shared_ptr<UIViewController>& presentingViewController,
                         Completion completion) {
    if (!presentingViewController) {
        auto error = unknownError("A presenting view controller is required to sign in.");
        DispatchQueue::main().async([completion = std::move(completion), error] {
            if (completion) completion(std::nullopt, error);
        });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        pending_.push_back({presentingViewController, std::move(completion)});
    }
    showScreen();
}

std::shared_ptr<NSError> OAuthSignIn::userCanceledError() {
    return std::make_shared<NSError>(kErrorDomain, errorCodeCanceled, "The user canceled the sign-in flow.");
}

std::shared_ptr<NSError> OAuthSignIn::unknownError(std::string localizedDescription) {
    return std::make_shared<NSError>(kErrorDomain, errorCodeUnknown, std::move(localizedDescription));
}

bool OAuthSignIn::finishPendingSignIn(std::optional<OAuthSignInResult> result,
                                      std::shared_ptr<NSError> error) {
    PendingSignIn signIn;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return false;
        signIn = std::move(pending_.front());
        pending_.pop_front();
        if (result) currentUser_ = result->user;
    }
    DispatchQueue::main().async(
        [completion = std::move(signIn.completion), result = std::move(result), error = std::move(error)] {
            OAuthSignIn& package = sharedInstance();
            package.finished_.push_back([completion, result, error] {
                if (completion) completion(result, error);
            });
            package.updateScreen();
        });
    return true;
}

void OAuthSignIn::userClosesSignIn() {
    // A screen left with nothing pending (the package was reset) still goes.
    if (!finishPendingSignIn(std::nullopt, userCanceledError())) updateScreen();
}

void OAuthSignIn::screenGone() {
    screen_.reset();
    // The sign-ins it showed can no longer be answered: they end as the user closing it.
    while (finishPendingSignIn(std::nullopt, userCanceledError())) {
    }
}

void OAuthSignIn::updateScreen() {
    if (screen_) {
        // The transition's end comes back here.
        if (screen_->isBeingPresented() || screen_->isBeingDismissed()) return;
        // Gone with what it was presented from.
        if (!screen_->presentingViewController()) screen_.reset();
    }
    bool pending;
    {
        std::lock_guard lock(mutex_);
        pending = !pending_.empty();
    }
    if (screen_ && !pending) {
        std::weak_ptr<OAuthSignInViewController> closed = screen_;
        // Refused (the presenter is in a transition of its own): the screen stays for its Cancel,
        // and what finished is told now.
        if (screen_->close([closed] {
                OAuthSignIn& package = sharedInstance();
                // A sign-in asked for meanwhile may have put up a screen of its own.
                if (package.screen_ == closed.lock()) package.screen_.reset();
                package.updateScreen();
            }))
            return;
    }
    auto finished = std::move(finished_);
    finished_.clear();
    for (const auto& completion : finished) completion();
    showScreen();
}

void OAuthSignIn::showScreen() {
    // A screen no longer presented (its own dismissal over, its completion still to come) is gone.
    if (screen_ && screen_->presentingViewController()) return;
    screen_.reset();
    std::shared_ptr<UIViewController> presenter;
    {
        std::lock_guard lock(mutex_);
        if (!pending_.empty()) presenter = pending_.front().presentingViewController.lock();
    }
    if (!presenter) return;
    auto screen = std::make_shared<OAuthSignInViewController>(
        NSURL::URLWithString(kSignInPageURL), [] { sharedInstance().userClosesSignIn(); },
        [] { sharedInstance().screenGone(); });
    presenter->presentViewController(screen, true, [] { sharedInstance().updateScreen(); });
    if (screen->presentingViewController()) {
        screen_ = screen;
        return;
    }
    // The presenter refused, as the system logged: a sign-in nobody can see fails now.
    finishPendingSignIn(std::nullopt, unknownError("The sign-in screen could not be presented."));
}

void OAuthSignIn::signOut() {
    std::lock_guard lock(mutex_);
    currentUser_.reset();
}

std::shared_ptr<OAuthSignInUser> OAuthSignIn::currentUser() const {
    std::lock_guard lock(mutex_);
    return currentUser_;
}

bool OAuthSignIn::handleURL(const std::shared_ptr<NSURL>& url) {
    std::lock_guard lock(mutex_);
    return url && !redirectScheme_.empty() && url->scheme() == redirectScheme_;
}

void OAuthSignIn::setRedirectScheme(std::string scheme) {
    std::lock_guard lock(mutex_);
    redirectScheme_ = std::move(scheme);
}

void OAuthSignIn::reset() {
    {
        std::lock_guard lock(mutex_);
        redirectScheme_.clear();
        pending_.clear();
        currentUser_.reset();
    }
    screen_.reset();
    finished_.clear();
}
