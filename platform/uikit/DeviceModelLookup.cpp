/*
 * Reads the machine's DMI product name from Linux sysfs, without trailing newlines and spaces; an
 * unreadable or blank name gives nothing.
 */
#include "platform/uikit/DeviceModelLookup.h"

#include "platform/foundation/FileSystem.h"

std::optional<std::string> DeviceModelLookup::currentDeviceModel() {
    auto name = FileSystem::readFile("/sys/class/dmi/id/product_name");
    if (!name) return std::nullopt;
    while (!name->empty() && (name->back() == '\n' || name->back() == ' ')) name->pop_back();
    if (name->empty()) return std::nullopt;
    return name;
}
