#include "platform/oauth/OAuthSignIn.h"

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSURL.h"

OAuthSignIn& OAuthSignIn::sharedInstance() {
    static OAuthSignIn* package = new OAuthSignIn();
    return *package;
}

void OAuthSignIn::signIn(const std::shared_ptr<UIViewController>& presentingViewController,
                         Completion completion) {
    if (!presentingViewController) {
        auto error = std::make_shared<NSError>(kErrorDomain, errorCodeUnknown,
                                               "A presenting view controller is required to sign in.");
        DispatchQueue::main().async([completion = std::move(completion), error] {
            if (completion) completion(std::nullopt, error);
        });
        return;
    }
    std::lock_guard lock(mutex_);
    pending_.push_back({presentingViewController, std::move(completion)});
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
            if (completion) completion(result, error);
        });
    return true;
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
    std::lock_guard lock(mutex_);
    redirectScheme_.clear();
    pending_.clear();
    currentUser_.reset();
}
