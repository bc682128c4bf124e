#include "platform/oauth/OAuthSignIn.h"

#include "platform/foundation/NSURL.h"

OAuthSignIn& OAuthSignIn::sharedInstance() {
    static OAuthSignIn* package = new OAuthSignIn();
    return *package;
}

bool OAuthSignIn::handleURL(const std::shared_ptr<NSURL>& url) {
    std::lock_guard lock(mutex_);
    return url && !redirectScheme_.empty() && url->scheme() == redirectScheme_;
}

void OAuthSignIn::setRedirectScheme(std::string scheme) {
    std::lock_guard lock(mutex_);
    redirectScheme_ = std::move(scheme);
}
