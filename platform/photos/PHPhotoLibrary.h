#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSError.h"

enum class PHAuthorizationStatus {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
    Limited = 4
};

// The device's photo library: its access status, its albums and photos. The status is what the
// user answered at the system's prompt (PermissionPrompts), kept across launches (PermissionAnswers),
// or what the host or a test sets. Changes are made by change requests inside a change block and
// applied together, or not at all. Thread-safe.
class PHPhotoLibrary {
public:
    using AuthorizationHandler = std::function<void(PHAuthorizationStatus status)>;
    using ChangeBlock = std::function<void()>;
    using CompletionHandler = std::function<void(bool success, const std::optional<NSError>& error)>;

    // What the library holds, as fetches and change requests see it.
    struct Album {
        std::string localIdentifier;
        std::string title;
        bool acceptsAssets = true;
        std::vector<std::string> assetIdentifiers;
    };
    struct Asset {
        std::string localIdentifier;
        std::string sourcePath;
    };
    struct Contents {
        std::vector<Album> albums;
        std::vector<Asset> assets;
    };
    // One edit of a change: a reason when it cannot be made, which fails the whole change.
    using Edit = std::function<std::optional<std::string>(Contents& contents)>;

    static PHPhotoLibrary& sharedPhotoLibrary();
    // Runs the block on a background queue, then applies the change requests it made, when the
    // library is authorized, and calls the handler on that queue.
    void performChanges(ChangeBlock changes, CompletionHandler completion);

    static Contents contents();
    // For change requests: queues the edit on the change block running on this thread; false
    // outside a change block.
    static bool recordEdit(Edit edit);
    static bool isInsideChangeBlock();
    static std::string makeLocalIdentifier();

    static PHAuthorizationStatus authorizationStatus();
    // Decided: the handler gets the status. Undecided: the system prompt is shown ("Don't Allow",
    // "OK"; once, however many requests wait on it) and the handler gets the status the user's
    // answer leaves, which stands from then on.
    // Either way it runs on a background thread, never on the caller's.
    static void requestAuthorization(AuthorizationHandler handler);

    // The device's state for this launch (host, tests) and the user at the prompt: the answer a
    // tap on the prompt's button gives (tests); false when the library's prompt is not in front.
    static void setAuthorizationStatus(PHAuthorizationStatus status);
    static bool isShowingAuthorizationPrompt();
    static bool answerAuthorizationPrompt(bool granted);
    // A user album made outside the app (host, tests); answers its local identifier.
    static std::string addAlbum(const std::string& title, bool acceptsAssets = true);
    // The next change fails with the error and changes nothing.
    static void failNextChange(NSError error);
    // As a new launch on this home: the status the user left (undecided unless answered on this
    // home), no prompt, nothing in the library.
    static void reset();
};
