/*
 * Stands in for the photo picker: it answers what the device offers, builds a page with a Cancel
 * button, and passes picks and cancels to the delegate. Device facts live in one process-wide
 * record behind a mutex, so they can be read and set from different threads, whereas pickImage and
 * cancel assert the main thread. Both of these only report to the delegate; taking the picker off
 * the screen is left to it.
 */
#include "platform/uikit/UIImagePickerController.h"

#include <mutex>
#include <set>

#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIImagePickerControllerDelegate.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"

namespace {
// Sources and cameras are recorded when missing, flashes when present. Empty sets thus mean that
// every source and camera is there, and only the rear flash needs an entry from the start.
struct Availability {
    std::mutex mutex;
    std::set<UIImagePickerControllerSourceType> missingSources;
    std::set<UIImagePickerControllerCameraDevice> missingCameras;
    std::set<UIImagePickerControllerCameraDevice> flashes{UIImagePickerControllerCameraDevice::Rear};
};

Availability& availability() {
    // Built on first use, which C++ makes thread-safe, so callers during static initialisation
    // find it ready.
    static Availability a;
    return a;
}

// The set must be one of those in availability(), as that is the data the mutex guards. The mutex
// isn't recursive, so neither helper may be called with it held.
template <class T>
void setMember(std::set<T>& set, T item, bool member) {
    std::lock_guard lock(availability().mutex);
    if (member)
        set.insert(item);
    else
        set.erase(item);
}

template <class T>
bool isMember(const std::set<T>& set, T item) {
    std::lock_guard lock(availability().mutex);
    return set.count(item) > 0;
}
}  // namespace

bool UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType) {
    return !isMember(availability().missingSources, sourceType);
}

bool UIImagePickerController::isCameraDeviceAvailable(UIImagePickerControllerCameraDevice cameraDevice) {
    return !isMember(availability().missingCameras, cameraDevice);
}

bool UIImagePickerController::isFlashAvailableForCameraDevice(
    UIImagePickerControllerCameraDevice cameraDevice) {
    // A flash entry counts only while its camera is there: a front flash switched on still reads
    // as unavailable once the front camera is marked missing. The two checks lock one after the
    // other, not as a single step.
    return isCameraDeviceAvailable(cameraDevice) && isMember(availability().flashes, cameraDevice);
}

void UIImagePickerController::setSourceTypeAvailable(UIImagePickerControllerSourceType sourceType,
                                                     bool available) {
    // Negated because the set lists what is missing: making a source available takes it out.
    setMember(availability().missingSources, sourceType, !available);
}

void UIImagePickerController::setCameraDeviceAvailable(UIImagePickerControllerCameraDevice cameraDevice,
                                                       bool available) {
    setMember(availability().missingCameras, cameraDevice, !available);
}

void UIImagePickerController::setFlashAvailableForCameraDevice(
    UIImagePickerControllerCameraDevice cameraDevice, bool available) {
    setMember(availability().flashes, cameraDevice, available);
}

void UIImagePickerController::resetAvailability() {
    std::lock_guard lock(availability().mutex);
    availability().missingSources.clear();
    availability().missingCameras.clear();
    // Must match the initial value in Availability, or a reset would give something other than the
    // starting state.
    availability().flashes = {UIImagePickerControllerCameraDevice::Rear};
}

void UIImagePickerController::setDelegate(const std::shared_ptr<UIImagePickerControllerDelegate>& delegate) {
    // Kept a second time under its own type, because picks and cancels are not part of the
    // navigation delegate's interface.
    pickerDelegate_ = delegate;
    UINavigationController::setDelegate(delegate);
}

bool UIImagePickerController::pickImage(const std::shared_ptr<UIImage>& image) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!presentingViewController()) return false;
    UIImagePickerMediaInfo info;
    // A null image leaves the info empty and the delegate is still told, so it must look the key
    // up rather than count on it.
    if (image) info[UIImagePickerControllerOriginalImage] = image;
    if (auto delegate = pickerDelegate_.lock())
        delegate->imagePickerControllerDidFinishPickingMediaWithInfo(*this, info);
    // True means that the picker was presented, even if no delegate was there to hear of the pick.
    return true;
}

bool UIImagePickerController::cancel() {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!presentingViewController()) return false;
    if (auto delegate = pickerDelegate_.lock()) delegate->imagePickerControllerDidCancel(*this);
    return true;
}

// Its page and its bar are named, so that a touch they keep from the page under the picker says
// what covers it.
void UIImagePickerController::loadView() {
    // A picker that already has controllers keeps them and gets neither this page nor its Cancel
    // button.
    if (viewControllers().empty()) {
        auto page = std::make_shared<UIViewController>();
        page->setTitle("Photos");
        page->view()->setAccessibilityIdentifier("photoPicker.page");
        auto cancelItem = std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::Cancel);
        // The handler is stored within the picker's own page, so a strong pointer here would let
        // the picker keep itself alive.
        std::weak_ptr<UIImagePickerController> weak = sharedFromThis<UIImagePickerController>();
        cancelItem->setTarget(weak, [weak](const std::shared_ptr<UIBarButtonItem>&) {
            if (auto picker = weak.lock()) picker->cancel();
        });
        page->navigationItem()->setRightBarButtonItem(cancelItem);
        initWithRootViewController(page);
    }
    UINavigationController::loadView();
    navigationBar()->setAccessibilityIdentifier("photoPicker.bar");
}
