#include "tests/support/ScriptFixture.h"

#include <atomic>
#include <filesystem>

#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/LogSyncerManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/ProcessExit.h"
#include "platform/foundation/RunLoop.h"

namespace fs = std::filesystem;

namespace {
std::atomic<int> testCounter{0};
constexpr std::size_t kTimestampLength = 20;  // "yyyy-MM-dd HH:mm:ss "
}  // namespace

void ScriptFixture::SetUp() {
    RunLoop::main().useVirtualClock();
    std::string pattern = (fs::temp_directory_path() / "tallyvane-test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home = pattern + "/home";
    bundle = pattern + "/bundle";
    fs::create_directories(bundle);
    AppContainer::configure(home);
    NSBundle::mainBundle().setResourcePath(bundle);
    NSUserDefaults::reloadAll();
    DAVOFileCache::sharedCache().reset();
    ProcessExit::setHandler([this](int status) { exits.push_back(status); });
    DAVOLogManager::init();
    DAVOLogManager::setLogPrefix(std::nullopt);
    DAVOLogManager::setSensitiveKeys(DAVOLogManager::getDefaultSensitiveKeys());
    // Every synced line reaches the log packet syncer: each test gets a fresh one in its own
    // home, made before the marker so that its start-up lines stay out of logLines().
    LogSyncerManager::reset();
    LogSyncerManager::shared();
    marker_ = "--- test " + std::to_string(getpid()) + "." + std::to_string(testCounter++) + " ---";
    DAVOLogManager::logInfoWithoutSyncingWithServer(marker_);
    writeResource("app/davo/Davo.js", "var davo = { init: function (main) { if (typeof main === 'function') main(); } };");
    writeResource("app/main.js", "var main = function () {};");
}

void ScriptFixture::TearDown() {
    RunLoop::main().runUntilIdle();
    ProcessExit::setHandler(nullptr);
    std::error_code ec;
    fs::remove_all(fs::path(home).parent_path(), ec);
}

void ScriptFixture::writeResource(const std::string& path, const std::string& text) {
    fs::path target = fs::path(bundle) / path;
    fs::create_directories(target.parent_path());
    FileSystem::writeAtomically(target.string(), text);
}

void ScriptFixture::writeDocument(const std::string& path, const std::string& text) {
    fs::path target = fs::path(AppContainer::documentsDirectory()) / path;
    fs::create_directories(target.parent_path());
    FileSystem::writeAtomically(target.string(), text);
}

std::string ScriptFixture::documentPath(const std::string& path) const {
    return AppContainer::documentsDirectory() + "/" + path;
}

void ScriptFixture::loadRuntime() { DAVO::instance().load(); }

ScriptValue ScriptFixture::eval(const std::string& script) { return VAVIVE::evaluateScript(script, "test"); }

std::string ScriptFixture::evalString(const std::string& script) { return eval(script).toString(); }

std::vector<std::string> ScriptFixture::logLines() const {
    auto all = DAVOLogManager::logs();
    std::vector<std::string> lines;
    bool started = false;
    for (const auto& line : all) {
        std::string text = line.size() > kTimestampLength ? line.substr(kTimestampLength) : line;
        if (!started) {
            started = text.find(marker_) != std::string::npos;
            continue;
        }
        lines.push_back(text);
    }
    return lines;
}

bool ScriptFixture::logged(const std::string& text) const { return countLogged(text) > 0; }

int ScriptFixture::countLogged(const std::string& text) const {
    int count = 0;
    for (const auto& line : logLines()) count += line.find(text) != std::string::npos;
    return count;
}
