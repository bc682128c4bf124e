/*
 * Records the making of a photo as an edit that runs when the change block is committed, while
 * handing out the photo's future identifier at once through a placeholder.
 */
#include "platform/photos/PHAssetChangeRequest.h"

#include "platform/foundation/NSURL.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "platform/photos/PhotoImageReader.h"

std::shared_ptr<PHAssetChangeRequest> PHAssetChangeRequest::creationRequestForAssetFromImageAtFileURL(
    const NSURL& fileURL) {
    auto placeholder = std::make_shared<PHObjectPlaceholder>(PHPhotoLibrary::makeLocalIdentifier());
    std::string path = fileURL.path();
    bool recorded =
        PHPhotoLibrary::recordEdit([path, identifier = placeholder->localIdentifier()](
                                       PHPhotoLibrary::Contents& contents) -> std::optional<std::string> {
            // Checked at commit, with the library's mutex held, so a reader must not call back
            // into PHPhotoLibrary::contents().
            const PhotoImageReader* reader = PhotoImageReader::shared();
            if (!reader) return "No image reader is set to tell whether a file is an image: " + path;
            if (!reader->canReadImageAtPath(path)) return "The file is not a readable image: " + path;
            contents.assets.push_back({identifier, path});
            return std::nullopt;
        });
    // Outside a change block nothing was recorded, hence no request.
    return recorded ? std::make_shared<PHAssetChangeRequest>(std::move(placeholder)) : nullptr;
}
