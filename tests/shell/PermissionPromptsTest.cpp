#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/avfoundation/AVCaptureDevice.h"
#include "platform/contacts/CNContactStore.h"
#include "platform/corelocation/CLLocationManager.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UITextField.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"
#include "tests/shell/ShellAppFixture.h"
#include "tests/support/FreshDevice.h"

// The system's permission prompts as a person meets them: in front of the page, which is out of
// reach under them, answered by a tap on their buttons; the answer reaches the scripts' callback
// once and stands from then on, also on the next launch on the same home.
class PermissionPromptsTest : public ShellAppFixture {
protected:
    void SetUp() override {
        ShellAppFixture::SetUp();
        FreshDevice::reset();
    }
    // A device on which nobody has answered yet.
    static void forgetAnswers() {
        FileSystem::removeItem(answersPath());
        FreshDevice::reset();
    }
    void TearDown() override {
        settle();
        AppDriver::reset();
        FreshDevice::reset();
        ShellAppFixture::TearDown();
    }
    // The app launched, with a page in front whose button a tap under a prompt cannot reach.
    void launchWithButton() {
        auto root = launchApp();
        ASSERT_TRUE(root);
        auto page = std::make_shared<UIViewController>();
        page->view()->addSubview(UIButton::buttonWithTitle(
            "Under", [] {}, CGRect(20, 100, 100, 30)));
        root->presentViewController(page, false, nullptr);
        settle();
        recordCalls();
    }
    // The command called with record, and what record saw before the command answered.
    std::string ask(const std::string& command) {
        return evalString("calls = []; var answer = davoCall('" + command +
                          "', record); JSON.stringify(calls) + ' ' + answer");
    }
    static std::string usage(const std::string& key) {
        return NSBundle::mainBundle().stringForInfoDictionaryKey(key, "");
    }
    static void expectShows(const std::string& dump, const std::vector<std::string>& lines) {
        for (const auto& line : lines) EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    }
    // Where the README says the device keeps the user's answers and its address book.
    static std::string answersPath() { return AppContainer::libraryDirectory() + "/Privacy.json"; }
    static std::string addressBookPath() { return AppContainer::libraryDirectory() + "/AddressBook.json"; }
    static std::string kept() { return FileSystem::readFile(answersPath()).value_or("(none)"); }
};

// Contacts: the prompt names the app and carries its usage text; the page under it is out of reach,
// a tap beside the prompt is refused, as only its buttons close it, and no key reaches the page;
// "OK" calls back once with true and leaves the page as it was; a second ask answers inside the
// call, with no prompt, on this launch and the next.
TEST_F(PermissionPromptsTest, ThePlayedContactsPromptAnswersOnceAndItsAnswerStands) {
    launchWithButton();
    EXPECT_EQ(ask("davoAskReadContactPermission"), "[] true");
    SystemLog::clear();
    auto dumps =
        play("dump page\ntap Under\ntap-outside\nkey return\ntap OK\ndump page\n", Refusals::Expected);
    EXPECT_EQ(
        SystemLog::lines(),
        (std::vector<std::string>{"line 2: tap: Under is covered by UIView #privacyPrompt.dimming",
                                  "line 3: tap-outside: the permission prompt \"\u201CTallyvane\u201D Would "
                                  "Like to Access Your Contacts\" takes no tap beside it: only its buttons "
                                  "close it (Don't Allow, OK)",
                                  "line 4: key: no text input has the focus"}));
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_FALSE(usage("NSContactsUsageDescription").empty());
    expectShows(dumps[0], {"UILabel \"\u201CTallyvane\u201D Would Like to Access Your Contacts\"",
                           "UILabel \"" + usage("NSContactsUsageDescription") + "\"",
                           "UIButton \"Don't Allow\"", "UIButton \"OK\""});
    EXPECT_EQ(dumps[0].find("Under"), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[1].find("Would Like"), std::string::npos) << dumps[1];
    expectShows(dumps[1], {"UIButton \"Under\""});
    settle();
    EXPECT_EQ(recordedCalls(), "[[true]]");

    EXPECT_EQ(ask("davoAskReadContactPermission"), "[[true]] true");
    EXPECT_FALSE(CNContactStore::isShowingAccessPrompt());
    EXPECT_NE(kept().find("\"contacts\": \"authorized\""), std::string::npos) << kept();
    CNContactStore::reset();  // the next launch on this home
    EXPECT_EQ(ask("davoAskWriteContactPermission"), "[[true]] true");
    EXPECT_FALSE(CNContactStore::isShowingAccessPrompt());
}

