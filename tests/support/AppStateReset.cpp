/*
 * Puts the app's process-wide services back in one pass, partly through static resets and partly
 * through shared instances. It runs on the calling thread and keeps no state of its own, so a test
 * calls it before launching the app.
 */
#include "tests/support/AppStateReset.h"

#include "platform/analytics/AnalyticsApp.h"
#include "platform/backgroundtasks/BGTaskScheduler.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/SystemLog.h"
#include "platform/html/HTMLRendererFonts.h"
#include "platform/oauth/OAuthSignIn.h"
#include "platform/passkit/PKAddPaymentPassViewController.h"
#include "platform/passkit/PKPassLibrary.h"
#include "platform/push/PushMessaging.h"
#include "platform/security/Keychain.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"

void AppStateReset::resetForLaunch() {
    AppDriver::reset();
    SystemLog::setEchoToStandardError(false);
    SystemLog::clear();
    AnalyticsApp::reset();
    HTMLRendererFonts::reset();
    // A test that changed the default would otherwise pass its choice on to the next one.
    Keychain::setDefaultAccessibility(KeychainAccessibility::WhenUnlocked);
    BGTaskScheduler::sharedScheduler().reset();
    PushMessaging::shared().reset();
    UNUserNotificationCenter::currentNotificationCenter().reset();
    PKPassLibrary::reset();
    PKAddPaymentPassViewController::reset();
    OAuthSignIn::sharedInstance().reset();
}
