#include "app/lists/DefaultAvatarsBaseURL.h"

#include "platform/foundation/BuildEnvironment.h"

std::string defaultAvatarsBaseURL() {
    static const std::string url =
        "https://" + BuildEnvironment::valueForKey("AVATARS_HOST") + "/images/avatars/";
    return url;
}
