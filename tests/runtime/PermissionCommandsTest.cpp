/*
 * Calls the storage, camera, contacts and location permission commands from script against a
 * simulated device and checks what each one answers and when its callback runs. Callback arguments
 * and answers go into one script array, `seen`, so the order in its joined text is the evidence:
 * "true|answer:true" means the callback ran inside the call, "answer:true|true" that it came
 * afterwards. A test sets a status or answers a prompt, then turns the main run loop by hand to
 * let queued callbacks through.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/avfoundation/AVCaptureDevice.h"
#include "platform/contacts/CNContactStore.h"
#include "platform/corelocation/CLLocationManager.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/FreshDevice.h"
#include "tests/support/ScriptFixture.h"

class PermissionCommandsTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        FreshDevice::reset();
        loadRuntime();
        // `record` joins its arguments with commas, so a callback given two values leaves a single
        // entry such as "true,false".
        eval(
            "var seen = []; function record() { seen.push(Array.prototype.slice.call(arguments).join(',')); "
            "}");
    }
    void TearDown() override {
        // Runs whatever a test left queued before the base fixture is torn down, so that no
        // callback is carried into the next test.
        RunLoop::main().runUntilIdle();
        FreshDevice::reset();
        ScriptFixture::TearDown();
    }
    // Calls the command with `record` and logs its answer after whatever the callback saw.
    std::string ask(const std::string& command) {
        // Script evaluates the argument of push first, so a callback that runs inside davoCall is
        // recorded ahead of the answer.
        eval("seen.push('answer:' + davoCall('" + command + "', record));");
        return seen();
    }
    std::string seen() { return evalString("seen.join('|')"); }
};

TEST_F(PermissionCommandsTest, StorageCallsBackBeforeAnswering) {
    EXPECT_EQ(ask("davoAskStoragePermission"), "true|answer:true");
    // The command's own name counts as an argument, so leaving out the callback makes one provided
    // of two.
    EXPECT_EQ(evalString("String(davoCall('davoAskStoragePermission'))"), "false");
    EXPECT_TRUE(logged("[info] [davoAskStoragePermission] Not enough arguments (2 required, 1 provided)"));
}

TEST_F(PermissionCommandsTest, ShortCallsOfEveryPermissionCommandAnswerFalse) {
    for (const char* command : {"davoAskCameraPermission", "davoAskReadContactPermission",
                                "davoAskWriteContactPermission", "davoAskLocationPermission"}) {
        EXPECT_EQ(evalString(std::string("String(davoCall('") + command + "'))"), "false") << command;
        EXPECT_TRUE(logged(std::string("[") + command + "] Not enough arguments (2 required, 1 provided)"))
            << command;
    }
    // The argument check has to come before the request, so a refused call leaves no contacts or
    // location prompt on screen.
    EXPECT_FALSE(CNContactStore::isShowingAccessPrompt());
    EXPECT_FALSE(CLLocationManager::isShowingAuthorizationPrompt());
}

TEST_F(PermissionCommandsTest, DecidedContactsAccessCallsBackInsideTheCall) {
    for (const char* command : {"davoAskReadContactPermission", "davoAskWriteContactPermission"}) {
        CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::Authorized);
        eval("seen = [];");
        EXPECT_EQ(ask(command), "true|answer:true") << command;
        CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::Denied);
        eval("seen = [];");
        // The answer stays true although access is denied: it tells that the command was taken up,
        // while the callback's argument carries the permission.
        EXPECT_EQ(ask(command), "false|answer:true") << command;
        EXPECT_FALSE(CNContactStore::isShowingAccessPrompt());
    }
}

TEST_F(PermissionCommandsTest, UndecidedContactsAccessCallsBackLaterOnTheMainQueue) {
    EXPECT_EQ(ask("davoAskReadContactPermission"), "answer:true");
    ASSERT_TRUE(CNContactStore::isShowingAccessPrompt());
    // Half a minute of virtual time changes nothing, because the callback waits for the prompt's
    // answer and not for a timer.
    RunLoop::main().advance(30);
    EXPECT_EQ(seen(), "answer:true");

    ASSERT_TRUE(CNContactStore::answerAccessPrompt(true));
    EXPECT_EQ(seen(), "answer:true");  // the system's answer still has to reach the main queue
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "answer:true|true");
    EXPECT_EQ(CNContactStore::authorizationStatusForEntityType(CNEntityType::Contacts),
              CNAuthorizationStatus::Authorized);
}

TEST_F(PermissionCommandsTest, CameraAnswersAlwaysArriveLaterOnTheMainQueue) {
    AVCaptureDevice::setAuthorizationStatus(AVMediaTypeVideo, AVAuthorizationStatus::Authorized);
    // Unlike contacts, a status that is already decided does not bring the camera's callback into
    // the call.
    EXPECT_EQ(ask("davoAskCameraPermission"), "answer:true");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "answer:true|true");

    AVCaptureDevice::reset();
    eval("seen = [];");
    EXPECT_EQ(ask("davoAskCameraPermission"), "answer:true");
    ASSERT_TRUE(AVCaptureDevice::isShowingAccessPrompt(AVMediaTypeVideo));
    ASSERT_TRUE(AVCaptureDevice::answerAccessPrompt(AVMediaTypeVideo, false));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "answer:true|false");
}

TEST_F(PermissionCommandsTest, DecidedLocationAccessCallsBackAtOnce) {
    struct Case {
        CLAuthorizationStatus status;
        bool servicesOn;
        const char* seen;
        const char* line;
    };
    // The callback gets two independent values, location services on and access authorized. With
    // AuthorizedAlways and services off it sees "false,true" and the log says "NO, authorized:
    // YES".
    for (const Case& c :
         {Case{CLAuthorizationStatus::AuthorizedWhenInUse, true, "true,true|answer:true",
               "YES, authorized: YES"},
          Case{CLAuthorizationStatus::AuthorizedAlways, false, "false,true|answer:true",
               "NO, authorized: YES"},
          Case{CLAuthorizationStatus::Denied, true, "true,false|answer:true", "YES, authorized: NO"}}) {
        CLLocationManager::setAuthorizationStatus(c.status);
        CLLocationManager::setLocationServicesEnabled(c.servicesOn);
        eval("seen = [];");
        EXPECT_EQ(ask("davoAskLocationPermission"), c.seen);
        EXPECT_TRUE(logged(
            std::string("[info] Invoking localization permission callback with GPS enabled: ") + c.line));
        EXPECT_FALSE(CLLocationManager::isShowingAuthorizationPrompt());
    }
}

TEST_F(PermissionCommandsTest, UndecidedLocationSkipsTheFirstReportAndCallsOnlyTheNewestCallbackOnce) {
    // Two requests are pending on one undecided status; 'older' must not turn up in `seen`, since
    // the second callback replaces this one.
    eval("davoCall('davoAskLocationPermission', function () { seen.push('older'); });");
    EXPECT_EQ(ask("davoAskLocationPermission"), "answer:true");
    ASSERT_TRUE(CLLocationManager::isShowingAuthorizationPrompt());
    // The report that follows the request carries the undecided state and is passed over.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "answer:true");
    EXPECT_FALSE(logged("Invoking localization permission callback"));

    ASSERT_TRUE(CLLocationManager::answerAuthorizationPrompt("Allow While Using App"));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "answer:true|true,true");
    EXPECT_EQ(countLogged(
                  "[info] Invoking localization permission callback with GPS enabled: YES, authorized: YES"),
              1);

    // The manager is gone: later changes reach no one.
    CLLocationManager::setAuthorizationStatus(CLAuthorizationStatus::Denied);
    RunLoop::main().runUntilIdle();
    // A manager still listening would have added "true,false" here.
    EXPECT_EQ(seen(), "answer:true|true,true");
}
