#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/inbox/InboxTaskDouble.h"
#include "tests/shell/InboxPageFixture.h"

// An Inbox page for tests of task kinds: "Welcome" tasks are played by InboxTaskDouble, and
// every submission is kept by the scripts as [index, the value they read back].
class InboxTaskKindsFixture : public InboxPageFixture {
protected:
    void SetUp() override {
        InboxPageFixture::SetUp();
        doubles = InboxTaskDouble::registerUnder({"WelcomeInboxTaskViewController"});
        inbox = pushInbox();
        ASSERT_NE(inbox, nullptr);
        eval(
            "var submits = [];"
            "model({setOnTaskSubmit: '_function#0'},"
            "      [function (i, json) { submits.push([i, JSON.parse(json)]); }])");
    }
    void TearDown() override {
        InboxPageFixture::TearDown();
        doubles.clear();
    }

    void updateTasks(const std::string& tasks) {
        eval("model({updateTasks: {tasks: " + tasks + "}})");
        settle();
    }
    std::string submits() { return evalString("JSON.stringify(submits)"); }
    template <class T = InboxTaskViewController>
    std::shared_ptr<T> screen(std::size_t i) const {
        return std::dynamic_pointer_cast<T>(inbox->inboxTaskViewControllers().at(i));
    }
    void expand(std::size_t i) {
        auto task = inbox->inboxTaskViewControllers().at(i);
        if (!task->genericInboxTask()->isExpanded()) inbox->toggleTaskExpansion(task);
        settle();
    }

    std::vector<std::unique_ptr<ScopedClassRegistration>> doubles;
};
