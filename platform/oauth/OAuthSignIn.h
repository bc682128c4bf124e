#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class NSError;
class NSURL;
class OAuthSignInViewController;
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
// configured). While a sign-in is pending, its web sign-in screen (OAuthSignInViewController, the
// provider's address and a Cancel) shows over the controller it was asked from, when that
// controller can present; a sign-in whose screen that controller refuses to present fails at once
// with errorCodeUnknown. Headless: the screen loads no page, so a sign-in stays pending until
// OAuthSignInDriver completes it or the user taps Cancel, which fails it as the user cancelling
// does; a screen the app dismisses itself fails every pending sign-in so. The screen goes once no
// sign-in is pending, and a completion runs on the main queue after the screen has gone.
// Thread-safe, but for signIn and reset, which run on the main thread with the screen.
class OAuthSignIn {
public:
    // Codes of the errors the package reports, in domain kErrorDomain.
    enum ErrorCode : long { errorCodeUnknown = -1, errorCodeCanceled = -5 };
    static constexpr const char* kErrorDomain = "com.oauth.signin";
    // The provider's sign-in page, whose address the screen shows.
    static constexpr const char* kSignInPageURL = "https://accounts.google.com/o/oauth2/v2/auth";

    // Exactly one of result and error is present.
    using Completion = std::function<void(const std::optional<OAuthSignInResult>& result,
                                          const std::shared_ptr<NSError>& error)>;

    static OAuthSignIn& sharedInstance();

    // Presents the sign-in from the controller, at once. Without a controller the sign-in fails
    // on the next turn with errorCodeUnknown; otherwise it waits for the user, one pending sign-in
    // per call, completed oldest first.
    void signIn(const std::shared_ptr<UIViewController>& presentingViewController, Completion completion);
    // Forgets the signed-in account.
    void signOut();
    // The account of the last successful sign-in since the last sign-out.
    std::shared_ptr<OAuthSignInUser> currentUser() const;

    // Whether the package consumed the URL as one of its redirects.
    bool handleURL(const std::shared_ptr<NSURL>& url);

    void setRedirectScheme(std::string scheme);

    // Forgets pending sign-ins, the account, the scheme and the screen (tests; main thread).
    void reset();

private:
    friend class OAuthSignInDriver;

    struct PendingSignIn {
        std::weak_ptr<UIViewController> presentingViewController;
        Completion completion;
    };

    OAuthSignIn() = default;
    static std::shared_ptr<NSError> userCanceledError();
    static std::shared_ptr<NSError> unknownError(std::string localizedDescription);
    // Takes the oldest pending sign-in out and runs its completion on the main queue once the
    // screen is away or stays for the next one; false when none is pending.
    bool finishPendingSignIn(std::optional<OAuthSignInResult> result, std::shared_ptr<NSError> error);
    // Main thread: the screen's Cancel.
    void userClosesSignIn();
    // Main thread: the screen was dismissed by someone else; every pending sign-in ends as the
    // user closing it.
    void screenGone();
    // Main thread: brings the screen in line with the pending sign-ins, and runs the finished
    // sign-ins' completions unless the screen is still to go.
    void updateScreen();
    // Main thread: presents the screen for the oldest pending sign-in unless one is there.
    void showScreen();

    mutable std::mutex mutex_;
    std::string redirectScheme_;
    std::deque<PendingSignIn> pending_;
    std::shared_ptr<OAuthSignInUser> currentUser_;
    // Main thread.
    std::shared_ptr<OAuthSignInViewController> screen_;
    std::vector<std::function<void()>> finished_;
};
