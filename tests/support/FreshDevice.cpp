/*
 * Calls the reset of one device framework after another, so that state set by one test does not
 * reach the next. Notifications and push are reset through their shared instances, the rest
 * through static calls. The notification centre, push messaging, pass library and add-pass
 * controller are also reset by AppStateReset, so a test that uses both resets them twice.
 */
#include "tests/support/FreshDevice.h"

#include "platform/avfoundation/AVCaptureDevice.h"
#include "platform/avfoundation/AVCapturePhotoOutput.h"
#include "platform/contacts/CNContactStore.h"
#include "platform/corelocation/CLGeocoder.h"
#include "platform/corelocation/CLLocationManager.h"
#include "platform/passkit/PKAddPaymentPassRequestCompletion.h"
#include "platform/passkit/PKAddPaymentPassRequestConfiguration.h"
#include "platform/passkit/PKAddPaymentPassViewController.h"
#include "platform/passkit/PKPassLibrary.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "platform/push/PushMessaging.h"
#include "platform/storekit/SKStoreReviewController.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"

void FreshDevice::reset() {
    AVCaptureDevice::reset();
    AVCapturePhotoOutput::resetSensor();
    UIImagePickerController::resetAvailability();
    CNContactStore::reset();
    CLLocationManager::reset();
    CLGeocoder::reset();
    PHPhotoLibrary::reset();
    UNUserNotificationCenter::currentNotificationCenter().reset();
    PushMessaging::shared().reset();
    PKPassLibrary::reset();
    PKAddPaymentPassViewController::reset();
    // Adding a pass involves three classes, which have separate resets.
    PKAddPaymentPassRequestConfiguration::reset();
    PKAddPaymentPassRequestCompletion::reset();
    SKStoreReviewController::reset();
}
