#pragma once

#include <optional>
#include <string>

// The model name of the machine the app runs on, as its firmware reports it.
class DeviceModelLookup {
public:
    // Nothing when the machine does not tell.
    static std::optional<std::string> currentDeviceModel();
};
