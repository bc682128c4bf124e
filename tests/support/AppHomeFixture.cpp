#include "tests/support/AppHomeFixture.h"

#include <filesystem>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/ProcessExit.h"
#include "platform/foundation/RunLoop.h"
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
    NSUserDefaults::reloadAll();
    ProcessExit::setHandler([this](int status) { exits.push_back(status); });
}

void AppHomeFixture::TearDown() {
    RunLoop::main().runUntilIdle();
    ConstraintConflictCheck::expectNone();
    ProcessExit::setHandler(nullptr);
    std::error_code ec;
    fs::remove_all(fs::path(home).parent_path(), ec);
}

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

std::string AppHomeFixture::replaceWithLinkOutside(const std::string& path) {
    std::string outside = fs::path(home).parent_path().string() + "/outside";
    fs::create_directories(outside);
    FileSystem::writeAtomically(outside + "/private.txt", "private");
    fs::remove_all(path);
    fs::create_directory_symlink(outside, path);
    return outside;
}
