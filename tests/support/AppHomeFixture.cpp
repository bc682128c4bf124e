/*
 * Gives each test its own temporary folder holding a home and a resource bundle, points the
 * process-wide services at it, and undoes that afterwards. SetUp has to run before the helpers,
 * since they build their paths from the folders it chooses. The link helpers replace parts of the
 * home with symbolic links to a place beside it, so a test can see where reads and writes end up.
 */
#include "tests/support/AppHomeFixture.h"

#include <filesystem>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/ProcessExit.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/support/ConstraintConflictCheck.h"
#include "tests/support/TestTemporaryFolder.h"

namespace fs = std::filesystem;

void AppHomeFixture::SetUp() {
    ConstraintConflictCheck::begin();
    RunLoop::main().useVirtualClock();
    std::string folder = TestTemporaryFolder::make("test");
    home = folder + "/home";
    bundle = folder + "/bundle";
    fs::create_directories(bundle);
    AppContainer::configure(home);
    NSBundle::mainBundle().setResourcePath(bundle);
    // Comes after the container has been pointed at the new home, so that the reload doesn't work
    // with the previous test's location.
    NSUserDefaults::reloadAll();
    // The handler captures this fixture, so TearDown has to clear it before the fixture is
    // destroyed. Exit statuses are collected in the order they arrive.
    ProcessExit::setHandler([this](int status) { exits.push_back(status); });
}

void AppHomeFixture::TearDown() {
    // Pending work runs first, so layout conflicts it causes still count against this test.
    RunLoop::main().runUntilIdle();
    ConstraintConflictCheck::expectNone();
    ProcessExit::setHandler(nullptr);
    // The next test's virtual clock drops the timers that would end the animations still
    // running (a transition not yet over, dots that repeat for good): they go with this test.
    UIViewAnimator::shared().reset();
    std::error_code ec;
    // The parent of home is the whole temporary folder, so the bundle and the outside folders go
    // too. With the error code, a failed removal doesn't throw.
    fs::remove_all(fs::path(home).parent_path(), ec);
}

// The path may contain subfolders; they are created first.
void AppHomeFixture::writeResource(const std::string& path, const std::string& text) {
    fs::path target = fs::path(bundle) / path;
    fs::create_directories(target.parent_path());
    FileSystem::writeAtomically(target.string(), text);
}

void AppHomeFixture::writeDocument(const std::string& path, const std::string& text) {
    fs::path target = fs::path(AppContainer::documentsDirectory()) / path;
    fs::create_directories(target.parent_path());
    FileSystem::writeAtomically(target.string(), text);
}

std::string AppHomeFixture::documentPath(const std::string& path) const {
    return AppContainer::documentsDirectory() + "/" + path;
}

// Whatever is at the path is deleted, with its contents if it is a folder. Its parent must exist,
// because creating a link makes no folders.
std::string AppHomeFixture::replaceWithLinkOutside(const std::string& path) {
    std::string outside = fs::path(home).parent_path().string() + "/outside";
    fs::create_directories(outside);
    FileSystem::writeAtomically(outside + "/private.txt", "private");
    fs::remove_all(path);
    fs::create_directory_symlink(outside, path);
    return outside;
}

const std::vector<AppHomeFixture::DefaultsLink>& AppHomeFixture::defaultsLinks() {
    static const std::vector<DefaultsLink> levels = {DefaultsLink::Library, DefaultsLink::Preferences,
                                                     DefaultsLink::File, DefaultsLink::TemporaryFile};
    return levels;
}

std::string AppHomeFixture::nameOf(DefaultsLink level) {
    switch (level) {
        case DefaultsLink::Library:
            return "Library";
        case DefaultsLink::Preferences:
            return "Library/Preferences";
        case DefaultsLink::File:
            return "the defaults file";
        case DefaultsLink::TemporaryFile:
            return "the temporary file";
    }
    return {};
}

// Expects a path of the form Library/Preferences/NAME, as the two levels above the file are taken
// from it. Returns the real file outside, so the caller can check its content.
std::string AppHomeFixture::linkDefaultsOutside(const std::string& path, DefaultsLink level,
                                                const std::string& text) {
    // Names the next atomic writes of this process may take: writes of other files can come first.
    constexpr int kTemporaryNames = 64;
    fs::path file(path);
    fs::path preferences = file.parent_path();
    fs::path library = preferences.parent_path();
    fs::path outside = fs::path(home).parent_path() / "outside-defaults";
    fs::remove_all(outside);
    // When Library itself is the link, the outside folder stands in for it and needs its own
    // Preferences folder for the original path to still lead to the file.
    fs::path target = outside / (level == DefaultsLink::Library ? "Preferences" : "") / file.filename();
    fs::create_directories(target.parent_path());
    EXPECT_TRUE(FileSystem::writeAtomically(target.string(), text));
    switch (level) {
        case DefaultsLink::Library:
            fs::remove_all(library);
            fs::create_directories(library.parent_path());
            fs::create_directory_symlink(outside, library);
            break;
        case DefaultsLink::Preferences:
            fs::remove_all(preferences);
            fs::create_directories(library);
            fs::create_directory_symlink(outside, preferences);
            break;
        case DefaultsLink::File:
            fs::create_directories(preferences);
            fs::remove_all(file);
            fs::create_symlink(target, file);
            break;
        case DefaultsLink::TemporaryFile: {
            fs::create_directories(preferences);
            // ".NAME.tmpPID.N": the next ones count on from N.
            std::string taken = FileSystem::temporaryPathForAtomicWrite(file.filename().string());
            // For ".NAME.tmp123.5" the stem is ".NAME.tmp123." and the counter 5, so links are
            // made for 6 to 69. The defaults file itself is left as it is.
            std::string stem = taken.substr(0, taken.rfind('.') + 1);
            long counter = std::stol(taken.substr(stem.size()));
            for (int next = 1; next <= kTemporaryNames; ++next)
                fs::create_symlink(target, preferences / (stem + std::to_string(counter + next)));
            break;
        }
    }
    return target.string();
}
