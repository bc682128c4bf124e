/*
 * Resets the process-wide state that tests of the new app's host share, and gives them ways to
 * find the host, wait for it and search the console. SetUp also writes an empty bundle.
 */
#include "tests/shell/HybridFixture.h"

#include <algorithm>

#include "app/hybrid/ReactNativeManager.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/RunLoop.h"
#include "platform/jshost/RCTLinkingManager.h"
#include "platform/jshost/RCTRootViewFactory.h"

void HybridFixture::SetUp() {
    ShellAppFixture::SetUp();
    ReactNativeManager::shared().reset();
    RCTLinkingManager::resetOpenedURLs();
    Console::reset();
    ProbeLog::reset();
    writeBundle("");
}

void HybridFixture::TearDown() {
    // Queued main-queue work is run while the app and the manager's state still exist; after the
    // resets it would find them gone.
    RunLoop::main().runUntilIdle();
    ReactNativeManager::shared().reset();
    ShellAppFixture::TearDown();  // drops the delegate, its factory and the host
}

std::shared_ptr<RCTHost> HybridFixture::host() const {
    auto app = delegate();
    return app && app->rootViewFactory() ? app->rootViewFactory()->reactHost() : nullptr;
}

bool HybridFixture::waitFor(const std::function<bool()>& condition) {
    return RunLoop::main().runUntil(condition, 10);
}

bool HybridFixture::printed(const std::string& line) {
    auto lines = Console::lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
