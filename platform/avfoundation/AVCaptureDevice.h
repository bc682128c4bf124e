#pragma once

#include <functional>
#include <string>

enum class AVAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

inline constexpr const char* AVMediaTypeVideo = "vide";
inline constexpr const char* AVMediaTypeAudio = "soun";

// Capture devices: here only the user's permission to capture each media type. The state is
// the device's, set by the host or a test; the user's answer to the system prompt comes in
// through answerAccessPrompt. Thread-safe.
class AVCaptureDevice {
public:
    using AccessHandler = std::function<void(bool granted)>;

    static AVAuthorizationStatus authorizationStatusForMediaType(const std::string& mediaType);
    // Decided: the handler gets whether access is authorized. Undecided: the system prompt is
    // shown (once, however many requests wait on it) and the handler gets the user's answer.
    // Either way it runs on a background thread, never on the caller's.
    static void requestAccessForMediaType(const std::string& mediaType, AccessHandler handler);

    // The device's state (host, tests) and the user at the prompt (driver).
    static void setAuthorizationStatus(const std::string& mediaType, AVAuthorizationStatus status);
    static bool isShowingAccessPrompt(const std::string& mediaType);
    // Records the answer and hands it to every waiting request; false when no prompt shows.
    static bool answerAccessPrompt(const std::string& mediaType, bool granted);
    // Every type undecided, no prompt.
    static void reset();
};
