/*
 * Drives the receipts contact commands and the contact picker command through the script runtime,
 * checking the text each call answers and what the contact store, the log and the navigation bar's
 * appearance hold afterwards. Tests that need a picker launch the app first, then tap the picker
 * object directly or play lines of events against the screen. Chosen addresses are gathered in a
 * script array that is read back as joined text. The store and the bar's appearance are static, so
 * the fixture restores them around each test, and settle() has to run before a presentation or
 * dismissal can be checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/runtime/AppConfiguration.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/contacts/CNContactStore.h"
#include "platform/contactsui/CNContactPickerViewController.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UINavigationBar.h"
#include "tests/shell/ShellAppFixture.h"

class ContactCommandsTest : public ShellAppFixture {
protected:
    // The store is reset before the test as well as after it, because its contacts, authorization
    // status and failure switches are static and could have been left by another suite in the same
    // process.
    void SetUp() override {
        ShellAppFixture::SetUp();
        CNContactStore::reset();
        address = AppConfiguration::receiptsForwardingAddress();
    }
    // Queued dismissals finish first, while the app is still there. The bar tint and translucency
    // sit on the shared appearance object and would otherwise colour the next test's first tint
    // check; the base class is torn down last.
    void TearDown() override {
        settle();
        AppDriver::reset();
        CNContactStore::reset();
        UINavigationBar::appearance().barTintColor = nullptr;
        UINavigationBar::appearance().translucent.reset();
        ShellAppFixture::TearDown();
    }
    // The arguments are script text, quotes included, so a caller can pass a function by its name.
    // String() makes the answer exact: a command that returned nothing would read "undefined" and
    // not pass for "false".
    std::string call(const std::string& arguments) {
        return evalString("String(davoCall(" + arguments + "))");
    }
    // An empty list gives a contact without any address. The contact handed back is the one the
    // store returns, and its identifier is what the picker taps use.
    static CNContact person(const std::string& name, std::vector<std::string> emails) {
        CNContact contact;
        contact.givenName = name;
        for (auto& email : emails) contact.emailAddresses.push_back({"", "home", email});
        return CNContactStore::addContact(contact);
    }
    // No tint at all answers false, so a cleared appearance matches neither white nor green.
    static bool barTintIs(const std::shared_ptr<UIColor>& color) {
        auto tint = UINavigationBar::appearance().barTintColor;
        return tint && tint->isEqual(*color);
    }
    std::string address;
};

// Without full access both commands answer false and log one line each; the Limited status has a
// line of its own.
TEST_F(ContactCommandsTest, ReceiptsCommandsNeedContactsAccessAndNeverAskForIt) {
    loadRuntime();
    struct Case {
        CNAuthorizationStatus status;
        const char* line;
    };
    for (const Case& c :
         {Case{CNAuthorizationStatus::NotDetermined, "Permission to access contacts denied."},
          Case{CNAuthorizationStatus::Denied, "Permission to access contacts denied."},
          Case{CNAuthorizationStatus::Restricted, "Permission to access contacts denied."},
          Case{CNAuthorizationStatus::Limited, "Unknown authorization status = limited, returning false"}}) {
        CNContactStore::setAuthorizationStatus(c.status);
        // Three of the four statuses share a line, so growth is measured and not the total: when
        // Restricted comes up, the two cases before it have logged the line four times and six are
        // expected.
        int before = countLogged(c.line);
        EXPECT_EQ(call("'davoIsContactInAddressBook'"), "false");
        EXPECT_EQ(call("'davoAddReceiptsEmailAddress'"), "false");
        EXPECT_EQ(countLogged(std::string("[info] ") + c.line), before + 2) << c.line;
    }
    // Checked after all four statuses, so a prompt raised under NotDetermined and left open would
    // still be seen here, as would a contact stored by one of the refused add calls.
    EXPECT_FALSE(CNContactStore::isShowingAccessPrompt());
    EXPECT_TRUE(CNContactStore::allContacts().empty());
}

TEST_F(ContactCommandsTest, TheReceiptsContactIsAddedEveryTimeAndFoundByItsExactAddress) {
    loadRuntime();
    CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::Authorized);
    // The same address in capitals, stored as a second address, makes a lookup that ignored case
    // answer true. The cast to unsigned char is needed because toupper is undefined for negative
    // char values.
    std::string shouted = address;
    for (auto& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    person("Shouty", {"someone@example.com", shouted});
    EXPECT_EQ(call("'davoIsContactInAddressBook'"), "false");

    // The extra argument changes nothing, and the second call adds another contact without looking
    // for the first.
    EXPECT_EQ(call("'davoAddReceiptsEmailAddress', 'ignored'"), "true");
    EXPECT_EQ(call("'davoAddReceiptsEmailAddress'"), "true");
    EXPECT_EQ(countLogged("[info] Successfully added new contact."), 2);
    EXPECT_EQ(call("'davoIsContactInAddressBook'"), "true");

    // Contacts come back in the order they were added: index 0 is Shouty, and 1 and 2 are the two
    // made by the command.
    auto contacts = CNContactStore::allContacts();
    ASSERT_EQ(contacts.size(), 3u);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(contacts[i].givenName, "Tallyvane");
        EXPECT_EQ(contacts[i].familyName, "Receipts Forwarder");
        ASSERT_EQ(contacts[i].emailAddresses.size(), 1u);
        EXPECT_EQ(contacts[i].emailAddresses[0].label, "Email");
        EXPECT_EQ(contacts[i].emailAddresses[0].value, address);
    }
}

TEST_F(ContactCommandsTest, StoreFailuresAnswerFalse) {
    loadRuntime();
    CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::Authorized);
    CNContactStore::setFailsWriting(true);
    EXPECT_EQ(call("'davoAddReceiptsEmailAddress'"), "false");
    EXPECT_TRUE(logged("[info] Failed to add new contact."));
    CNContactStore::setFailsWriting(false);
    // This has to succeed for the next check to mean something: with no matching contact stored,
    // the lookup would answer false even if reading worked.
    ASSERT_EQ(call("'davoAddReceiptsEmailAddress'"), "true");
    CNContactStore::setFailsReading(true);
    EXPECT_EQ(call("'davoIsContactInAddressBook'"), "false");
}

TEST_F(ContactCommandsTest, ThePickerHandsTheChosenAddressToTheLatestCallback) {
    auto root = launchApp();
    ASSERT_TRUE(root);
    auto single = person("Ann", {"ann@example.com"});
    auto twice = person("Bo", {"bo@home.example", "bo@work.example"});
    auto none = person("Cy", {});
    eval("var chosen = []; function choose(a) { chosen.push(a); }");

    // The command wants exactly one argument here: none is refused, and so are two, although the
    // first of them is a function.
    EXPECT_EQ(call("'davoChooseContact'"), "false");
    EXPECT_EQ(call("'davoChooseContact', choose, 1"), "false");
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // While a picker shows, another cannot be presented and takes its white bars back.
    EXPECT_EQ(call("'davoChooseContact', function () { chosen.push('stale'); }"), "true");
    // The first picker has to be up before the second call, or nothing would stand in the way of
    // the second one.
    settle();
    EXPECT_EQ(call("'davoChooseContact', choose"), "true");
    // True was answered although the second picker cannot come up; the picker fetched next is
    // still the one from the first call.
    EXPECT_TRUE(barTintIs(UIColorTallyvane::brandDarkGreen()));
    auto picker = std::dynamic_pointer_cast<CNContactPickerViewController>(root->presentedViewController());
    ASSERT_TRUE(picker);
    picker->tapCancel();
    settle();

    // A contact with one address is chosen at once.
    EXPECT_EQ(call("'davoChooseContact', choose"), "true");
    settle();
    picker = std::dynamic_pointer_cast<CNContactPickerViewController>(root->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_TRUE(barTintIs(UIColor::whiteColor()));
    EXPECT_FALSE(picker->tapContact(none.identifier));  // no address: greyed out
    EXPECT_TRUE(picker->tapContact(single.identifier));
    // Read before settling: the callback has run and the bar is green again by now, while the
    // dismissal is checked only after the settle below. The single entry also shows that neither
    // the cancelled picker nor the replaced callback pushed anything.
    EXPECT_EQ(evalString("chosen.join('|')"), "ann@example.com");
    EXPECT_TRUE(barTintIs(UIColorTallyvane::brandDarkGreen()));
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // Two addresses: the card opens and the tapped address is chosen.
    EXPECT_EQ(call("'davoChooseContact', choose"), "true");
    settle();
    picker = std::dynamic_pointer_cast<CNContactPickerViewController>(root->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->tapContact(twice.identifier));
    EXPECT_EQ(evalString("chosen.join('|')"), "ann@example.com");
    EXPECT_TRUE(picker->tapContactProperty("emailAddresses", 1));
    EXPECT_EQ(evalString("chosen.join('|')"), "ann@example.com|bo@work.example");
}

TEST_F(ContactCommandsTest, CancellingOrFailingToPresentRestoresTheBarTint) {
    loadRuntime();
    eval("var chosen = []; function choose(a) { chosen.push(a); }");
    // No page to present from: no picker, and the white bars do not linger.
    EXPECT_EQ(call("'davoChooseContact', choose"), "true");
    // The call above answered true with nothing to present from, so the answer tells that the call
    // was accepted, not that a picker is showing.
    EXPECT_TRUE(barTintIs(UIColorTallyvane::brandDarkGreen()));

    auto root = launchApp();
    ASSERT_TRUE(root);
    // Defined again after the launch, so that the count below starts from an empty array whatever
    // the launch did to the script names.
    eval("var chosen = []; function choose(a) { chosen.push(a); }");
    EXPECT_EQ(call("'davoChooseContact', choose"), "true");
    settle();
    auto picker = std::dynamic_pointer_cast<CNContactPickerViewController>(root->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_TRUE(barTintIs(UIColor::whiteColor()));
    EXPECT_TRUE(picker->tapCancel());
    settle();
    // Zero entries means the callback was not called at all; a call without an address would have
    // pushed an undefined entry.
    EXPECT_EQ(evalString("chosen.length"), "0");
    EXPECT_TRUE(barTintIs(UIColorTallyvane::brandDarkGreen()));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}
// A person reads the picker's contacts, opens a card and taps an address; Cancel chooses nothing.
// The page under the picker is out of reach, each refusal naming the part of the sheet over it,
// where a contact's row or the card's way back lies over the page's button too.
TEST_F(ContactCommandsTest, APersonReadsThePickersContactsAndTheCardsAddresses) {
    auto root = launchApp();
    ASSERT_TRUE(root);
    // The heights put the buttons under different parts of the picker: Top, from 60 to 90, meets
    // the sheet itself, while Under Ann, from 110 to 140, and Middle, from 400 to 430, lie beneath
    // its content.
    for (auto [title, y] :
         {std::pair{"Top", 60.0}, std::pair{"Under Ann", 110.0}, std::pair{"Middle", 400.0}})
        root->view()->addSubview(UIButton::buttonWithTitle(
            title, [] {}, CGRect(20, y, 100, 30)));
    person("Ann", {"ann@example.com"});
    person("Bo", {"bo@home.example", "bo@work.example"});
    person("Cy", {});
    eval("var chosen = []; function choose(a) { chosen.push(a); }");
    ASSERT_EQ(call("'davoChooseContact', choose"), "true");
    // Earlier lines are dropped because the whole log is compared below.
    SystemLog::clear();
    auto dumps = play(
        "dump page\ntap Cy\ntap Top\ntap Middle\ntap Under Ann\ntap Bo\ntap Top\ndump page\ntap "
        "bo@work.example\n",
        Refusals::Expected);
    EXPECT_EQ(SystemLog::lines(), (std::vector<std::string>{
                                      "line 2: tap: Cy is disabled: a tap on it does nothing",
                                      "line 3: tap: Top is covered by UIView #contactPicker.sheet",
                                      "line 4: tap: Middle is covered by UIView #contactPicker.content",
                                      "line 5: tap: Under Ann is covered by UIView #contactPicker.content",
                                      "line 7: tap: Top is covered by UIView #contactPicker.sheet",
                                  }));
    ASSERT_EQ(dumps.size(), 2u);
    // The rows are 44 high, so Cy as the third contact starts at 2 * 44 = 88. Its row is listed
    // but disabled, as it has no address to choose.
    for (const char* line : {"UILabel \"Contacts\"", "UIButton \"Cancel\"", "UIButton \"Ann\"",
                             "UIButton \"Bo\"", "UIButton \"Cy\" frame=(0,88,390,44) disabled"})
        EXPECT_NE(dumps[0].find(line), std::string::npos) << line << "\n" << dumps[0];
    // The card shows the name as a label and each address as a button, and the list's rows are
    // gone from the dump.
    EXPECT_NE(dumps[1].find("UILabel \"Bo\""), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("UIButton \"bo@home.example\""), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find("\"Ann\""), std::string::npos) << dumps[1];
    settle();
    EXPECT_EQ(evalString("chosen.join('|')"), "bo@work.example");

    // A second picker after a finished one: Cancel must leave the earlier entry as the only one.
    ASSERT_EQ(call("'davoChooseContact', choose"), "true");
    dumps = play("dump page\ntap Cancel\n");
    settle();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("UIButton \"Ann\""), std::string::npos) << dumps[0];
    EXPECT_EQ(evalString("chosen.join('|')"), "bo@work.example");
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// The open card's "Contacts" goes back to the list, where another contact can be picked or the
// picker cancelled.
TEST_F(ContactCommandsTest, TheCardsWayBackReturnsToTheListWherePickingAndCancelStillWork) {
    auto root = launchApp();
    ASSERT_TRUE(root);
    person("Ann", {"ann@example.com"});
    person("Bo", {"bo@home.example", "bo@work.example"});
    // The whole argument list is kept as JSON, so an extra argument or a value that is not plain
    // text would show in the comparison.
    eval("var chosen = []; function choose() { chosen.push(JSON.stringify([].slice.call(arguments))); }");
    ASSERT_EQ(call("'davoChooseContact', choose"), "true");
    auto dumps = play("dump page\ntap Bo\ndump page\ntap Contacts\ndump page\ntap Ann\n");
    ASSERT_EQ(dumps.size(), 3u);
    // On the list "Contacts" is only the title label. On the card it is a button and the label is
    // gone, which leaves the played "tap Contacts" one view to mean.
    EXPECT_EQ(dumps[0].find("UIButton \"Contacts\""), std::string::npos) << dumps[0];
    for (const char* line : {"UIButton \"Contacts\" frame=(8,0,100,44)", "UIButton \"Cancel\"",
                             "UILabel \"Bo\"", "UIButton \"bo@work.example\""})
        EXPECT_NE(dumps[1].find(line), std::string::npos) << line << "\n" << dumps[1];
    EXPECT_EQ(dumps[1].find("UILabel \"Contacts\""), std::string::npos) << dumps[1];
    // Comparing the full text covers frames and disabled states too, so the list has to come back
    // exactly as it was.
    EXPECT_EQ(dumps[2], dumps[0]);
    settle();
    EXPECT_EQ(evalString("chosen.join(' / ')"), R"(["ann@example.com"])");
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // Now Cancel follows a visit to the card: having opened Bo must not count as a choice.
    ASSERT_EQ(call("'davoChooseContact', choose"), "true");
    dumps = play("tap Bo\ntap Contacts\ndump page\ntap Cancel\n");
    settle();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("UIButton \"Ann\""), std::string::npos) << dumps[0];
    EXPECT_EQ(evalString("chosen.join(' / ')"), R"(["ann@example.com"])");
    EXPECT_EQ(root->presentedViewController(), nullptr);
}
