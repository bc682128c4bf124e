#pragma once

#include <functional>

enum class PHAuthorizationStatus {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
    Limited = 4
};

// The device's photo library: here its access status. The status is the device's, set by the
// host or a test; the user's answer to the system prompt comes in through answerAuthorizationPrompt.
// Thread-safe.
class PHPhotoLibrary {
public:
    using AuthorizationHandler = std::function<void(PHAuthorizationStatus status)>;

    static PHAuthorizationStatus authorizationStatus();
    // Decided: the handler gets the status. Undecided: the system prompt is shown (once, however
    // many requests wait on it) and the handler gets the status the user's answer leaves.
    // Either way it runs on a background thread, never on the caller's.
    static void requestAuthorization(AuthorizationHandler handler);

    // The device's state (host, tests) and the user at the prompt (driver).
    static void setAuthorizationStatus(PHAuthorizationStatus status);
    static bool isShowingAuthorizationPrompt();
    // Records the answer and hands it to every waiting request; false when no prompt shows.
    static bool answerAuthorizationPrompt(bool granted);
    // Undecided, no prompt.
    static void reset();
};
