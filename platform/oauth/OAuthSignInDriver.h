#pragma once

#include <memory>
#include <optional>
#include <string>

class UIViewController;

// Plays the provider's and the user's part in the package's sign-in: finishes the oldest pending
// sign-in, as the screen's Cancel does for a cancel. Each call answers false when no sign-in is
// pending. Any thread.
class OAuthSignInDriver {
public:
    static bool signInSucceeds(std::optional<std::string> idToken, std::optional<std::string> email);
    // The user closes the sign-in: error code OAuthSignIn::errorCodeCanceled.
    static bool userCancels();
    static bool signInFails(long code, std::string localizedDescription);

    static std::size_t pendingSignInCount();
    // The controller the oldest pending sign-in is presented from; nullptr when none.
    static std::shared_ptr<UIViewController> presentingViewController();
};
