#pragma once

#include <string>

#include "platform/foundation/NSObject.h"

// The issuer's answer to a sheet's request, as bytes: the encrypted pass, the activation data and
// the ephemeral public key.
class PKAddPaymentPassRequest : public NSObject {
public:
    std::string encryptedPassData;
    std::string activationData;
    std::string ephemeralPublicKey;
};
