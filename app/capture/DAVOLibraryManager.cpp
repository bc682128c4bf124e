/*
 * Runs one photo pick at a time: the entry points turn an element, a button or nothing into an
 * anchor rectangle, store the script function in callback_ and present a picker whose delegate is
 * this object. The picker's later delegate calls read callback_ to report the outcome, so the
 * function has to be stored before the picker appears, and a new pick replaces the function of the
 * one before. Authorization requests run apart from this and carry their own function, leaving
 * callback_ alone.
 */
#include "app/capture/DAVOLibraryManager.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/UIImageTools.h"
#include "app/pagecore/ModalPresenter.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIUtils.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/CATransition.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UIPopoverPresentationController.h"
#include "platform/uikit/UIView.h"

namespace {
// In seconds, as Core Animation durations are.
constexpr double kPickerFadeDuration = 0.3;

std::shared_ptr<UIView> activePageView() {
    auto active = ViewManager::getActiveViewController();
    return active ? active->view() : nullptr;
}

// A zero-size rectangle whose y is the page's width: on a page 768 wide it is the point (0, 768).
// Without an active page it is (0, 0).
CGRect fallbackAnchor() {
    auto view = activePageView();
    return CGRect{{0, view ? view->frame().size.width : 0}, {0, 0}};
}
}  // namespace

// The object has to be owned by a shared_ptr, because shared_from_this() is used to make it the
// picker's delegate.
DAVOLibraryManager& DAVOLibraryManager::instance() {
    static const std::shared_ptr<DAVOLibraryManager> shared = std::make_shared<DAVOLibraryManager>();
    return *shared;
}

PHAuthorizationStatus DAVOLibraryManager::authorizationStatus() {
    return PHPhotoLibrary::authorizationStatus();
}

void DAVOLibraryManager::pickPhotoWithCallbackFromElement(const ScriptValue& callback,
                                                          const std::shared_ptr<DAVOElement>& element) {
    std::shared_ptr<UIView> view = element ? element->view() : nullptr;
    CGRect anchor = view ? view->convertRectToView(view->frame(), activePageView()) : fallbackAnchor();
    pickPhotoWithCallbackFromRect(callback, anchor);
}

void DAVOLibraryManager::pickPhotoWithCallbackFromButton(const ScriptValue& callback,
                                                         const std::shared_ptr<UIView>& button) {
    pickPhotoWithCallbackFromRect(callback, button ? button->frame() : fallbackAnchor());
}

// Without an active page nothing is presented and the function is stored but not called.
void DAVOLibraryManager::pickPhotoWithCallbackFromRect(const ScriptValue& callback, const CGRect& rect) {
    callback_ = callback;
    auto picker = imagePickerControllerFromRect(rect, activePageView());
    auto active = ViewManager::getActiveViewController();
    if (!active) return;
    // A page with its own modal presentation is asked to use it; other pages go through the plain
    // view-controller call.
    if (auto* presenter = dynamic_cast<ModalPresenter*>(active.get()))
        presenter->presentModalViewController(picker);
    else
        active->presentViewController(picker, true, nullptr);
}

std::shared_ptr<UIImagePickerController> DAVOLibraryManager::imagePickerControllerFromRect(
    const CGRect& rect, const std::shared_ptr<UIView>& view) {
    auto picker = std::make_shared<UIImagePickerController>();
    UIUtils::setNavigationBarAppareance(picker->navigationBar(), NSForegroundColorAttributeName,
                                        ViewManager::titleTextColor());
    picker->setDelegate(shared_from_this());
    picker->setSourceType(UIImagePickerControllerSourceType::PhotoLibrary);
    // The popover style is set before the popover controller is asked for, since that controller
    // belongs to this style and is what takes the anchor.
    picker->setModalPresentationStyle(UIModalPresentationStyle::Popover);
    auto popover = picker->popoverPresentationController();
    popover->setSourceView(view);
    popover->setSourceRect(rect);
    popover->setPermittedArrowDirections(UIPopoverArrowDirectionLeft);
    return picker;
}

// When access is already granted the function runs at once, before this method returns; otherwise
// it runs later from the main queue.
void DAVOLibraryManager::requestAuthorizationWithCallback(const ScriptValue& callback) {
    if (PHPhotoLibrary::authorizationStatus() == PHAuthorizationStatus::Authorized) {
        VAVIVE::callFunction(callback, {Value(true)});
        return;
    }
    // The script value must only be copied and released on the main thread: the system's
    // thread passes the one holder on without touching the value.
    auto holder = std::make_shared<ScriptValue>(callback);
    PHPhotoLibrary::requestAuthorization([holder = std::move(holder)](PHAuthorizationStatus) mutable {
        // The outer lambda is mutable so that the holder can really be moved on. In a const lambda
        // the move would be a copy, and the system's thread could then be the one to release the
        // script value.
        DispatchQueue::main().async([holder = std::move(holder)] {
            // The status is read again on the main queue; the one handed to the handler is
            // ignored.
            bool authorized = PHPhotoLibrary::authorizationStatus() == PHAuthorizationStatus::Authorized;
            VAVIVE::callFunction(*holder, {Value(authorized)});
        });
    });
}

// Sent to the page that is active now, which is also where the pick methods present the picker;
// without one it does nothing.
void DAVOLibraryManager::dismissLibraryPopover() {
    if (auto active = ViewManager::getActiveViewController())
        active->dismissViewControllerAnimated(true, nullptr);
}

void DAVOLibraryManager::imagePickerControllerDidFinishPickingMediaWithInfo(
    UIImagePickerController&, const UIImagePickerMediaInfo& info) {
    DAVOLogManager::logInfo("Photo picked from library");
    // The path stays unset when the info has no original image, when that entry is null or when
    // saving gives no path; the script then gets a null value.
    auto original = info.find(UIImagePickerControllerOriginalImage);
    std::optional<std::string> path;
    if (original != info.end() && original->second)
        path = UIImageTools::saveToPhotosDirectory(original->second);
    VAVIVE::callFunction(callback_, {path ? Value(*path) : Value()});
}

void DAVOLibraryManager::imagePickerControllerDidCancel(UIImagePickerController&) {
    DAVOLogManager::logInfo("User cancelled photo");
    // A cancel passes two arguments where a pick passes one. The function runs before the picker
    // is dismissed.
    VAVIVE::callFunction(callback_, {Value(""), Value("")});
    dismissLibraryPopover();
}

void DAVOLibraryManager::navigationControllerWillShowViewController(
    UINavigationController&, const std::shared_ptr<UIViewController>& controller, bool animated) {
    // An animated change already has its own transition, so the fade is added only to unanimated
    // ones.
    if (!DAVOUtils::isIpad() || !DAVOUtils::isLandscape() || animated || !controller) return;
    auto fade = std::make_shared<CATransition>();
    fade->setType(kCATransitionFade);
    fade->setDuration(kPickerFadeDuration);
    controller->view()->layer()->addAnimation(fade, kCATransition);
}
