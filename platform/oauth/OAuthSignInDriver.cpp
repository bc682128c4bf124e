/*
 * Finishes sign-ins by building a result or an error and passing it to finishPendingSignIn on the
 * shared OAuthSignIn, the same path the screen's Cancel takes. True means a sign-in was taken from
 * the queue, not that its completion has run, since that is left to the main queue. The two
 * queries read the queue under the package's mutex.
 */
#include "platform/oauth/OAuthSignInDriver.h"

#include "platform/foundation/NSError.h"
#include "platform/oauth/OAuthSignIn.h"

bool OAuthSignInDriver::signInSucceeds(std::optional<std::string> idToken, std::optional<std::string> email) {
    auto user = std::make_shared<OAuthSignInUser>(OAuthSignInUser{std::move(idToken), std::move(email)});
    return OAuthSignIn::sharedInstance().finishPendingSignIn(OAuthSignInResult{std::move(user)}, nullptr);
}

bool OAuthSignInDriver::userCancels() {
    return OAuthSignIn::sharedInstance().finishPendingSignIn(std::nullopt, OAuthSignIn::userCanceledError());
}

bool OAuthSignInDriver::signInFails(long code, std::string localizedDescription) {
    return OAuthSignIn::sharedInstance().finishPendingSignIn(
        std::nullopt,
        std::make_shared<NSError>(OAuthSignIn::kErrorDomain, code, std::move(localizedDescription)));
}

std::size_t OAuthSignInDriver::pendingSignInCount() {
    OAuthSignIn& package = OAuthSignIn::sharedInstance();
    std::lock_guard lock(package.mutex_);
    return package.pending_.size();
}

std::shared_ptr<UIViewController> OAuthSignInDriver::presentingViewController() {
    OAuthSignIn& package = OAuthSignIn::sharedInstance();
    std::lock_guard lock(package.mutex_);
    // Also nullptr when the controller was destroyed while its sign-in still waits, because the
    // queue holds it weakly.
    return package.pending_.empty() ? nullptr : package.pending_.front().presentingViewController.lock();
}
