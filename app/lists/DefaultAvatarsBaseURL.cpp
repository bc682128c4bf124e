#include "app/lists/DefaultAvatarsBaseURL.h"

#include "platform/foundation/NSBundle.h"

namespace {
constexpr const char* kAvatarsHostKey = "AVATARS_HOST";
constexpr const char* kAvatarsHost = "avatars.newtallyvane.com";
}  // namespace

std::string defaultAvatarsBaseURL() {
    static const std::string url =
        "https://" + NSBundle::mainBundle().stringForInfoDictionaryKey(kAvatarsHostKey, kAvatarsHost) +
        "/images/avatars/";
    return url;
}
