#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/photos/PHObject.h"

class PHFetchOptions;

enum class PHAssetCollectionType { Album = 1, SmartAlbum = 2, Moment = 3 };
enum class PHAssetCollectionSubtype { AlbumRegular = 2, Any = INT_MAX };

// An album of the library, as it was when fetched. The library here holds user albums only.
class PHAssetCollection : public PHObject {
public:
    PHAssetCollection(std::string localIdentifier, std::optional<std::string> localizedTitle,
                      bool canAddAssets)
        : PHObject(std::move(localIdentifier)),
          localizedTitle_(std::move(localizedTitle)),
          canAddAssets_(canAddAssets) {}

    const std::optional<std::string>& localizedTitle() const { return localizedTitle_; }
    PHAssetCollectionType assetCollectionType() const { return PHAssetCollectionType::Album; }
    // Whether a change request may add photos to it.
    bool canAddAssets() const { return canAddAssets_; }

    // Albums in the order they were made. The options' predicate sees each album as a dictionary
    // with "title" and "localIdentifier".
    static std::vector<std::shared_ptr<PHAssetCollection>> fetchAssetCollectionsWithType(
        PHAssetCollectionType type, PHAssetCollectionSubtype subtype,
        const std::shared_ptr<PHFetchOptions>& options);
    static std::vector<std::shared_ptr<PHAssetCollection>> fetchAssetCollectionsWithLocalIdentifiers(
        const std::vector<std::string>& identifiers, const std::shared_ptr<PHFetchOptions>& options);

private:
    std::optional<std::string> localizedTitle_;
    bool canAddAssets_;
};
