/*
 * Reports the machine's identity from the operating system, through one shared device object.
 */
#include "platform/uikit/UIDevice.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace {
utsname systemIdentity() {
    // Zeroed first, so a failed call leaves empty strings.
    utsname identity{};
    uname(&identity);
    return identity;
}
}  // namespace

UIDevice& UIDevice::currentDevice() {
    static UIDevice device;
    return device;
}

std::string UIDevice::name() const {
    char host[256] = {};
    // The last byte is held back so that a cut-off name still ends in a zero.
    gethostname(host, sizeof host - 1);
    return host;
}

std::string UIDevice::systemName() const {
    return systemIdentity().sysname;
}

std::string UIDevice::systemVersion() const {
    if (systemVersion_) return *systemVersion_;
    return systemIdentity().release;
}
