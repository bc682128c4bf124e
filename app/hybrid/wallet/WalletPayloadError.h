#pragma once

#include <string>

namespace react_native_wallet {

// Why an issuer payload could not become a WalletEncryptedPayload.
struct WalletPayloadError {
    enum class Case { invalidData };
    Case kind = Case::invalidData;
    std::string message;  // which of the two checks failed
};

}  // namespace react_native_wallet
