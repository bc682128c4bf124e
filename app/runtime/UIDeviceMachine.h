#pragma once

#include <string>

#include "platform/uikit/UIDevice.h"

// The device's hardware model identifier (the system value "hw.machine").
class UIDeviceMachine {
public:
    // The empty text when the system does not tell.
    static std::string machine(const UIDevice& device);
};
