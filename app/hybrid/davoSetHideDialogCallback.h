#pragma once

#include "app/hybrid/HybridCallbackCommand.h"

// davoCall("davoSetHideDialogCallback", fn): the function called just before the sign-out clean-up shows the
// new app.
class davoSetHideDialogCallback : public HybridCallbackCommand {
public:
    davoSetHideDialogCallback()
        : HybridCallbackCommand(&ReactNativeManager::setHideDialogCallback, "davoSetHideDialogCallback") {}
};
