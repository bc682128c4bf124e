/*
 * Checks that a photo library change takes effect whole or leaves nothing behind, that photos are
 * refused while no image reader is set, and that change requests exist only inside a change block.
 * The fixture resets the library around each test and writes one real JPEG and one text file. Two
 * of the tests go through a helper that performs a change, runs the main loop until the completion
 * has been called and returns the outcome as text; the album count then shows whether anything was
 * kept.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/RunLoop.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHAssetChangeRequest.h"
#include "platform/photos/PHAssetCollection.h"
#include "platform/photos/PHAssetCollectionChangeRequest.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "platform/photos/PhotoImageReader.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/ProgramFaultRecorder.h"

namespace {
class PhotoLibraryChangesTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        // The library is reached through static calls, so its state outlives a test object.
        // Resetting it here and again in TearDown keeps albums, the authorization status and a
        // prepared failure from reaching the next test.
        PHPhotoLibrary::reset();
        PHPhotoLibrary::setAuthorizationStatus(PHAuthorizationStatus::Authorized);
        writeDocument("photo.jpg", *ImageCodec::encodeJPEG(ImageBitmap(2, 2), 0.85));
        writeDocument("notes.txt", "not a picture");
    }
    void TearDown() override {
        PHPhotoLibrary::reset();
        AppHomeFixture::TearDown();
    }

    // Makes an album and a photo from the file in one change; the change's outcome.
    std::optional<std::string> albumWithPhoto(const std::string& file) {
        // Stays empty until the completion runs. An empty optional equals no string, so a
        // completion that never came would fail the caller's comparison.
        std::optional<std::string> outcome;
        auto url = NSURL::fileURLWithPath(documentPath(file));
        PHPhotoLibrary::sharedPhotoLibrary().performChanges(
            [url] {
                // The album is requested before the photo, so when the photo is refused there is
                // already an album request that has to be dropped with it.
                auto album =
                    PHAssetCollectionChangeRequest::creationRequestForAssetCollectionWithTitle("Trips");
                auto photo = PHAssetChangeRequest::creationRequestForAssetFromImageAtFileURL(*url);
                // The placeholder stands for a photo that does not exist yet, which lets one
                // change both create it and put it in the album. A request is expected even for an
                // unreadable file; the refusal arrives later as the completion's error.
                album->addAssets({photo->placeholderForCreatedAsset()});
            },
            [&outcome](bool success, const std::optional<NSError>& error) {
                outcome = success ? "ok" : error->localizedDescription();
            });
        // The completion writes to a local by reference, so the loop has to run before this
        // function returns.
        RunLoop::main().runUntilIdle();
        return outcome;
    }
    static std::size_t albumCount() {
        return PHAssetCollection::fetchAssetCollectionsWithType(PHAssetCollectionType::Album,
                                                                PHAssetCollectionSubtype::Any, nullptr)
            .size();
    }
};

TEST_F(PhotoLibraryChangesTest, AChangeAppliesWholeOrNotAtAll) {
    EXPECT_EQ(albumWithPhoto("notes.txt"), "The file is not a readable image: " + documentPath("notes.txt"));
    EXPECT_EQ(albumCount(), 0u);

    // The prepared failure is used up by one change: the last attempt below succeeds without
    // anything clearing it.
    PHPhotoLibrary::failNextChange(NSError("PHPhotosErrorDomain", 3300, "busy"));
    EXPECT_EQ(albumWithPhoto("photo.jpg"), "busy");
    EXPECT_EQ(albumCount(), 0u);

    PHPhotoLibrary::setAuthorizationStatus(PHAuthorizationStatus::Denied);
    EXPECT_EQ(albumWithPhoto("photo.jpg"),
              "The operation couldn't be completed. (PHPhotosErrorDomain error 3311.)");
    EXPECT_EQ(albumCount(), 0u);

    PHPhotoLibrary::setAuthorizationStatus(PHAuthorizationStatus::Authorized);
    EXPECT_EQ(albumWithPhoto("photo.jpg"), "ok");
    auto albums = PHAssetCollection::fetchAssetCollectionsWithType(PHAssetCollectionType::Album,
                                                                   PHAssetCollectionSubtype::Any, nullptr);
    // Exactly one album after four attempts with the same title shows that the three refused ones
    // left nothing to appear later.
    ASSERT_EQ(albums.size(), 1u);
    auto photos = PHAsset::fetchAssetsInAssetCollection(*albums[0]);
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0]->sourcePath(), documentPath("photo.jpg"));
}

TEST_F(PhotoLibraryChangesTest, WithoutAnImageReaderAPhotoIsRefusedAndTheFaultReportedOnce) {
    ProgramFaultRecorder recorder;
    // Setting a reader hands back the one it replaces, which is kept so that it can be restored
    // for later tests in the same process. The recorder is created first so that it is in place
    // when the fault is raised.
    PhotoImageReader* reader = PhotoImageReader::setShared(nullptr);
    ASSERT_TRUE(reader);
    EXPECT_EQ(albumWithPhoto("photo.jpg"),
              "No image reader is set to tell whether a file is an image: " + documentPath("photo.jpg"));
    EXPECT_EQ(albumWithPhoto("photo.jpg"),
              "No image reader is set to tell whether a file is an image: " + documentPath("photo.jpg"));
    // The checks above use EXPECT, which carries on after a failure, so the reader is put back
    // even when a message differs.
    PhotoImageReader::setShared(reader);
    EXPECT_EQ(albumCount(), 0u);
    // Two photos were refused but the list holds a single entry: every attempt gets its own error,
    // while the fault is reported once.
    EXPECT_EQ(recorder.faults(), std::vector<std::string>{"Nothing implements PhotoImageReader: the library "
                                                          "that sets it is not loaded, so its callers get no "
                                                          "answer"});
}

TEST_F(PhotoLibraryChangesTest, RequestsAreRefusedOutsideAChangeBlock) {
    EXPECT_EQ(PHAssetCollectionChangeRequest::creationRequestForAssetCollectionWithTitle("Trips"), nullptr);
    EXPECT_EQ(PHAssetChangeRequest::creationRequestForAssetFromImageAtFileURL(
                  *NSURL::fileURLWithPath(documentPath("photo.jpg"))),
              nullptr);
    // Adds an album directly, without a change block, so that there is an existing one to ask a
    // change request for. The final count of 1 also shows that the refused creation above made no
    // album.
    PHPhotoLibrary::addAlbum("Trips");
    auto album = PHAssetCollection::fetchAssetCollectionsWithType(PHAssetCollectionType::Album,
                                                                  PHAssetCollectionSubtype::Any, nullptr)[0];
    EXPECT_EQ(PHAssetCollectionChangeRequest::changeRequestForAssetCollection(*album), nullptr);
    EXPECT_EQ(albumCount(), 1u);
}
}  // namespace