// Camera: each answer reaches the callback once, later, on the main queue, and stands.
TEST_F(PermissionPromptsTest, ThePlayedCameraPromptHandsOnTheAnswerTappedAndKeepsIt) {
    launchWithButton();
    for (auto [button, granted] : {std::pair{"OK", "true"}, std::pair{"Don't Allow", "false"}}) {
        SCOPED_TRACE(button);
        forgetAnswers();
        EXPECT_EQ(ask("davoAskCameraPermission"), "[] true");
        auto dumps = play("dump page\ntap " + std::string(button) + "\ndump page\n");
        ASSERT_EQ(dumps.size(), 2u);
        expectShows(dumps[0], {"UILabel \"\u201CTallyvane\u201D Would Like to Access the Camera\"",
                               "UILabel \"" + usage("NSCameraUsageDescription") + "\"",
                               "UIButton \"Don't Allow\"", "UIButton \"OK\""});
        expectShows(dumps[1], {"UIButton \"Under\""});
        settle();
        EXPECT_EQ(recordedCalls(), std::string("[[") + granted + "]]");

        AVCaptureDevice::reset();  // the next launch on this home
        EXPECT_EQ(ask("davoAskCameraPermission"), "[] true");
        EXPECT_FALSE(AVCaptureDevice::isShowingAccessPrompt(AVMediaTypeVideo));
        settle();
        EXPECT_EQ(recordedCalls(), std::string("[[") + granted + "]]");
    }
}

// Location: the report that follows the request is passed over, the answer tapped reaches the
// callback once as (services on, authorized), and "Allow Once" lasts only this launch.
TEST_F(PermissionPromptsTest, EachPlayedLocationAnswerCallsBackOnceAndLastsAsItSays) {
    struct Case {
        const char* button;
        const char* calls;
        const char* line;
        const char* nextLaunch;  // what a second ask on the next launch calls back with at once
    };
    launchWithButton();
    for (const Case& c :
         {Case{"Allow While Using App", "[[true,true]]", "YES, authorized: YES", "[[true,true]] true"},
          Case{"Allow Once", "[[true,true]]", "YES, authorized: YES", "[] true"},
          Case{"Don't Allow", "[[true,false]]", "YES, authorized: NO", "[[true,false]] true"}}) {
        SCOPED_TRACE(c.button);
        forgetAnswers();
        EXPECT_EQ(ask("davoAskLocationPermission"), "[] true");
        settle();
        EXPECT_EQ(recordedCalls(), "[]");
        std::string line =
            std::string("[info] Invoking localization permission callback with GPS enabled: ") + c.line;
        int before = countLogged(line);
        auto dumps = play("dump page\ntap " + std::string(c.button) + "\ndump page\n");
        ASSERT_EQ(dumps.size(), 2u);
        expectShows(dumps[0], {"UILabel \"Allow \u201CTallyvane\u201D to use your location?\"",
                               "UILabel \"" + usage("NSLocationWhenInUseUsageDescription") + "\"",
                               "UIButton \"Allow Once\"", "UIButton \"Allow While Using App\"",
                               "UIButton \"Don't Allow\""});
        expectShows(dumps[1], {"UIButton \"Under\""});
        settle();
        EXPECT_EQ(recordedCalls(), c.calls);
        EXPECT_EQ(countLogged(line), before + 1);

        // This launch: answered at once, no prompt.
        EXPECT_EQ(ask("davoAskLocationPermission"), std::string(c.calls) + " true");
        CLLocationManager::reset();  // the next launch on this home
        EXPECT_EQ(ask("davoAskLocationPermission"), c.nextLaunch);
        EXPECT_EQ(CLLocationManager::isShowingAuthorizationPrompt(), std::string(c.nextLaunch) == "[] true");
        if (CLLocationManager::isShowingAuthorizationPrompt()) play("tap Don't Allow\n");
        settle();
    }
}

