#pragma once

#include <string>

#include "platform/network/HTTPClient.h"

// How the platform's image views (UIImageViewNetworking, HTMLLazyImageView) load their pictures:
// each load a transfer of an HTTP client that fails after a minute without progress and says who
// asks with the user agent the app sets at launch, none until it does. Process-wide and
// thread-safe.
class ImageLoadingConfiguration {
public:
    static void setUserAgent(const std::string& userAgent);
    static std::string userAgent();
    // The configuration of the client of the loads named `identifier` (diagnostics), with the
    // user agent set now.
    static HTTPClient::Configuration clientConfiguration(const std::string& identifier);
    // Forgets the user agent (tests).
    static void reset();
};
