#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Value.h"

// The app's own configuration: which build values it reads and what it falls back to, read on
// every call. The scripts' values, the receipts address, the realtime service's settings and the
// avatars' host are build values (BuildEnvironment: the process environment, else the bundle's
// "BuildEnvironment" dictionary), read here alone; the service's base address has a variable and
// an information entry of its own.
class AppConfiguration {
public:
    // The eleven values the scripts read, as texts, in a fixed key order; the two flags are
    // "false" when unset, the others empty.
    static Value scriptEnvironment();
    // The service's receipts-forwarding e-mail address ("RECEIPTS_FORWARDING_ADDRESS"), the
    // production address unless configured.
    static std::string receiptsForwardingAddress();
    // The web service's base address, without a trailing slash: the environment variable
    // TALLYVANE_BASE_URL, else the information entry "TallyvaneBaseURL" of the main bundle;
    // empty when neither is set.
    static std::string serviceBaseURL();
    // The realtime service's application key: "PUSHER_DEBUG_APP_KEY" in a debug build, else
    // "PUSHER_APP_KEY"; empty when unset.
    static std::string realtimeAppKey();
    // The realtime server's host ("PUSHER_HOST"); empty when unset.
    static std::string realtimeHost();
    // The realtime server's port ("PUSHER_PORT"), nothing when unset or no port number.
    static std::optional<int> realtimePort();
    // A file of CA certificates the realtime connection trusts beside the system's
    // ("PUSHER_CA_FILE"); empty when unset.
    static std::string realtimeCAFile();
    // The host of the avatar service's default pictures ("AVATARS_HOST"); empty when unset.
    static std::string avatarsHost();
    // What the app's HTTP transfers send as their user agent: the product's name.
    static std::string userAgent();
};
