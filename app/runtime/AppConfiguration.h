#pragma once

#include <string>

#include "platform/foundation/Value.h"

// The app's own configuration: which build values it reads and what it falls back to. Each value
// is read through the platform's BuildEnvironment (the process environment, else the bundle's
// information file), on every call.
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
};
