#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/uikit/UINavigationControllerDelegate.h"

class UIImage;
class UIImagePickerController;

// Keys of what a pick hands over.
inline constexpr const char* UIImagePickerControllerOriginalImage = "UIImagePickerControllerOriginalImage";
inline constexpr const char* UIImagePickerControllerEditedImage = "UIImagePickerControllerEditedImage";

// The picked media by key.
using UIImagePickerMediaInfo = std::map<std::string, std::shared_ptr<UIImage>>;

// What the picker tells its delegate, which is also its navigation delegate.
class UIImagePickerControllerDelegate : public UINavigationControllerDelegate {
public:
    virtual void imagePickerControllerDidFinishPickingMediaWithInfo(UIImagePickerController& picker,
                                                                    const UIImagePickerMediaInfo& info) {}
    virtual void imagePickerControllerDidCancel(UIImagePickerController& picker) {}
};
