/*
 * Builds the address once from the configured host and returns copies.
 */
#include "app/lists/DefaultAvatarsBaseURL.h"

#include "app/runtime/AppConfiguration.h"

std::string defaultAvatarsBaseURL() {
    static const std::string url = "https://" + AppConfiguration::avatarsHost() + "/images/avatars/";
    return url;
}
