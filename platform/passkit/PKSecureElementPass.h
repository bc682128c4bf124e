/*
 * Describes the payment card behind a wallet pass and how far its activation has come.
 */
#pragma once

#include <string>

#include "platform/foundation/NSObject.h"

enum class PKSecureElementPassActivationState : long {
    Activated = 0,
    RequiresActivation = 1,
    Activating = 2,
    Suspended = 3,
    Deactivated = 4,
};

// The payment card side of a wallet pass.
class PKSecureElementPass : public NSObject {
public:
    std::string primaryAccountNumberSuffix;
    std::string primaryAccountIdentifier;
    // A card whose maker sets no state counts as activated.
    PKSecureElementPassActivationState passActivationState = PKSecureElementPassActivationState::Activated;
};
