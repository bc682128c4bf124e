/*
 * Builds new asset objects from a copy of the library's contents, so assets already fetched do not
 * follow later changes.
 */
#include "platform/photos/PHAsset.h"

#include <algorithm>

#include "platform/photos/PHAssetCollection.h"
#include "platform/photos/PHPhotoLibrary.h"

std::vector<std::shared_ptr<PHAsset>> PHAsset::fetchAssets() {
    std::vector<std::shared_ptr<PHAsset>> assets;
    // The loop keeps the whole returned copy alive until it ends.
    for (const auto& asset : PHPhotoLibrary::contents().assets)
        assets.push_back(std::make_shared<PHAsset>(asset.localIdentifier, asset.sourcePath));
    return assets;
}

std::vector<std::shared_ptr<PHAsset>> PHAsset::fetchAssetsInAssetCollection(
    const PHAssetCollection& collection) {
    auto contents = PHPhotoLibrary::contents();
    std::vector<std::shared_ptr<PHAsset>> assets;
    for (const auto& album : contents.albums) {
        if (album.localIdentifier != collection.localIdentifier()) continue;
        for (const auto& identifier : album.assetIdentifiers) {
            auto asset =
                std::ranges::find(contents.assets, identifier, &PHPhotoLibrary::Asset::localIdentifier);
            // An identifier without a photo is skipped. Results follow the album's order, and an
            // identifier listed twice gives two assets.
            if (asset != contents.assets.end())
                assets.push_back(std::make_shared<PHAsset>(asset->localIdentifier, asset->sourcePath));
        }
    }
    return assets;
}
