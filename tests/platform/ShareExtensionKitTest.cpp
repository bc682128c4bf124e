// The platform pieces an app extension stands on: type identifiers, item providers, the
// extension request, dispatch groups, file URLs, plain writes with options, and the app-group
// container lookup.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/DispatchGroup.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSExtensionContext.h"
#include "platform/foundation/NSItemProvider.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UTType.h"
#include "tests/support/AppHomeFixture.h"

namespace fs = std::filesystem;

namespace {
class ShareExtensionKitTest : public AppHomeFixture {};
}  // namespace

// Conformance holds for a type and itself, reaches past the direct parent and goes one way:
// fileURL conforms to url and to data, while url does not conform to fileURL.
TEST(UTTypeTest, ConformanceFollowsTheParentsUpToData) {
    struct Case {
        const UTType& type;
        const UTType& to;
        bool conforms;
    };
    const Case cases[] = {
        {UTType::fileURL(), UTType::url(), true},     {UTType::fileURL(), UTType::data(), true},
        {UTType::url(), UTType::fileURL(), false},    {UTType::png(), UTType::image(), true},
        {UTType::jpeg(), UTType::data(), true},       {UTType::png(), UTType::url(), false},
        {UTType::pdf(), UTType::data(), true},        {UTType::plainText(), UTType::text(), true},
        {UTType::plainText(), UTType::data(), true},  {UTType::mp3(), UTType::audiovisualContent(), true},
        {UTType::mpeg4Movie(), UTType::data(), true}, {UTType::mp3(), UTType::mpeg4Movie(), false},
        {UTType::data(), UTType::data(), true},       {UTType::data(), UTType::url(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type.conformsToType(c.to), c.conforms)
            << c.type.identifier() << " -> " << c.to.identifier();
    }
    // A folder is none of the kinds a share stores.
    for (const UTType* type : {&UTType::url(), &UTType::pdf(), &UTType::plainText(), &UTType::mp3(),
                               &UTType::mpeg4Movie(), &UTType::data()}) {
        EXPECT_FALSE(UTType::folder().conformsToType(*type)) << type->identifier();
    }
    // An unknown identifier gets no default parent, so not even public.data matches it.
    EXPECT_FALSE(UTType::conforms("com.example.unknown", "public.data"));
}

// The png loader's thread is noted and compared with the test's own; each load settles on the
// first registered representation that conforms to the identifier asked for.
TEST_F(ShareExtensionKitTest, AProviderLoadsItsFirstConformingRepresentationOffTheMainThread) {
    auto provider = std::make_shared<NSItemProvider>();
    std::thread::id loadedOn;
    // Both representations conform to public.data, so it is the order of registration that makes
    // the first load below yield NSData and not NSString.
    provider->registerItemForTypeIdentifier("public.png", [&](const NSItemProvider::CompletionHandler& done) {
        loadedOn = std::this_thread::get_id();
        done(NSData{"png"}, nullptr);
    });
    provider->registerItemForTypeIdentifier(
        "public.plain-text",
        [](const NSItemProvider::CompletionHandler& done) { done(std::string("t"), nullptr); });
    EXPECT_TRUE(provider->hasItemConformingToTypeIdentifier("public.data"));
    EXPECT_TRUE(provider->hasItemConformingToTypeIdentifier("public.image"));
    EXPECT_FALSE(provider->hasItemConformingToTypeIdentifier("public.url"));

    std::vector<std::string> loaded;
    auto record = [&](NSItemProvider::Item item, std::shared_ptr<NSError> error) {
        loaded.push_back(error ? error->domain() + " " + std::to_string(error->code())
                               : NSItemProvider::classNameOfItem(item));
    };
    // The loop is drained after each load, so the three outcomes land in `loaded` in the order
    // asked for, whatever thread a loader used.
    provider->loadItemForTypeIdentifier("public.data", Value(), record);
    RunLoop::main().runUntilIdle();
    provider->loadItemForTypeIdentifier("public.text", Value(), record);
    RunLoop::main().runUntilIdle();
    provider->loadItemForTypeIdentifier("public.url", Value(), record);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(loaded, (std::vector<std::string>{"NSData", "NSString", "NSItemProviderErrorDomain -1000"}));
    // A default thread id would differ from this one too; the "NSData" entry above is what shows
    // that the png loader did run.
    EXPECT_NE(loadedOn, std::this_thread::get_id());
}

// Ends two requests twice each, in opposite orders, and expects the first ending to decide the
// outcome and the error.
TEST_F(ShareExtensionKitTest, TheRequestEndsOnceWithTheFirstEnding) {
    NSExtensionContext cancelled;
    int ended = 0;
    cancelled.setRequestEndedHandler([&](NSExtensionContext::Outcome) { ++ended; });
    // An empty domain with code 0 is still a cancellation: the error must be kept as given and not
    // read as "no error".
    cancelled.cancelRequestWithError(NSError("", 0));
    cancelled.completeRequestReturningItems({}, nullptr);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(cancelled.outcome(), NSExtensionContext::Outcome::Cancelled);
    ASSERT_TRUE(cancelled.cancellationError());
    EXPECT_EQ(cancelled.cancellationError()->domain(), "");
    EXPECT_EQ(cancelled.cancellationError()->code(), 0);
    EXPECT_EQ(ended, 1);

    NSExtensionContext completed;
    // Starts as true, so it turns false only if the completion handler really ran and was passed
    // false.
    bool expired = true;
    completed.completeRequestReturningItems({}, [&](bool e) { expired = e; });
    completed.cancelRequestWithError(NSError("x", 1));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(completed.outcome(), NSExtensionContext::Outcome::Completed);
    EXPECT_FALSE(completed.cancellationError());
    EXPECT_FALSE(expired);
}

// A notify block is due when no enter is left without its leave, which holds from the start for a
// group nobody entered.
TEST_F(ShareExtensionKitTest, AGroupNotifiesOnItsQueueOnceTheLastLeaveHappened) {
    DispatchGroup empty;
    int emptyNotified = 0;
    empty.notify(DispatchQueue::main(), [&] { ++emptyNotified; });
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(emptyNotified, 1);

    DispatchGroup group;
    std::vector<std::string> order;
    group.enter();
    group.enter();
    group.notify(DispatchQueue::main(), [&] {
        EXPECT_TRUE(RunLoop::main().isMainThread());
        order.push_back("notified");
    });
    // This leave brings the count from 2 to 1. Running the loop dry then shows that one leave,
    // even from another queue, does not release the block.
    DispatchQueue::global().async([&] { group.leave(); });
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(order.empty());
    // Written before the leave that brings the count to 0; a block that ran too early would stand
    // ahead of this entry.
    order.push_back("last leave");
    group.leave();
    group.leave();  // one too many: ignored
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"last leave", "notified"}));
}