// The prompt takes the keyboard from the input focused under it, which gets it back once the
// prompt has gone: what is typed meanwhile reaches nothing under the prompt.
TEST_F(PermissionPromptsTest, ThePromptTakesTheKeyboardAndGivesItBack) {
    launchWithButton();
    auto field = std::make_shared<UITextField>(CGRect(20, 200, 200, 30));
    frontController()->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(ask("davoAskCameraPermission"), "[] true");
    play("wait 0.1\ntype abc\n", Refusals::Expected);
    EXPECT_FALSE(field->isFirstResponder());
    play("tap OK\ntype de\n");
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(field->text(), "de");
}

// A person reads the prompt's whole title and message: each wraps at the alert's width, the
// title in two lines of the bold font, the message in the lines of the smaller one it needs, and
// the alert grows with them, in the middle of the window, its buttons under them.
TEST_F(PermissionPromptsTest, ThePlayedPromptShowsItsWholeTitleAndMessage) {
    launchWithButton();
    struct Case {
        const char* name;
        std::string ask;  // script that asks
        std::string title;
        std::string message;
        std::string alert;  // the alert's line, then the message's and the buttons' frames
        std::vector<std::string> frames;
        std::vector<std::string> buttons;
    };
    std::vector<Case> cases = {
        {"contacts",
         "davoCall('davoAskReadContactPermission', record)",
         "\u201CTallyvane\u201D Would Like to Access Your Contacts",
         usage("NSContactsUsageDescription"),
         "UIView #privacyPrompt.alert frame=(60,341,270,162)",
         {"(0,42,270,32)", "(0,74,270,44)", "(0,118,270,44)"},
         {"Don't Allow", "OK"}},
        {"notifications",
         "davoCall('davoPushNotificationManagerBridge', 'register', 42)",
         "\u201CTallyvane\u201D Would Like to Send You Notifications",
         "Notifications may include alerts, sounds, and icon badges. These can be configured in Settings.",
         "UIView #privacyPrompt.alert frame=(60,333,270,178)",
         {"(0,42,270,48)", "(0,90,270,44)", "(0,134,270,44)"},
         {"Don't Allow", "Allow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetAnswers();
        eval(c.ask);
        auto dumps = play("dump\ndump page\ntap " + c.buttons[1] + "\ndump page\n");
        ASSERT_EQ(dumps.size(), 3u);
        std::string lines = "    " + c.alert + "\n" + "      UILabel \"" + c.title +
                            "\" frame=(0,0,270,42)\n" + "      UILabel \"" + c.message +
                            "\" frame=" + c.frames[0] + "\n" + "      UIButton \"" + c.buttons[0] +
                            "\" frame=" + c.frames[1] + "\n" + "      UIButton \"" + c.buttons[1] +
                            "\" frame=" + c.frames[2] + "\n";
        expectShows(dumps[0], {lines});
        expectShows(dumps[1], {"UILabel \"" + c.title + "\" frame=(0,0,270,42)",
                               "UILabel \"" + c.message + "\" frame=" + c.frames[0]});
        EXPECT_EQ(dumps[2].find("Would Like"), std::string::npos) << dumps[2];
        expectShows(dumps[2], {"UIButton \"Under\""});
    }
}

// A usage text taller than the window allows scrolls inside the prompt, which fills the safe area,
// its buttons in sight under it and tapped there.
TEST_F(PermissionPromptsTest, APlayedPromptWhoseUsageTextIsTallerThanTheWindowScrollsItAboveTheButtons) {
    launchWithButton();
    forgetAnswers();
    // 200 words of 8 letters, four to a line: 50 lines of 16 points.
    std::string usageText;
    for (int i = 0; i < 200; ++i) usageText += (i ? " " : "") + std::string("receipts");
    struct KeptUsage {
        std::string kept = usage("NSCameraUsageDescription");
        ~KeptUsage() { NSBundle::mainBundle().setInfoValue("NSCameraUsageDescription", Value(kept)); }
    } keptUsage;
    NSBundle::mainBundle().setInfoValue("NSCameraUsageDescription", Value(usageText));
    EXPECT_EQ(ask("davoAskCameraPermission"), "[] true");
    auto dumps =
        play("dump\nscroll \u201CTallyvane\u201D Would Like to Access the Camera 400\ndump page\ntap OK\n");
    ASSERT_EQ(dumps.size(), 2u);
    // 763 points of safe area: 675 of texts over the two buttons.
    expectShows(dumps[0], {"    UIView #privacyPrompt.alert frame=(60,47,270,763)\n"
                           "      UIScrollView frame=(0,0,270,675)\n"
                           "        UILabel \"\u201CTallyvane\u201D Would Like to Access the Camera\" "
                           "frame=(0,0,270,42)\n"
                           "        UILabel \"" +
                           usageText +
                           "\" frame=(0,42,270,800)\n"
                           "      UIButton \"Don't Allow\" frame=(0,675,270,44)\n"
                           "      UIButton \"OK\" frame=(0,719,270,44)\n"});
    // Scrolled to its end, the title is out of sight, the buttons are not.
    EXPECT_EQ(dumps[1].find("Would Like"), std::string::npos) << dumps[1];
    expectShows(dumps[1],
                {"UIButton \"Don't Allow\" frame=(0,675,270,44)", "UIButton \"OK\" frame=(0,719,270,44)"});
    settle();
    EXPECT_EQ(recordedCalls(), "[[true]]");
}

// Asked together, the prompts come one after the other, each once the one before is answered,
// and each answer reaches only its own callback.
TEST_F(PermissionPromptsTest, PromptsAskedTogetherComeOneAfterTheOther) {
    launchWithButton();
    eval(
        "davoCall('davoAskCameraPermission', function (g) { record('camera', g); });"
        "davoCall('davoAskReadContactPermission', function (g) { record('contacts', g); });"
        "davoCall('davoAskLocationPermission', function (e, a) { record('location', e, a); });"
        "davoCall('davoGalleryRequestAuthorization', function (g) { record('photos', g); });");
    auto dumps = play(
        "dump page\ntap OK\ndump page\ntap Don't Allow\ndump page\ntap Allow While Using App\n"
        "dump page\ntap OK\ndump page\n");
    ASSERT_EQ(dumps.size(), 5u);
    expectShows(dumps[0], {"Would Like to Access the Camera"});
    expectShows(dumps[1], {"Would Like to Access Your Contacts"});
    expectShows(dumps[2], {"to use your location?"});
    expectShows(dumps[3], {"UILabel \"\u201CTallyvane\u201D Would Like to Access Your Photos\"",
                           "UILabel \"" + usage("NSPhotoLibraryUsageDescription") + "\""});
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(dumps[i].find("Under"), std::string::npos) << dumps[i];
    expectShows(dumps[4], {"UIButton \"Under\""});
    settle();
    EXPECT_EQ(recordedCalls(),
              R"([["camera",true],["contacts",false],["location",true,true],["photos",true]])");
}

// Notifications: registering has the push SDK ask the system, whose prompt the user answers; the
// permission state follows the answer, and a registration on the next launch asks no more.
TEST_F(PermissionPromptsTest, ThePlayedNotificationsPromptDecidesWhetherPushesAreEnabled) {
    launchWithButton();
    for (auto [button, enabled] : {std::pair{"Allow", "true"}, std::pair{"Don't Allow", "false"}}) {
        SCOPED_TRACE(button);
        forgetAnswers();
        auto bridge = [this](const std::string& arguments) {
            return evalString("String(davoCall('davoPushNotificationManagerBridge', " + arguments + "))");
        };
        EXPECT_EQ(bridge("'register', 42"), "true");
        EXPECT_EQ(bridge("'pushNotificationsAreEnabled', null"), "false");
        auto dumps = play("dump page\ntap " + std::string(button) + "\ndump page\n");
        ASSERT_EQ(dumps.size(), 2u);
        expectShows(dumps[0],
                    {"UILabel \"\u201CTallyvane\u201D Would Like to Send You Notifications\"",
                     "UILabel \"Notifications may include alerts, sounds, and icon badges. These can be "
                     "configured in Settings.\"",
                     "UIButton \"Don't Allow\"", "UIButton \"Allow\""});
        expectShows(dumps[1], {"UIButton \"Under\""});
        EXPECT_EQ(bridge("'pushNotificationsAreEnabled', null"), enabled);

        UNUserNotificationCenter::currentNotificationCenter().reset();  // the next launch on this home
        EXPECT_EQ(bridge("'registerOnStartup', 'u7'"), "true");
        EXPECT_EQ(PermissionPrompts::shownPrompt().has_value(), false);
        EXPECT_EQ(bridge("'pushNotificationsAreEnabled', null"), enabled);
    }
}

// With contacts allowed at the prompt, the picker lists the contacts of the home's address book,
// and a contact with two addresses opens its card, whose address is chosen.
TEST_F(PermissionPromptsTest, ThePickerListsTheHomesAddressBookOnceContactsAreAllowed) {
    ASSERT_TRUE(FileSystem::writeAtomically(addressBookPath(), R"({"contacts": [
        {"givenName": "Ann", "familyName": "Lee", "emailAddresses": ["ann@example.com"]},
        {"givenName": "Bo", "emailAddresses": [{"label": "home", "value": "bo@home.example"},
                                               {"label": "work", "value": "bo@work.example"}],
         "phoneNumbers": ["+1 555 0100"]},
        {"givenName": "Cy", "imageFile": "cy.jpg"}]})"));
    ASSERT_TRUE(FileSystem::writeAtomically(AppContainer::libraryDirectory() + "/cy.jpg", "photo bytes"));
    CNContactStore::reset();
    ASSERT_TRUE(launchApp());
    recordCalls();
    eval(
        "davoCall('davoAskReadContactPermission', function (granted) {"
        "  record('allowed', granted); davoCall('davoChooseContact', function (a) { record(a); }); });");
    auto dumps = play("tap OK\nwait 1\ndump page\ntap Bo\ndump page\ntap bo@work.example\n");
    ASSERT_EQ(dumps.size(), 2u);
    expectShows(dumps[0], {"UIButton \"Ann Lee\"", "UIButton \"Bo\"", "disabled"});
    expectShows(dumps[1], {"UILabel \"Bo\"", "UIButton \"bo@home.example\"", "UIButton \"bo@work.example\""});
    settle();
    EXPECT_EQ(recordedCalls(), R"([["allowed",true],["bo@work.example"]])");
    auto contacts = CNContactStore::allContacts();
    ASSERT_EQ(contacts.size(), 3u);
    EXPECT_EQ(contacts[1].emailAddresses[1].label, "work");
    ASSERT_EQ(contacts[1].phoneNumbers.size(), 1u);
    EXPECT_EQ(contacts[1].phoneNumbers[0].value.stringValue, "+1 555 0100");
    EXPECT_EQ(contacts[2].imageData, "photo bytes");
    // What the new app's contacts reader enumerates, with only the keys it asks for.
    std::vector<std::string> names;
    ASSERT_TRUE(CNContactStore().enumerateContactsWithFetchRequest(
        {{CNContactGivenNameKey}},
        [&names](const CNContact& contact, bool&) { names.push_back(contact.givenName); }));
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bo", "Cy"}));
}

// The callback of the answer opens the picker on later turns, through the queue the answer is
// handed on from: the next event, played at once, meets the picker as a person who taps its first
// row when it comes up does, and the row chosen closes it.
TEST_F(PermissionPromptsTest, AnEventRightAfterTheAnswerMeetsThePickerTheCallbackOpens) {
    ASSERT_TRUE(FileSystem::writeAtomically(addressBookPath(), R"({"contacts": [
        {"givenName": "Ann", "familyName": "Lee", "emailAddresses": ["ann@example.com"]},
        {"givenName": "Bo", "emailAddresses": ["bo@example.com"]}]})"));
    CNContactStore::reset();
    auto root = launchApp();
    ASSERT_TRUE(root);
    root->view()->addSubview(UIButton::buttonWithTitle(
        "Under", [] {}, CGRect(20, 100, 100, 30)));
    recordCalls();
    auto before = play("dump\n");
    eval(
        "davoCall('davoAskReadContactPermission', function (granted) {"
        "  record('allowed', granted); davoCall('davoChooseContact', function (a) { record(a); }); });");
    auto after = play("tap OK\ntap Ann Lee\ndump\n");
    EXPECT_EQ(recordedCalls(), R"([["allowed",true],["ann@example.com"]])");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after, before);
    expectShows(after[0], {"UIButton \"Under\""});
    EXPECT_EQ(after[0].find("Ann Lee"), std::string::npos) << after[0];
}

