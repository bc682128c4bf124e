/*
 * Records album creation and additions as edits for the running change block. An album is referred
 * to by identifier rather than by object, so additions can target one made earlier in the same
 * block.
 */
#include "platform/photos/PHAssetCollectionChangeRequest.h"

#include <algorithm>

#include "platform/photos/PHAssetCollection.h"
#include "platform/photos/PHPhotoLibrary.h"

std::shared_ptr<PHAssetCollectionChangeRequest>
PHAssetCollectionChangeRequest::creationRequestForAssetCollectionWithTitle(const std::string& title) {
    auto placeholder = std::make_shared<PHObjectPlaceholder>(PHPhotoLibrary::makeLocalIdentifier());
    std::string identifier = placeholder->localIdentifier();
    // The edit carries the placeholder's identifier, so the committed album is found under it.
    bool recorded = PHPhotoLibrary::recordEdit(
        [title, identifier](PHPhotoLibrary::Contents& contents) -> std::optional<std::string> {
            contents.albums.push_back({identifier, title, true, {}});
            return std::nullopt;
        });
    return recorded ? std::make_shared<PHAssetCollectionChangeRequest>(identifier, std::move(placeholder))
                    : nullptr;
}

std::shared_ptr<PHAssetCollectionChangeRequest>
PHAssetCollectionChangeRequest::changeRequestForAssetCollection(const PHAssetCollection& collection) {
    // No edit is recorded here, so the block has to be checked explicitly. The album's permission
    // is the one read when it was fetched.
    if (!collection.canAddAssets() || !PHPhotoLibrary::isInsideChangeBlock()) return nullptr;
    return std::make_shared<PHAssetCollectionChangeRequest>(collection.localIdentifier(), nullptr);
}

// Null entries are dropped, and identifiers are taken now, so later changes to the caller's list
// have no effect.
void PHAssetCollectionChangeRequest::addAssets(const std::vector<std::shared_ptr<PHObject>>& assets) {
    std::vector<std::string> identifiers;
    for (const auto& asset : assets) {
        if (asset) identifiers.push_back(asset->localIdentifier());
    }
    PHPhotoLibrary::recordEdit([album = collectionIdentifier_, identifiers](
                                   PHPhotoLibrary::Contents& contents) -> std::optional<std::string> {
        // Looks in the working copy, where edits recorded earlier have already been applied.
        auto found = std::ranges::find(contents.albums, album, &PHPhotoLibrary::Album::localIdentifier);
        // Returning a text abandons the whole change, not just this addition.
        if (found == contents.albums.end()) return "The album no longer exists.";
        found->assetIdentifiers.insert(found->assetIdentifiers.end(), identifiers.begin(), identifiers.end());
        return std::nullopt;
    });
}
