#include "tests/support/ScriptFixture.h"

#include <unistd.h>

#include <atomic>

#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/LogSyncerManager.h"
#include "app/runtime/VAVIVE.h"

namespace {
std::atomic<int> testCounter{0};
constexpr std::size_t kTimestampLength = 20;  // "yyyy-MM-dd HH:mm:ss "
}  // namespace

void ScriptFixture::SetUp() {
    AppHomeFixture::SetUp();
    if (HasFatalFailure()) return;
    DAVOFileCache::sharedCache().reset();
    DAVOLogManager::init();
    DAVOLogManager::setLogPrefix(std::nullopt);
    DAVOLogManager::setSensitiveKeys(DAVOLogManager::getDefaultSensitiveKeys());
    // Every synced line reaches the log packet syncer: each test gets a fresh one in its own
    // home, made before the marker so that its start-up lines stay out of logLines().
    LogSyncerManager::reset();
    LogSyncerManager::shared();
    marker_ = "--- test " + std::to_string(getpid()) + "." + std::to_string(testCounter++) + " ---";
    DAVOLogManager::logInfoWithoutSyncingWithServer(marker_);
    writeResource("app/davo/Davo.js",
                  "var davo = { init: function (main) { if (typeof main === 'function') main(); } };");
    writeResource("app/main.js", "var main = function () {};");
}

void ScriptFixture::loadRuntime() {
    DAVO::instance().load();
}

ScriptValue ScriptFixture::eval(const std::string& script) {
    return VAVIVE::evaluateScript(script, "test");
}

std::string ScriptFixture::evalString(const std::string& script) {
    return eval(script).toString();
}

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

bool ScriptFixture::logged(const std::string& text) const {
    return countLogged(text) > 0;
}

int ScriptFixture::countLogged(const std::string& text) const {
    int count = 0;
    for (const auto& line : logLines()) count += line.find(text) != std::string::npos;
    return count;
}
