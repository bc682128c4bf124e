#include "app/account/GoogleIdentityManager.h"

#include "platform/oauth/OAuthSignIn.h"

bool GoogleIdentityManager::handle(const std::shared_ptr<NSURL>& url) {
    return OAuthSignIn::sharedInstance().handleURL(url);
}