TEST_F(PermissionPromptsTest, AnAddressBookThatIsNoneSaysSoAndTheDeviceHasNoContacts) {
    ASSERT_TRUE(FileSystem::writeAtomically(addressBookPath(), R"({"people": []})"));
    CNContactStore::reset();
    SystemLog::clear();
    EXPECT_TRUE(CNContactStore::allContacts().empty());
    ASSERT_EQ(SystemLog::lines().size(), 1u);
    EXPECT_NE(SystemLog::lines()[0].find("AddressBook.json is no address book"), std::string::npos)
        << SystemLog::lines()[0];
}

// Each entry of the book that is no contact, and each field of the wrong kind, is left out with a
// line that names the entry's index and the field; the rest of the entry is kept.
TEST_F(PermissionPromptsTest, AnAddressBookSaysEachEntryAndFieldItSkips) {
    ASSERT_TRUE(FileSystem::writeAtomically(addressBookPath(), R"({"contacts": [
        "Ann Lee",
        {"givenName": "Bo", "emailAddresses": "bo@example.com", "phoneNumbers": ["+1 555 0100", 7]},
        {"givenName": ["Cy"], "familyName": "Ng", "emailAddresses": [{"label": 1, "value": "cy@example.com"},
                                                                     {"value": "cy@work.example"}],
         "imageFile": false, "identifier": 3},
        {"givenName": "Di", "identifier": "di"}, {"givenName": "Di", "identifier": "di"}, {"givenName": "Di"},
        {"givenName": "Di"}]})"));
    CNContactStore::reset();
    SystemLog::clear();
    auto contacts = CNContactStore::allContacts();
    const std::string at = addressBookPath() + ": contact ";
    const std::string item =
        " is skipped: it is neither a text nor an object with a text \"value\" and an "
        "optional text \"label\"";
    EXPECT_EQ(SystemLog::lines(), (std::vector<std::string>{
                                      at + "0 is skipped: it is not an object",
                                      at + "1: \"emailAddresses\" is skipped: it is not an array",
                                      at + "1: \"phoneNumbers\" item 1" + item,
                                      at + "2: \"givenName\" is skipped: it is not a text",
                                      at + "2: \"emailAddresses\" item 0" + item,
                                      at + "2: \"imageFile\" is skipped: it is not a text",
                                      at + "2: \"identifier\" is skipped: it is not a text",
                                      at + "4: \"identifier\" is skipped: another contact has it",
                                  }));
    ASSERT_EQ(contacts.size(), 6u);
    EXPECT_EQ(contacts[0].givenName, "Bo");
    EXPECT_TRUE(contacts[0].emailAddresses.empty());
    ASSERT_EQ(contacts[0].phoneNumbers.size(), 1u);
    EXPECT_EQ(contacts[0].phoneNumbers[0].value.stringValue, "+1 555 0100");
    EXPECT_EQ(contacts[1].familyName, "Ng");
    ASSERT_EQ(contacts[1].emailAddresses.size(), 1u);
    EXPECT_EQ(contacts[1].emailAddresses[0].value, "cy@work.example");
    // Every contact has an identifier of its own: entries alike are told apart by their turn.
    EXPECT_EQ(contacts[2].identifier, "di");
    EXPECT_EQ(contacts[4].identifier.rfind("book-", 0), 0u) << contacts[4].identifier;
    EXPECT_EQ(contacts[5].identifier, contacts[4].identifier + "-2");
    EXPECT_EQ(contacts[3].identifier.rfind("book-", 0), 0u) << contacts[3].identifier;
    EXPECT_NE(contacts[3].identifier.substr(0, 37), contacts[4].identifier);
}