TEST(NSURLFileTest, FileURLsRoundTripTheirPathAndName) {
    auto url = NSURL::fileURLWithPath("/tmp/a b/r%port#1?.pdf");
    ASSERT_TRUE(url);
    // A space becomes %20, % becomes %25, # becomes %23 and ? becomes %3F, while the slashes stay.
    // Left bare, # would start a fragment and ? a query, and the path would be cut short there.
    EXPECT_EQ(url->absoluteString(), "file:///tmp/a%20b/r%25port%231%3F.pdf");
    EXPECT_TRUE(url->isFileURL());
    EXPECT_EQ(url->decodedPath(), "/tmp/a b/r%port#1?.pdf");
    EXPECT_EQ(url->lastPathComponent(), "r%port#1?.pdf");

    // The second argument marks a folder, which gives the URL a trailing slash; decodedPath drops
    // that slash again.
    auto folder = NSURL::fileURLWithPath("/group", true);
    EXPECT_EQ(folder->absoluteString(), "file:///group/");
    auto shared = folder->URLByAppendingPathComponent("sharedFiles", true);
    EXPECT_EQ(shared->absoluteString(), "file:///group/sharedFiles/");
    EXPECT_EQ(shared->decodedPath(), "/group/sharedFiles");
    EXPECT_FALSE(NSURL::URLWithString("https://ex.test/a")->isFileURL());
    EXPECT_TRUE(NSURL::URLWithString("FILE:///x")->isFileURL());

    struct Case {
        const char* url;
        const char* last;
    };
    // The last component is taken as written: ".." is not resolved, a trailing slash does not
    // count, a query is left out, the root gives "/" and a URL without a path gives an empty
    // string.
    for (const Case& c : {Case{"file:///", "/"}, Case{"file:///x/..", ".."}, Case{"file:///x/y/", "y"},
                          Case{"https://ex.test/a/b.pdf?q=1", "b.pdf"}, Case{"https://ex.test", ""}}) {
        EXPECT_EQ(NSURL::URLWithString(c.url)->lastPathComponent(), c.last) << c.url;
    }
}

