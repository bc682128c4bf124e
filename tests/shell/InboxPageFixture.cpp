/*
 * Launches the app with test scripts as its main.js and pushes the Inbox page they talk to.
 */
#include "tests/shell/InboxPageFixture.h"

#include "app/pagecore/ViewManager.h"
#include "app/shell/NavigationManager.h"
#include "tests/support/PageBridgeScripts.h"

namespace {
// Both helpers read ids.inbox when called, so pushInbox() has to run first.
constexpr const char* kInboxScripts = R"(
var model = function (parcel, functions) { return bridge({viewHostID: ids.inbox}, parcel, functions); };
var call = function (method, args) {
    return bridge({viewHostID: ids.inbox, isInvokeMethod: true, methodName: method}, args);
};
var main = function () {};
)";
}  // namespace

void InboxPageFixture::SetUp() {
    ShellAppFixture::SetUp();
    // The manager is a singleton; without a reset, pages of an earlier test would remain.
    NavigationManager::instance().reset();
    // Must be written before launchApp(), which runs it.
    writeResource("app/main.js", std::string(kPageBridgeScripts) + kInboxScripts);
    launchApp();
}

void InboxPageFixture::TearDown() {
    inbox.reset();
    NavigationManager::instance().reset();
    ShellAppFixture::TearDown();
}

std::shared_ptr<InboxViewController> InboxPageFixture::pushInbox() {
    eval("nav('pushView', {viewName: 'InboxView'}, {onCreate: function (id) { ids.inbox = id; }})");
    settle();
    ScriptValue id = eval("ids.inbox");
    // Without a call of onCreate there is no number, and the answer is null.
    if (!id.isNumber()) return nullptr;
    return std::dynamic_pointer_cast<InboxViewController>(
        ViewManager::sharedInstance().viewControllerWithId(static_cast<std::uint64_t>(id.toDouble())));
}
