#pragma once

#include <memory>

#include "app/runtime/ScriptValue.h"
#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/NSObject.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "platform/uikit/UIImagePickerControllerDelegate.h"

class DAVOElement;
class UIImagePickerController;
class UIView;

// The one photo-library service: presents the system picker from the active page, writes the
// picked photo as a JPEG receipt file in the documents folder and hands its path (null when it
// could not be written; "" and "" on cancel) to the script function of the pick in progress;
// answers photo-library authorization for the gallery commands. The picker stays presented
// after a pick until the scripts navigate away. Main thread only; made once, on first use.
class DAVOLibraryManager : public NSObject,
                           public UIImagePickerControllerDelegate,
                           public std::enable_shared_from_this<DAVOLibraryManager> {
public:
    static DAVOLibraryManager& instance();
    static PHAuthorizationStatus authorizationStatus();

    const ScriptValue& callback() const { return callback_; }
    void setCallback(ScriptValue callback) { callback_ = std::move(callback); }

    // Anchored at the element's view (its frame, converted from the element view's own space
    // into the active page's view), at the button's frame, or, with neither, at the active
    // page's left edge one page width down.
    void pickPhotoWithCallbackFromElement(const ScriptValue& callback,
                                          const std::shared_ptr<DAVOElement>& element);
    void pickPhotoWithCallbackFromButton(const ScriptValue& callback, const std::shared_ptr<UIView>& button);
    void pickPhotoWithCallbackFromRect(const ScriptValue& callback, const CGRect& rect);
    // A new picker of the photo library as a popover at the rectangle in the view, arrow left.
    std::shared_ptr<UIImagePickerController> imagePickerControllerFromRect(
        const CGRect& rect, const std::shared_ptr<UIView>& view);
    // Calls the function once, on the main queue when the system had to be asked, with whether
    // the library is authorized.
    void requestAuthorizationWithCallback(const ScriptValue& callback);
    void dismissLibraryPopover();

    void imagePickerControllerDidFinishPickingMediaWithInfo(UIImagePickerController& picker,
                                                            const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(UIImagePickerController& picker) override;
    // On a tablet in landscape, a page the picker shows without animation fades in.
    void navigationControllerWillShowViewController(UINavigationController& navigationController,
                                                    const std::shared_ptr<UIViewController>& controller,
                                                    bool animated) override;

private:
    ScriptValue callback_;
};
