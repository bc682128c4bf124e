#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/photos/PHObject.h"

class PHAssetCollection;

// A photo of the library, as it was when fetched; it remembers the file it was made from.
class PHAsset : public PHObject {
public:
    PHAsset(std::string localIdentifier, std::string sourcePath)
        : PHObject(std::move(localIdentifier)), sourcePath_(std::move(sourcePath)) {}

    const std::string& sourcePath() const { return sourcePath_; }

    // Every photo of the library, oldest first.
    static std::vector<std::shared_ptr<PHAsset>> fetchAssets();
    static std::vector<std::shared_ptr<PHAsset>> fetchAssetsInAssetCollection(
        const PHAssetCollection& collection);

private:
    std::string sourcePath_;
};
