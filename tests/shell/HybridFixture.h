#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/jshost/RCTHost.h"
#include "tests/shell/ShellAppFixture.h"
#include "tests/support/ProbeLog.h"

// The launched app with the test's classic scripts and new-app bundle, on the virtual clock.
// The new app's host runs on its real JS thread: wait for it with RunLoop::runUntil.
class HybridFixture : public ShellAppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeBundle(const std::string& text) { writeResource("main.jsbundle", text); }
    std::shared_ptr<RCTHost> host() const;

    // Waits (real time, at most a few seconds) for the condition, running main-queue work.
    static bool waitFor(const std::function<bool()>& condition);
    static bool printed(const std::string& line);
};
