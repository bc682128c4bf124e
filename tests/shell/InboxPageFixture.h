#pragma once

#include <memory>
#include <string>

#include "app/inbox/InboxViewController.h"
#include "tests/shell/ShellAppFixture.h"

// The launched app with an Inbox page pushed by the scripts, the page-bridge script helpers
// (tests/support/PageBridgeScripts.h) and two more:
//   model(parcel, functions)   a page model for the Inbox
//   call(method, arguments)    a page operation of the Inbox
class InboxPageFixture : public ShellAppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Pushes a new "InboxView" page and answers it.
    std::shared_ptr<InboxViewController> pushInbox();
    std::string events() { return evalString("events.join(' ')"); }

    std::shared_ptr<InboxViewController> inbox;
};
