/*
 * Keeps the photo library in memory and changes it by transactions. A change block runs on a
 * global queue and only records edits; afterwards they are applied in order to a copy, which
 * replaces the contents if all succeed. One mutex guards the contents and the failure set for the
 * next change, while the list of open edits belongs to the thread running the block. Authorization
 * goes through the shared permission helpers under this service's name.
 */
#include "platform/photos/PHPhotoLibrary.h"

#include <mutex>
#include <optional>
#include <vector>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSUUID.h"
#include "platform/foundation/PermissionAnswers.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/PermissionRequests.h"

namespace {
constexpr const char* kService = "photos";
constexpr const char* kDontAllow = "Don't Allow";
constexpr const char* kAllow = "OK";

// Used in both directions, from stored word to status and back, so each status needs its own
// distinct word.
const PermissionAnswers::Words<PHAuthorizationStatus, 5> kStatusWords = {
    {PHAuthorizationStatus::NotDetermined, PermissionAnswers::kNotDetermined},
    {PHAuthorizationStatus::Restricted, "restricted"},
    {PHAuthorizationStatus::Denied, "denied"},
    {PHAuthorizationStatus::Authorized, "authorized"},
    {PHAuthorizationStatus::Limited, "limited"},
};

struct State {
    std::mutex mutex;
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

// Built on first use. Each button is tied to the status word its press stands for.
PermissionRequests& requests() {
    static PermissionRequests requests(
        kService, PermissionAnswers::decidedWords(kStatusWords),
        {{kDontAllow, PermissionAnswers::wordOf(PHAuthorizationStatus::Denied, kStatusWords)},
         {kAllow, PermissionAnswers::wordOf(PHAuthorizationStatus::Authorized, kStatusWords)}},
        [] {
            return PermissionRequests::Texts{
                PermissionPrompts::quotedAppName() + " Would Like to Access Your Photos",
                PermissionPrompts::usageDescription("NSPhotoLibraryUsageDescription")};
        });
    return requests;
}
}  // namespace

PHAuthorizationStatus PHPhotoLibrary::authorizationStatus() {
    return PermissionAnswers::status(kService, kStatusWords);
}

void PHPhotoLibrary::requestAuthorization(AuthorizationHandler handler) {
    requests().request([handler = std::move(handler)](const std::string& answer) {
        // The request has been made by now, so an empty handler only loses the reply.
        if (!handler) return;
        PHAuthorizationStatus status = PermissionAnswers::statusNamed(answer, kStatusWords);
        // The handler runs on a global queue, not on the thread that delivered the answer.
        DispatchQueue::global().async([handler, status] { handler(status); });
    });
}

void PHPhotoLibrary::setAuthorizationStatus(PHAuthorizationStatus status) {
    PermissionAnswers::setStatus(kService, status, kStatusWords, PermissionAnswers::Lasting::ThisLaunch);
}

bool PHPhotoLibrary::isShowingAuthorizationPrompt() {
    return requests().isShowingPrompt();
}

bool PHPhotoLibrary::answerAuthorizationPrompt(bool granted) {
    return requests().answerPrompt(PermissionAnswers::wordOf(
        granted ? PHAuthorizationStatus::Authorized : PHAuthorizationStatus::Denied, kStatusWords));
}

PHPhotoLibrary& PHPhotoLibrary::sharedPhotoLibrary() {
    static PHPhotoLibrary library;
    return library;
}

void PHPhotoLibrary::performChanges(ChangeBlock changes, CompletionHandler completion) {
    DispatchQueue::global().async([changes = std::move(changes), completion = std::move(completion)] {
        std::vector<Edit> edits;
        // Points at this task's local list, so it must be cleared before the task ends. Requests
        // made from another thread are refused even while the block runs.
        openEdits = &edits;
        // Runs without the mutex, so the block may call contents(); it sees the library without
        // its own pending edits.
        if (changes) changes();
        openEdits = nullptr;

        std::optional<NSError> error;
        {
            // Held from the status check to the commit, so concurrent changes apply one after
            // another and none overwrites another's result.
            std::lock_guard lock(state().mutex);
            PHAuthorizationStatus status = authorizationStatus();
            if (status != PHAuthorizationStatus::Authorized && status != PHAuthorizationStatus::Limited) {
                // Denied access comes first and leaves a waiting failure in place for a later
                // change.
                error = photosError(kAccessDeniedCode);
            } else if (state().nextFailure) {
                error = std::move(state().nextFailure);
                // Moving out of an optional leaves it engaged, so without this the following
                // change would fail too.
                state().nextFailure.reset();
            } else {
                // Edits touch only this copy. If the second of three fails, the third never runs
                // and the first is discarded with the copy.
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
        // Called with the mutex released, so the completion can read contents() and find the
        // committed change.
        if (completion) completion(!error, error);
    });
}

PHPhotoLibrary::Contents PHPhotoLibrary::contents() {
    std::lock_guard lock(state().mutex);
    return state().contents;
}

bool PHPhotoLibrary::recordEdit(Edit edit) {
    // The edit is dropped when this thread runs no change block; callers turn the false into a
    // null request.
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

// Takes effect at once, without a change block or an authorization check.
std::string PHPhotoLibrary::addAlbum(const std::string& title, bool acceptsAssets) {
    std::string identifier = makeLocalIdentifier();
    std::lock_guard lock(state().mutex);
    state().contents.albums.push_back({identifier, title, acceptsAssets, {}});
    return identifier;
}

void PHPhotoLibrary::failNextChange(NSError error) {
    std::lock_guard lock(state().mutex);
    // Replaces a failure still waiting, so at most one change fails for it.
    state().nextFailure = std::move(error);
}

void PHPhotoLibrary::reset() {
    requests().reset();
    std::lock_guard lock(state().mutex);
    state().contents = {};
    state().nextFailure.reset();
}
