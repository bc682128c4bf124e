#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/hybrid/wallet/WalletPayloadError.h"
#include "platform/foundation/Value.h"

namespace react_native_wallet {

// The issuer's answer decoded to bytes.
struct WalletEncryptedPayload {
    std::optional<std::string> activationData;
    std::optional<std::string> ephemeralPublicKey;
    std::optional<std::string> encryptedPassData;

    // From the payload dictionary: each key a non-empty string, each decoding from Base64 with
    // characters outside the alphabet skipped.
    static std::variant<WalletEncryptedPayload, WalletPayloadError> fromPayload(
        const Value::Dictionary& payload);
};

}  // namespace react_native_wallet
