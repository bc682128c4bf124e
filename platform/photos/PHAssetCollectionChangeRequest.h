#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/photos/PHObjectPlaceholder.h"

class PHAssetCollection;

// Makes an album or adds photos to one. Made only inside a change block
// (PHPhotoLibrary::performChanges); its edits apply when the block's change is committed.
class PHAssetCollectionChangeRequest : public NSObject {
public:
    PHAssetCollectionChangeRequest(std::string collectionIdentifier,
                                   std::shared_ptr<PHObjectPlaceholder> placeholder)
        : collectionIdentifier_(std::move(collectionIdentifier)), placeholder_(std::move(placeholder)) {}

    // A new album with the title. Nothing outside a change block.
    static std::shared_ptr<PHAssetCollectionChangeRequest> creationRequestForAssetCollectionWithTitle(
        const std::string& title);
    // Changes of the album; nothing outside a change block or when the album takes no photos.
    static std::shared_ptr<PHAssetCollectionChangeRequest> changeRequestForAssetCollection(
        const PHAssetCollection& collection);

    std::shared_ptr<PHObjectPlaceholder> placeholderForCreatedAssetCollection() const { return placeholder_; }
    // The photos (or placeholders of photos made in the same change) join the album.
    void addAssets(const std::vector<std::shared_ptr<PHObject>>& assets);

private:
    std::string collectionIdentifier_;
    std::shared_ptr<PHObjectPlaceholder> placeholder_;
};
