#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/shell/TallyvaneAppDelegate.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "tests/support/ScriptFixture.h"

// The app launched the way a device launches it: the program entry's steps, then the driver's
// launch of the chosen delegate, on the virtual clock with scripts written by the test.
class ShellAppFixture : public ScriptFixture {
public:
    // Plays an events text as the app's events option plays it, on the virtual clock, and
    // answers what its dumps printed (tests of pages without a launched app play them too).
    static std::vector<std::string> play(const std::string& script);

protected:
    void SetUp() override;
    void TearDown() override;

    // Program entry, launch and becoming active; then the run loop settles and, unless kept,
    // the launch splash is hidden as the scripts hide it after their first page.
    void launchApp(bool keepBootSplash = false);
    std::shared_ptr<TallyvaneAppDelegate> delegate() const;
    std::shared_ptr<TallyvaneRootViewController> root() const;

    // Counts the posts of a notification from now on; the count lives with the fixture.
    std::shared_ptr<std::vector<NSNotification>> observe(const std::string& name);

    static bool systemLogged(const std::string& text);

private:
    std::vector<NSNotificationCenter::Token> observers_;
};
