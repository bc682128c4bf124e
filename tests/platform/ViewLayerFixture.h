/*
 * Gives view tests a common starting state and a few helpers. Before a test the fixture switches
 * to the virtual clock, resets the application, silences the log's echo and starts watching for
 * constraint conflicts; afterwards it checks for conflicts and resets again. Tests show a
 * controller through showWindow() and can follow its life cycle by handing journaling controllers
 * a common list of strings.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/ConstraintConflictCheck.h"

// A fresh application on the default phone, on the virtual clock.
class ViewLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunLoop::main().useVirtualClock();
        AppDriver::reset();
        SystemLog::setEchoToStandardError(false);
        ConstraintConflictCheck::begin();
    }

    void TearDown() override {
        // Conflicts are checked before the reset, while the state the test built is still there.
        ConstraintConflictCheck::expectNone();
        AppDriver::reset();
        RunLoop::main().useVirtualClock();
        SystemLog::setEchoToStandardError(true);
    }

    // Runs the loop until idle, so work queued by showing the window is done before the test goes
    // on.
    std::shared_ptr<UIWindow> showWindow(const std::shared_ptr<UIViewController>& root) {
        auto window = std::make_shared<UIWindow>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        RunLoop::main().runUntilIdle();
        return window;
    }

    // Looks for a substring in any line still in the log, so an earlier match counts too.
    static bool systemLogged(const std::string& text) {
        for (const auto& line : SystemLog::lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

// A controller that writes its life-cycle calls, as "<name>.<call>", to a shared journal.
class JournalingViewController : public UIViewController {
public:
    // The journal must not be null, since note() writes through it unchecked.
    JournalingViewController(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : name_(std::move(name)), journal_(std::move(journal)) {}

    void viewDidLoad() override { note("viewDidLoad"); }
    void viewWillAppear(bool) override { note("viewWillAppear"); }
    void viewDidAppear(bool) override { note("viewDidAppear"); }
    void viewWillDisappear(bool) override { note("viewWillDisappear"); }
    void viewDidDisappear(bool) override { note("viewDidDisappear"); }
    // A null parent means removal, and the "(nil)" suffix keeps it apart from an addition in the
    // journal.
    void willMoveToParentViewController(const std::shared_ptr<UIViewController>& parent) override {
        note(parent ? "willMoveToParent" : "willMoveToParent(nil)");
    }
    void didMoveToParentViewController(const std::shared_ptr<UIViewController>& parent) override {
        note(parent ? "didMoveToParent" : "didMoveToParent(nil)");
    }

    void note(const std::string& call) { journal_->push_back(name_ + "." + call); }

private:
    std::string name_;
    std::shared_ptr<std::vector<std::string>> journal_;
};
