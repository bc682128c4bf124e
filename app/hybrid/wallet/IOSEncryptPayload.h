#pragma once

#include <array>

namespace react_native_wallet {

// The issuer's answer as the scripts hand it back: the keys of the argument of
// IOSHandleAddPaymentPassResponse, each Base64 text.
struct IOSEncryptPayload {
    static constexpr const char* encryptedPassData = "encryptedPassData";
    static constexpr const char* activationData = "activationData";
    static constexpr const char* ephemeralPublicKey = "ephemeralPublicKey";
    static constexpr std::array<const char*, 3> keys = {encryptedPassData, activationData,
                                                        ephemeralPublicKey};
};

}  // namespace react_native_wallet
