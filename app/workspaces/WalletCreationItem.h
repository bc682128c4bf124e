#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Value.h"

// The payload of "handleAppleWalletCreationResponse": the issuer's answer as Base64 texts. Each
// key decodes with characters outside the alphabet skipped; none when it is not Base64, and an
// absent key (read as "") gives empty data.
struct WalletCreationItem {
    struct Keys {
        static constexpr const char* encryptedPassData = "encryptedPassData";
        static constexpr const char* activationData = "activationData";
        static constexpr const char* ephemeralPublicKey = "ephemeralPublicKey";
    };

    Value::Dictionary data;

    std::optional<std::string> encryptedPassData() const { return decoded(Keys::encryptedPassData); }
    std::optional<std::string> activationData() const { return decoded(Keys::activationData); }
    std::optional<std::string> ephemeralPublicKey() const { return decoded(Keys::ephemeralPublicKey); }

private:
    std::optional<std::string> decoded(const char* key) const;
};