TEST_F(ShareExtensionKitTest, PlainWritesReplaceInPlaceAndRecordTheirOptions) {
    std::string folder = home + "/out";
    fs::create_directories(folder);
    std::string path = folder + "/f.txt";
    ASSERT_TRUE(FileSystem::writeFile(path, "first", NSDataWritingFileProtectionComplete));
    // Three bytes over five: a write that did not truncate would leave "2ndst".
    ASSERT_TRUE(FileSystem::writeFile(path, "2nd", NSDataWritingFileProtectionComplete));
    EXPECT_EQ(FileSystem::readFile(path), "2nd");
    EXPECT_EQ(FileSystem::lastWriteOptions(path), NSDataWritingFileProtectionComplete);
    ASSERT_TRUE(FileSystem::writeFile(path, "atomic", NSDataWritingAtomic));
    EXPECT_EQ(FileSystem::lastWriteOptions(path), NSDataWritingAtomic);
    EXPECT_EQ(FileSystem::readFile(path), "atomic");
    EXPECT_FALSE(FileSystem::lastWriteOptions(folder + "/never"));

    // A copy streams the source over what was there.
    std::string big(3 << 20, 'x');
    // The 3 << 20 bytes, 3,145,728 in all, differ only at the very end, so a copy that drops its
    // last part cannot pass.
    big[big.size() - 1] = 'y';
    ASSERT_TRUE(FileSystem::writeFile(folder + "/big", big, 0));
    ASSERT_TRUE(FileSystem::copyFile(folder + "/big", path, NSDataWritingFileProtectionComplete));
    EXPECT_EQ(FileSystem::readFile(path), big);
    EXPECT_EQ(FileSystem::lastWriteOptions(path), NSDataWritingFileProtectionComplete);

    std::string error;
    EXPECT_FALSE(FileSystem::writeFile(home + "/missing/f", "x", 0, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(FileSystem::copyFile(home + "/missing/f", path, 0, &error));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
    // The two entries are f.txt and big. Neither the atomic write, the copy nor the failed calls
    // may add a third.
    EXPECT_EQ(entries, 2u) << "no temporary file is left behind";
}

TEST_F(ShareExtensionKitTest, OnlyTheDeliverablesOwnAppGroupsHaveAContainer) {
    EXPECT_FALSE(AppContainer::containerForApplicationGroup("group.a")) << "no group held yet";
    // Four names are held, but only "group.a" can serve as a folder name. Holding a name is
    // needed, as the lookup before this call shows, but it is not enough.
    AppContainer::setApplicationGroupIdentifiers({"group.a", "../evil", "a/b", ""});
    auto container = AppContainer::containerForApplicationGroup("group.a");
    ASSERT_TRUE(container);
    EXPECT_EQ(*container, AppContainer::applicationGroupsDirectory() + "/group.a");
    EXPECT_TRUE(FileSystem::isDirectory(*container));
    // "group.b", ".." and "group..a" are not held; the empty name, "../evil" and "a/b" are held
    // and still refused.
    for (const char* refused : {"", "group.b", "../evil", "a/b", "..", "group..a"}) {
        EXPECT_FALSE(AppContainer::containerForApplicationGroup(refused)) << refused;
    }
    EXPECT_FALSE(FileSystem::exists(AppContainer::home() + "/evil"));

    // A suite of another group lives in the app's own preferences; a name that is no file name
    // opens no suite.
    ASSERT_TRUE(NSUserDefaults::suite("group.b")->setObject("k", Value(1)));
    EXPECT_TRUE(FileSystem::exists(AppContainer::libraryDirectory() + "/Preferences/group.b.json"));
    ASSERT_TRUE(NSUserDefaults::suite("group.a")->setObject("k", Value(1)));
    // For a group that is held, the suite's file goes into the shared container, and it exists as
    // soon as setObject has returned.
    EXPECT_TRUE(FileSystem::exists(*container + "/Library/Preferences/group.a.json"));
    for (const char* refused : {"", ".", "..", "../x", "a/b"})
        EXPECT_FALSE(NSUserDefaults::suite(refused)) << refused;
}
