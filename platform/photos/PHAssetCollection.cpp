/*
 * Turns the library's album records into collection objects. Both public fetches share one helper
 * and differ only in the test they pass it, so options and ordering work alike for both.
 */
#include "platform/photos/PHAssetCollection.h"

#include <algorithm>

#include "platform/foundation/Value.h"
#include "platform/photos/PHFetchOptions.h"
#include "platform/photos/PHPhotoLibrary.h"

namespace {
std::vector<std::shared_ptr<PHAssetCollection>> fetch(
    const std::function<bool(const PHPhotoLibrary::Album&)>& wanted,
    const std::shared_ptr<PHFetchOptions>& options) {
    std::vector<std::shared_ptr<PHAssetCollection>> collections;
    // Without options or without a predicate, every wanted album is kept.
    auto predicate = options ? options->predicate() : nullptr;
    for (const auto& album : PHPhotoLibrary::contents().albums) {
        if (!wanted(album)) continue;
        Value::Dictionary fields{{"title", Value(album.title)},
                                 {"localIdentifier", Value(album.localIdentifier)}};
        if (predicate && !predicate->evaluateWithObject(Value(std::move(fields)))) continue;
        collections.push_back(
            std::make_shared<PHAssetCollection>(album.localIdentifier, album.title, album.acceptsAssets));
    }
    return collections;
}
}  // namespace

std::vector<std::shared_ptr<PHAssetCollection>> PHAssetCollection::fetchAssetCollectionsWithType(
    PHAssetCollectionType type, PHAssetCollectionSubtype subtype,
    const std::shared_ptr<PHFetchOptions>& options) {
    // Other types or subtypes give an empty result: SmartAlbum with Any makes this false, and the
    // test then rejects every album.
    bool albums = type == PHAssetCollectionType::Album && (subtype == PHAssetCollectionSubtype::Any ||
                                                           subtype == PHAssetCollectionSubtype::AlbumRegular);
    return fetch([albums](const PHPhotoLibrary::Album&) { return albums; }, options);
}

std::vector<std::shared_ptr<PHAssetCollection>> PHAssetCollection::fetchAssetCollectionsWithLocalIdentifiers(
    const std::vector<std::string>& identifiers, const std::shared_ptr<PHFetchOptions>& options) {
    // The order is the library's, not the caller's: asking for "B", "A" when A was made first
    // gives A, B, and a repeated identifier gives its album once. Capturing by reference is enough
    // because fetch finishes before returning.
    return fetch(
        [&identifiers](const PHPhotoLibrary::Album& album) {
            return std::ranges::find(identifiers, album.localIdentifier) != identifiers.end();
        },
        options);
}
