/*
 * Saves an image into a titled photo album in up to two photo-library changes: one to make the
 * album when no album has the title, then one to create the photo and add it. The script function
 * waits in a map on the main thread under a request number, and only that number travels through
 * the library's completion handlers. The failures and the success met along the way end in finish,
 * which returns to the main queue, takes the function out of the map and calls it with the result.
 */
#include "app/capture/davoSaveToGallery.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSPredicate.h"
#include "platform/foundation/NSURL.h"
#include "platform/photos/PHAssetChangeRequest.h"
#include "platform/photos/PHAssetCollection.h"
#include "platform/photos/PHAssetCollectionChangeRequest.h"
#include "platform/photos/PHFetchOptions.h"
#include "platform/photos/PHPhotoLibrary.h"

TALLYVANE_REGISTER_CLASS(davoSaveToGallery);

namespace {
using RequestID = std::uint64_t;

// The function of each save in progress. Script values stay on the main thread: the photo
// library's queues carry only the request's number.
std::map<RequestID, ScriptValue>& pendingCallbacks() {
    static std::map<RequestID, ScriptValue> callbacks;
    return callbacks;
}

// Can be called from the photo library's queues, as the map is touched only inside the block on
// the main queue.
void finish(RequestID requestID, bool saved) {
    DispatchQueue::main().async([requestID, saved] {
        auto found = pendingCallbacks().find(requestID);
        // A number that has already been finished has no entry left, so a second report for it is
        // dropped.
        if (found == pendingCallbacks().end()) return;
        // The function is moved out and its entry erased before the script runs, so a callback
        // that starts another save meets a map without the finished request.
        ScriptValue callback = std::move(found->second);
        pendingCallbacks().erase(found);
        VAVIVE::callFunction(callback, {Value(saved)});
    });
}

// The file must exist, and its resolved path, not the path as given, must be an allowed one.
bool isAvailableFile(const std::string& path) {
    return FileSystem::exists(path) && DAVOFileOperations::isAllowedPath(FileSystem::resolvedPath(path));
}

// The file as given, else where the data-file rules put it.
std::optional<std::string> imageFilePath(const std::string& path) {
    if (isAvailableFile(path)) return path;
    std::string resolved = DAVOFileOperations::DAVOPathForDataFile(path);
    if (isAvailableFile(resolved)) return resolved;
    return std::nullopt;
}

std::string describe(const std::optional<NSError>& error, const char* otherwise) {
    return error ? error->localizedDescription() : otherwise;
}

// Runs on the caller's thread, which is the main thread for an existing album and the library's
// completion queue for a new one. The file is looked for only here, after the album has been found
// or made.
void addImage(RequestID requestID, const std::string& path, const std::shared_ptr<PHAssetCollection>& album) {
    auto file = imageFilePath(path);
    if (!file) {
        DAVOLogManager::logAlert("Could not create image from image path: " + path);
        finish(requestID, false);
        return;
    }
    auto url = NSURL::fileURLWithPath(*file);
    // Shared by the two blocks below: the change block fills it in, and the completion handler
    // reads it to learn whether the photo reached the album request.
    auto added = std::make_shared<std::shared_ptr<PHObjectPlaceholder>>();
    PHPhotoLibrary::sharedPhotoLibrary().performChanges(
        [url, album, added] {
            // The photo is made first, so it stays in the library even when the album refuses it.
            auto assetRequest = PHAssetChangeRequest::creationRequestForAssetFromImageAtFileURL(*url);
            auto albumRequest = PHAssetCollectionChangeRequest::changeRequestForAssetCollection(*album);
            if (!albumRequest) {
                DAVOLogManager::logAlert("Album change request failed");
                return;
            }
            auto placeholder = assetRequest ? assetRequest->placeholderForCreatedAsset() : nullptr;
            if (!placeholder) {
                DAVOLogManager::logAlert("Placeholder is nil");
                return;
            }
            *added = placeholder;
            albumRequest->addAssets({placeholder});
        },
        [requestID, album, added](bool success, const std::optional<NSError>& error) {
            // Success alone is not enough. If the album request is refused, the change block
            // returns early and the change can still succeed with the new photo; added is then
            // null and the script gets false.
            if (*added && success) {
                DAVOLogManager::logInfo("Added " + (*added)->localIdentifier() + " to " +
                                        album->localizedTitle().value_or(""));
                finish(requestID, true);
                return;
            }
            DAVOLogManager::logAlert("Saved image failed: " + describe(error, "unknown error"));
            finish(requestID, false);
        });
}

void save(RequestID requestID, const std::string& path, const std::string& title) {
    auto options = std::make_shared<PHFetchOptions>();
    // The title goes in as an argument, not as part of the format text, so quotes in it are not
    // parsed as predicate syntax.
    options->setPredicate(NSPredicate::predicateWithFormat("title = %@", Value(title)));
    auto albums = PHAssetCollection::fetchAssetCollectionsWithType(PHAssetCollectionType::Album,
                                                                   PHAssetCollectionSubtype::Any, options);
    // When several albums share the title, the first one fetched is used.
    if (!albums.empty()) {
        addImage(requestID, path, albums.front());
        return;
    }
    DAVOLogManager::logInfo("Attempting to add album " + title);
    // Carries the new album's placeholder from the change block to the completion handler.
    auto created = std::make_shared<std::shared_ptr<PHObjectPlaceholder>>();
    PHPhotoLibrary::sharedPhotoLibrary().performChanges(
        [title, created] {
            if (auto request =
                    PHAssetCollectionChangeRequest::creationRequestForAssetCollectionWithTitle(title))
                *created = request->placeholderForCreatedAssetCollection();
        },
        [requestID, path, created](bool success, const std::optional<NSError>& error) {
            std::shared_ptr<PHAssetCollection> album;
            // A placeholder only stands for the album, so the real one is fetched by its
            // identifier once the change is done; addImage needs a real collection to change.
            if (*created) {
                auto found = PHAssetCollection::fetchAssetCollectionsWithLocalIdentifiers(
                    {(*created)->localIdentifier()}, nullptr);
                if (!found.empty()) album = found.front();
            }
            if (album && success) {
                addImage(requestID, path, album);
                return;
            }
            DAVOLogManager::logAlert("Could not add album: " + describe(error, "unknow error"));
            finish(requestID, false);
        });
}
}  // namespace

ScriptValue davoSaveToGallery::handleWithArguments(const ScriptArguments& arguments) {
    // The command's own name counts as the first argument, so the three from the script make four.
    if (arguments.size() != 4) return VAVIVE::jsFalse();
    std::string path = VAVIVE::NSStringWithJSValue(arguments[1]);
    std::string title = VAVIVE::NSStringWithJSValue(arguments[2]);
    // Numbers are handed out in order, 1 for the first save and 2 for the next, so saves that
    // overlap keep their own callbacks whichever ends first.
    static RequestID nextRequestID = 1;
    RequestID requestID = nextRequestID++;
    // Stored before the save starts, since finish finds the function only through this entry. Even
    // an immediate failure is reported through the main queue, so the script receives true first
    // and the result afterwards.
    pendingCallbacks().emplace(requestID, arguments[3]);
    save(requestID, path, title);
    return VAVIVE::jsTrue();
}
