#pragma once

#include <string>

#include "platform/foundation/Value.h"

// The build's configuration values. They are never part of the source: each comes from the
// process environment variable of the same name, else from the "BuildEnvironment" dictionary
// of the bundle's information file (written when the app is packaged), else it is empty
// ("false" for the two flags).
class BuildEnvironment {
public:
    // The eleven values the scripts read, as texts, in a fixed key order.
    static Value values();
    // The service's receipts-forwarding e-mail address ("RECEIPTS_FORWARDING_ADDRESS"), the
    // production address unless configured.
    static std::string receiptsForwardingAddress();

    static std::string valueForKey(const std::string& key);
};
