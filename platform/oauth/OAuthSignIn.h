#pragma once

#include <memory>
#include <mutex>
#include <string>

class NSURL;

// The OAuth sign-in package for Google accounts, as far as the app uses it so far: handing it
// the redirect URLs that come back into the app. It recognises the redirects of its own
// configured URL scheme (none until configured). Thread-safe.
class OAuthSignIn {
public:
    static OAuthSignIn& sharedInstance();

    // Whether the package consumed the URL as one of its redirects.
    bool handleURL(const std::shared_ptr<NSURL>& url);

    void setRedirectScheme(std::string scheme);

private:
    OAuthSignIn() = default;

    std::mutex mutex_;
    std::string redirectScheme_;
};
