/*
 * Runs a script bundle in the new app that reads one stored contact through a hybrid object, and
 * checks the recorded results and the thread they arrived on.
 */
#include <gtest/gtest.h>

#include "app/runtime/VAVIVE.h"
#include "platform/contacts/CNContactStore.h"
#include "tests/shell/HybridFixture.h"

// A classic script opens the new app, whose bundle makes "ContactsModule" and reads through it.
class ContactsModuleShellTest : public HybridFixture {
protected:
    void TearDown() override {
        CNContactStore::reset();
        HybridFixture::TearDown();
    }
};

TEST_F(ContactsModuleShellTest, TheNewAppReadsTheAddressBookThroughItsHybridObject) {
    CNContactStore::reset();
    CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::Authorized);
    CNContact ann;
    ann.givenName = "Ann";
    ann.familyName = "Lee";
    CNContactStore::addContact(ann);
    launchApp();
    // The first call lacks its argument and throws at once, so try and catch record its message;
    // the second answers later through a promise.
    writeBundle(R"(var P = NativeModules.ProbeModule;
        var contacts = HybridObjects.createHybridObject("ContactsModule");
        try { contacts.getAll(); } catch (e) { P.record(e.message); }
        contacts.getAll(["LAST_NAME", "FIRST_NAME"]).then(function (list) {
            P.record("read " + JSON.stringify(list));
        });)");
    VAVIVE::evaluateScript("davoCall('davoOpenNewApp', null, 'S', true)", "test");
    // Two lines are awaited because the promise's line comes after the caught error's; stopping at
    // one could miss the list.
    ASSERT_TRUE(waitFor([] { return ProbeLog::lines().size() >= 2; }))
        << ::testing::PrintToString(ProbeLog::lines());
    EXPECT_TRUE(ProbeLog::has("`ContactsModule.getAll(...)` expected 1 arguments, but received 0!"));
    EXPECT_TRUE(ProbeLog::has(R"(read [{"firstName":"Ann","lastName":"Lee"}])"));
    EXPECT_TRUE(ProbeLog::allOnJSThread());
}
