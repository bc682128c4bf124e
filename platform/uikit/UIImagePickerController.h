#pragma once

#include "platform/uikit/UINavigationController.h"

// The system's photo picker and camera page. Headless: shown and dismissed like any
// navigation controller; no photos are offered.
class UIImagePickerController : public UINavigationController {
public:
    using UINavigationController::UINavigationController;
};
