#include "platform/photos/PHPhotoLibrary.h"

#include <mutex>
#include <optional>
#include <vector>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSUUID.h"

namespace {
struct State {
    std::mutex mutex;
    PHAuthorizationStatus status = PHAuthorizationStatus::NotDetermined;
    // Requests waiting on the prompt; the prompt shows while there is one.
    std::optional<std::vector<PHPhotoLibrary::AuthorizationHandler>> waiting;
    PHPhotoLibrary::Contents contents;
    std::optional<NSError> nextFailure;
};

// The edits of the change block running on this thread.
thread_local std::vector<PHPhotoLibrary::Edit>* openEdits = nullptr;

const char* const kErrorDomain = "PHPhotosErrorDomain";
constexpr long kAccessDeniedCode = 3311;
constexpr long kInvalidChangeCode = -1;

NSError photosError(long code) {
    return NSError(
        kErrorDomain, code,
        "The operation couldn't be completed. (PHPhotosErrorDomain error " + std::to_string(code) + ".)");
}

State& state() {
    static State s;
    return s;
}

void deliver(PHPhotoLibrary::AuthorizationHandler handler, PHAuthorizationStatus status) {
    if (!handler) return;
    DispatchQueue::global().async([handler = std::move(handler), status] { handler(status); });
}
}  // namespace

PHAuthorizationStatus PHPhotoLibrary::authorizationStatus() {
    std::lock_guard lock(state().mutex);
    return state().status;
}

void PHPhotoLibrary::requestAuthorization(AuthorizationHandler handler) {
    std::unique_lock lock(state().mutex);
    if (state().status != PHAuthorizationStatus::NotDetermined) {
        PHAuthorizationStatus status = state().status;
        lock.unlock();
        deliver(std::move(handler), status);
        return;
    }
    if (!state().waiting) state().waiting.emplace();
    state().waiting->push_back(std::move(handler));
}

void PHPhotoLibrary::setAuthorizationStatus(PHAuthorizationStatus status) {
    std::lock_guard lock(state().mutex);
    state().status = status;
}

bool PHPhotoLibrary::isShowingAuthorizationPrompt() {
    std::lock_guard lock(state().mutex);
    return state().waiting.has_value();
}

bool PHPhotoLibrary::answerAuthorizationPrompt(bool granted) {
    std::vector<AuthorizationHandler> handlers;
    PHAuthorizationStatus status =
        granted ? PHAuthorizationStatus::Authorized : PHAuthorizationStatus::Denied;
    {
        std::lock_guard lock(state().mutex);
        if (!state().waiting) return false;
        handlers = std::move(*state().waiting);
        state().waiting.reset();
        state().status = status;
    }
    for (auto& handler : handlers) deliver(std::move(handler), status);
    return true;
}

PHPhotoLibrary& PHPhotoLibrary::sharedPhotoLibrary() {
    static PHPhotoLibrary library;
    return library;
}

void PHPhotoLibrary::performChanges(ChangeBlock changes, CompletionHandler completion) {
    DispatchQueue::global().async([changes = std::move(changes), completion = std::move(completion)] {
        std::vector<Edit> edits;
        openEdits = &edits;
        if (changes) changes();
        openEdits = nullptr;

        std::optional<NSError> error;
        {
            std::lock_guard lock(state().mutex);
            PHAuthorizationStatus status = state().status;
            if (status != PHAuthorizationStatus::Authorized && status != PHAuthorizationStatus::Limited) {
                error = photosError(kAccessDeniedCode);
            } else if (state().nextFailure) {
                error = std::move(state().nextFailure);
                state().nextFailure.reset();
            } else {
                Contents changed = state().contents;
                for (const Edit& edit : edits) {
                    if (auto failure = edit(changed)) {
                        error = NSError(kErrorDomain, kInvalidChangeCode, *failure);
                        break;
                    }
                }
                if (!error) state().contents = std::move(changed);
            }
        }
        if (completion) completion(!error, error);
    });
}

PHPhotoLibrary::Contents PHPhotoLibrary::contents() {
    std::lock_guard lock(state().mutex);
    return state().contents;
}

bool PHPhotoLibrary::recordEdit(Edit edit) {
    if (!openEdits) return false;
    openEdits->push_back(std::move(edit));
    return true;
}

bool PHPhotoLibrary::isInsideChangeBlock() {
    return openEdits != nullptr;
}

std::string PHPhotoLibrary::makeLocalIdentifier() {
    return NSUUID::UUIDString() + "/L0/001";
}

std::string PHPhotoLibrary::addAlbum(const std::string& title, bool acceptsAssets) {
    std::string identifier = makeLocalIdentifier();
    std::lock_guard lock(state().mutex);
    state().contents.albums.push_back({identifier, title, acceptsAssets, {}});
    return identifier;
}

void PHPhotoLibrary::failNextChange(NSError error) {
    std::lock_guard lock(state().mutex);
    state().nextFailure = std::move(error);
}

void PHPhotoLibrary::reset() {
    std::lock_guard lock(state().mutex);
    state().status = PHAuthorizationStatus::NotDetermined;
    state().waiting.reset();
    state().contents = {};
    state().nextFailure.reset();
}
