/*
 * Holds one user agent for the process behind a mutex and puts it, with a fixed time-out, into
 * each client configuration it builds.
 */
#include "platform/network/ImageLoadingConfiguration.h"

#include <mutex>

namespace {
constexpr double kImageLoadTimeout = 60;

struct Settings {
    std::mutex mutex;
    std::string userAgent;
};

Settings& settings() {
    static auto* shared = new Settings();  // read by image loads until the process ends
    return *shared;
}
}  // namespace

void ImageLoadingConfiguration::setUserAgent(const std::string& userAgent) {
    std::lock_guard lock(settings().mutex);
    settings().userAgent = userAgent;
}

std::string ImageLoadingConfiguration::userAgent() {
    std::lock_guard lock(settings().mutex);
    return settings().userAgent;
}

HTTPClient::Configuration ImageLoadingConfiguration::clientConfiguration(const std::string& identifier) {
    // userAgent() returns a copy made under the lock, so a later setUserAgent() leaves this
    // configuration unchanged.
    return HTTPClient::Configuration{identifier, kImageLoadTimeout, userAgent()};
}

void ImageLoadingConfiguration::reset() {
    setUserAgent("");
}
