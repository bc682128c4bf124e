/*
 * Drives the gallery commands from script through `davoCall` and checks what the photo library,
 * the log and the script's own functions receive. A save answers in two stages: the command
 * returns at once whether it was accepted, and the result reaches the passed function only when
 * the main run loop is drained. The tests therefore call `save`, run the loop, then read `seen()`
 * and the albums. The script array `seen` lasts for a whole test, so a test that wants a fresh
 * record empties it itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/runtime/DAVOFileOperations.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/RunLoop.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHAssetCollection.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "tests/support/ScriptFixture.h"

namespace {
// The runtime with an authorized, empty photo library and a receipt photo in Documents.
// `record(tag)` makes a function that keeps "tag:<arguments>" in `seen`.
class GalleryCommandsTest : public ScriptFixture {
protected:
    // The library is process-wide state, so it is cleared before the status is set. The other
    // order would lose the status, since `reset` also returns it to undecided.
    void SetUp() override {
        ScriptFixture::SetUp();
        PHPhotoLibrary::reset();
        PHPhotoLibrary::setAuthorizationStatus(PHAuthorizationStatus::Authorized);
        loadRuntime();
        eval(
            "var seen = []; function record(tag) { return function() { "
            "seen.push(tag + ':' + Array.prototype.slice.call(arguments).join(',')); }; }");
        writeDocument("receipts/r.jpg", *ImageCodec::encodeJPEG(ImageBitmap(4, 4), 0.85));
    }
    // Saves still waiting on the main queue are run out first, while the script functions they
    // answer and the library they write to still exist.
    void TearDown() override {
        RunLoop::main().runUntilIdle();
        PHPhotoLibrary::reset();
        ScriptFixture::TearDown();
    }

    // Returns the immediate answer as text, not the outcome of the save. Path and album are pasted
    // between single quotes in the script, so a quote inside them must arrive already escaped.
    std::string save(const std::string& path, const std::string& album, const std::string& tag) {
        return evalString("String(davoCall('davoSaveToGallery', '" + path + "', '" + album + "', record('" +
                          tag + "')))");
    }
    std::string seen() { return evalString("seen.join('|')"); }
    static std::vector<std::shared_ptr<PHAssetCollection>> albums() {
        return PHAssetCollection::fetchAssetCollectionsWithType(PHAssetCollectionType::Album,
                                                                PHAssetCollectionSubtype::Any, nullptr);
    }
    static std::size_t photosIn(const PHAssetCollection& album) {
        return PHAsset::fetchAssetsInAssetCollection(album).size();
    }
};

TEST_F(GalleryCommandsTest, TheStatusReadsAsOneOfThreeWords) {
    struct Case {
        PHAuthorizationStatus status;
        const char* text;
    };
    // Restricted and Limited have no word of their own: both read as "denied", so limited access
    // does not count as permission here.
    for (const Case& c :
         {Case{PHAuthorizationStatus::NotDetermined, "notdetermined"},
          Case{PHAuthorizationStatus::Restricted, "denied"}, Case{PHAuthorizationStatus::Denied, "denied"},
          Case{PHAuthorizationStatus::Authorized, "authorized"},
          Case{PHAuthorizationStatus::Limited, "denied"}}) {
        PHPhotoLibrary::setAuthorizationStatus(c.status);
        // The surplus argument shows that this command tolerates more than it needs, unlike
        // `davoSaveToGallery`, which insists on an exact count.
        EXPECT_EQ(evalString("davoCall('davoGalleryGetAuthorizationStatus', 'extra')"), c.text);
    }
    EXPECT_FALSE(PHPhotoLibrary::isShowingAuthorizationPrompt());
}

TEST_F(GalleryCommandsTest, RequestingAccessAnswersTheFunctionOnce) {
    // The logged counts include the command name itself, so a call with no function is "1
    // provided" out of 2.
    EXPECT_EQ(evalString("String(davoCall('davoGalleryRequestAuthorization'))"), "false");
    EXPECT_TRUE(logged("[davoGalleryRequestAuthorization] Not enough arguments (2 required, 1 provided)"));

    EXPECT_EQ(evalString("String(davoCall('davoGalleryRequestAuthorization', record('granted')))"), "true");
    // With the status already decided the function is called during the command, so no run of the
    // loop is needed before reading the record.
    EXPECT_EQ(seen(), "granted:true");
    EXPECT_FALSE(PHPhotoLibrary::isShowingAuthorizationPrompt());

    // Back to an undecided status. Without this the second request would be answered from the
    // authorized status and no prompt would appear.
    PHPhotoLibrary::reset();
    eval("seen = [];");
    EXPECT_EQ(evalString("String(davoCall('davoGalleryRequestAuthorization', record('asked')))"), "true");
    ASSERT_TRUE(PHPhotoLibrary::answerAuthorizationPrompt(false));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "asked:false");
}

TEST_F(GalleryCommandsTest, OnlyThreeArgumentsStartASave) {
    // The three arguments are path, album and function, counted after the command name. This call
    // has two and the next has four, so both are refused.
    EXPECT_EQ(evalString("String(davoCall('davoSaveToGallery', 'receipts/r.jpg', record('three')))"),
              "false");
    EXPECT_EQ(
        evalString("String(davoCall('davoSaveToGallery', 'receipts/r.jpg', 'Receipts', record('five'), 1))"),
        "false");
    // Draining the loop gives a wrongly started save the chance to show itself before the record
    // and the albums are checked for emptiness.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "");
    EXPECT_TRUE(albums().empty());
    EXPECT_FALSE(logged("Attempting to add album"));
}

TEST_F(GalleryCommandsTest, AMissingAlbumIsMadeOnceAndTakesEverySavedPhoto) {
    EXPECT_EQ(save("receipts/r.jpg", "Receipts", "first"), "true");
    EXPECT_EQ(seen(), "");  // the answer comes later, from the main queue
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "first:true");
    EXPECT_TRUE(logged("[info] Attempting to add album Receipts"));
    auto made = albums();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->localizedTitle(), "Receipts");
    EXPECT_EQ(photosIn(*made[0]), 1u);
    auto photos = PHAsset::fetchAssetsInAssetCollection(*made[0]);
    EXPECT_TRUE(logged("Added " + photos[0]->localIdentifier() + " to Receipts"));
    // The relative path given by the script is resolved against Documents before the photo is made
    // from it.
    EXPECT_EQ(photos[0]->sourcePath(), documentPath("receipts/r.jpg"));

    // A path of an older install's Documents is rebased; the album is found by its title.
    save("/var/mobile/old-install/Documents/receipts/r.jpg", "Receipts", "second");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "first:true|second:true");
    // Still one attempt after two saves: the second found the existing album instead of making
    // another with the same title.
    EXPECT_EQ(countLogged("Attempting to add album"), 1);
    ASSERT_EQ(albums().size(), 1u);
    // Saving the same file twice gives two photos, as nothing here merges duplicates.
    EXPECT_EQ(photosIn(*albums()[0]), 2u);
}

TEST_F(GalleryCommandsTest, AnAlbumTitleIsMatchedAsItIsWritten) {
    // A decoy whose title occurs inside the odd one. If the title were read as part of a search
    // expression, its OR clause could pick this album instead.
    PHPhotoLibrary::addAlbum("Receipts");
    std::string odd = "Bob\\'s \"Receipts\" OR title != \\'\\'";  // JS text
    save("receipts/r.jpg", odd, "odd");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "odd:true");
    auto all = albums();
    // The existing album comes first and the newly made one second, which the indexes below rely
    // on.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->localizedTitle(), "Bob's \"Receipts\" OR title != ''");
    EXPECT_EQ(photosIn(*all[0]), 0u);
    EXPECT_EQ(photosIn(*all[1]), 1u);
}

TEST_F(GalleryCommandsTest, FailuresReachTheFunctionOnceAsFalse) {
    save("nowhere/r.jpg", "Receipts", "lost");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "lost:false");
    // The message carries the path as the script wrote it, not the resolved one.
    EXPECT_TRUE(logged("[alrt] Could not create image from image path: nowhere/r.jpg"));

    // A file outside the app's folders is not read.
    eval("seen = [];");
    std::string outside = std::filesystem::path(home).parent_path().string() + "/outside.jpg";
    // The file is a real, decodable JPEG, so the failure can only come from where it lies, not
    // from its content.
    FileSystem::writeAtomically(outside, *ImageCodec::encodeJPEG(ImageBitmap(4, 4), 0.85));
    save(outside, "Receipts", "outside");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "outside:false");
    EXPECT_TRUE(PHAsset::fetchAssets().empty());

    // The photo stays in the library when the album refuses it.
    PHPhotoLibrary::addAlbum("Shared", false);
    eval("seen = [];");
    save("receipts/r.jpg", "Shared", "refused");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "refused:false");
    EXPECT_TRUE(logged("[alrt] Album change request failed"));
    EXPECT_TRUE(logged("[alrt] Saved image failed: unknown error"));
    // Exactly one photo in the library: the two earlier failures added none, and this one was
    // stored before the album turned it down.
    EXPECT_EQ(PHAsset::fetchAssets().size(), 1u);

    PHPhotoLibrary::setAuthorizationStatus(PHAuthorizationStatus::Denied);
    eval("seen = [];");
    // No album is called "Trips", so the save has to create one first, and that is the step the
    // denied status stops.
    save("receipts/r.jpg", "Trips", "denied");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "denied:false");
    EXPECT_TRUE(logged("[alrt] Could not add album: The operation couldn't be completed."));
}

TEST_F(GalleryCommandsTest, OverlappingSavesEachAnswerTheirOwnFunction) {
    // Both saves are started before the loop runs, so they are pending together. A single shared
    // slot for the function would let the second overwrite the first.
    save("receipts/r.jpg", "Receipts", "good");
    save("nowhere/r.jpg", "Receipts", "bad");
    RunLoop::main().runUntilIdle();
    // Sorted because the order in which the two finish is not part of what is promised.
    EXPECT_EQ(evalString("seen.sort().join('|')"), "bad:false|good:true");
}
}  // namespace
