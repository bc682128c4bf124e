#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/shell/TallyvaneAppDelegate.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIViewController.h"
#include "tests/support/ScriptFixture.h"

// The app launched the way a device launches it: the program entry's steps, then the driver's
// launch of the chosen delegate, on the virtual clock with scripts written by the test.
class ShellAppFixture : public ScriptFixture {
public:
    // Whether a played event may be refused (a test of what a finger cannot reach plays it so);
    // else a refusal fails the test, naming the event's line and why.
    enum class Refusals { Fail, Expected };
    // Plays an events text as the app's events option plays it, on the virtual clock, and
    // answers what its dumps printed (tests of pages without a launched app play them too).
    // `notPlayed`, when given, gets the lines of the events that could not be played, which set
    // the run's exit status.
    static std::vector<std::string> play(const std::string& script, Refusals refusals = Refusals::Fail,
                                         std::vector<std::size_t>* notPlayed = nullptr);

protected:
    void SetUp() override;
    void TearDown() override;

    // Program entry, launch and becoming active; then the run loop settles and, unless kept,
    // the launch splash is hidden as the scripts hide it after their first page. Answers the
    // root page, nothing when the launch made none.
    std::shared_ptr<TallyvaneRootViewController> launchApp(bool keepBootSplash = false);
    std::shared_ptr<TallyvaneAppDelegate> delegate() const;
    // Nothing while the app's delegate is not the app's own.
    std::shared_ptr<TallyvaneRootViewController> root() const;
    // The controller in front: what the root presents, and what that presents, and so on.
    std::shared_ptr<UIViewController> frontController() const;
    template <class T>
    std::shared_ptr<T> front() const {
        return std::dynamic_pointer_cast<T>(frontController());
    }
    // Moves the clock on, by default long enough for any presentation or dismissal.
    static void settle(double seconds = 1);

    // Gives the scripts record(...), which keeps the arguments of each call for recordedCalls().
    void recordCalls();
    // Every call of record(...) since recordCalls() (or since `calls = []`), as JSON: an array of
    // argument arrays.
    std::string recordedCalls();

    // Counts the posts of a notification from now on; the count lives with the fixture.
    std::shared_ptr<std::vector<NSNotification>> observe(const std::string& name);

    static bool systemLogged(const std::string& text);

private:
    std::vector<NSNotificationCenter::Token> observers_;
};
