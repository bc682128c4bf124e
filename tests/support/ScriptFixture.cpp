#include "tests/support/ScriptFixture.h"

#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/LogSyncerManager.h"
#include "app/runtime/VAVIVE.h"

void ScriptFixture::SetUp() {
    AppHomeFixture::SetUp();
    if (HasFatalFailure()) return;
    DAVOFileCache::sharedCache().reset();
    DAVOLogManager::init();
    DAVOLogManager::setLogPrefix(std::nullopt);
    DAVOLogManager::setSensitiveKeys(DAVOLogManager::getDefaultSensitiveKeys());
    // Every synced line reaches the log packet syncer: each test gets a fresh one in its own
    // home, made before the mark so that its start-up lines stay out of logLines().
    LogSyncerManager::reset();
    LogSyncerManager::shared();
    start_.emplace();
    writeResource("app/davo/Davo.js",
                  "var davo = { init: function (main) { if (typeof main === 'function') main(); } };");
    writeResource("app/main.js", "var main = function () {};");
}

void ScriptFixture::TearDown() {
    AppHomeFixture::TearDown();
    // The scripts may have set them (davoLogSetPrefix, the log syncer bridge): later tests log
    // as a fresh process does.
    DAVOLogManager::setLogPrefix(std::nullopt);
    DAVOLogManager::setSensitiveKeys(DAVOLogManager::getDefaultSensitiveKeys());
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
    return start_ ? start_->linesSince() : std::vector<std::string>{};
}

bool ScriptFixture::logged(const std::string& text) const {
    return countLogged(text) > 0;
}

int ScriptFixture::countLogged(const std::string& text) const {
    return start_ ? start_->countSince(text) : 0;
}
