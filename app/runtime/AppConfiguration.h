#pragma once

#include <string>

#include "platform/foundation/Value.h"

// The app's own configuration: which build values it reads and what it falls back to, read on
// every call. The scripts' values and the receipts address are build values (BuildEnvironment:
// the process environment, else the bundle's "BuildEnvironment" dictionary); the service's base
// address has a variable and an information entry of its own.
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
