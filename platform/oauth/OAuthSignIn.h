#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class NSError;
class NSURL;
class UIViewController;

// The account a sign-in produced: its ID token and profile e-mail, each absent when the
// provider gives none.
struct OAuthSignInUser {
    std::optional<std::string> idTokenString;
    std::optional<std::string> profileEmail;
};

// What a completed sign-in hands back.
struct OAuthSignInResult {
    std::shared_ptr<OAuthSignInUser> user;
};

// The OAuth sign-in package for Google accounts: an interactive sign-in presented from a view
// controller, sign-out, and the redirect URLs of its own configured URL scheme (none until
// configured). Headless: a sign-in stays pending until OAuthSignInDriver completes it, and
// every completion runs on a later turn of the main queue. Thread-safe.
class OAuthSignIn {
public:
    // Codes of the errors the package reports, in domain kErrorDomain.
    enum ErrorCode : long { errorCodeUnknown = -1, errorCodeCanceled = -5 };
    static constexpr const char* kErrorDomain = "com.oauth.signin";

    // Exactly one of result and error is present.
    using Completion = std::function<void(const std::optional<OAuthSignInResult>& result,
                                          const std::shared_ptr<NSError>& error)>;

    static OAuthSignIn& sharedInstance();

    // Presents the sign-in from the controller. Without a controller the sign-in fails at once
    // with errorCodeUnknown; otherwise it waits for the user (the driver), one pending sign-in
    // per call, completed oldest first.
    void signIn(const std::shared_ptr<UIViewController>& presentingViewController, Completion completion);
    // Forgets the signed-in account.
    void signOut();
    // The account of the last successful sign-in since the last sign-out.
    std::shared_ptr<OAuthSignInUser> currentUser() const;

    // Whether the package consumed the URL as one of its redirects.
    bool handleURL(const std::shared_ptr<NSURL>& url);

    void setRedirectScheme(std::string scheme);

    // Forgets pending sign-ins, the account and the scheme (tests).
    void reset();

private:
    friend class OAuthSignInDriver;

    struct PendingSignIn {
        std::weak_ptr<UIViewController> presentingViewController;
        Completion completion;
    };

    OAuthSignIn() = default;
    // Runs the oldest pending sign-in's completion on the main queue; false when none is pending.
    bool finishPendingSignIn(std::optional<OAuthSignInResult> result, std::shared_ptr<NSError> error);

    mutable std::mutex mutex_;
    std::string redirectScheme_;
    std::deque<PendingSignIn> pending_;
    std::shared_ptr<OAuthSignInUser> currentUser_;
};
