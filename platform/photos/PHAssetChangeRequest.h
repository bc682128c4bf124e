#pragma once

#include <memory>

#include "platform/foundation/NSObject.h"
#include "platform/photos/PHObjectPlaceholder.h"

class NSURL;

// Adds a photo to the library. Made only inside a change block (PHPhotoLibrary::performChanges);
// the change fails as a whole when the file is not a readable image.
class PHAssetChangeRequest : public NSObject {
public:
    explicit PHAssetChangeRequest(std::shared_ptr<PHObjectPlaceholder> placeholder)
        : placeholder_(std::move(placeholder)) {}

    // Nothing outside a change block.
    static std::shared_ptr<PHAssetChangeRequest> creationRequestForAssetFromImageAtFileURL(
        const NSURL& fileURL);

    std::shared_ptr<PHObjectPlaceholder> placeholderForCreatedAsset() const { return placeholder_; }

private:
    std::shared_ptr<PHObjectPlaceholder> placeholder_;
};
