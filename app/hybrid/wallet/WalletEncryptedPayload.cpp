/*
 * Turns the issuer's payload dictionary into raw bytes or a WalletPayloadError: a first pass
 * checks that the three fields are present, a second decodes them, so a successful result has all
 * three filled.
 */
#include "app/hybrid/wallet/WalletEncryptedPayload.h"

#include "app/hybrid/wallet/IOSEncryptPayload.h"
#include "platform/foundation/NSDataBase64.h"

namespace react_native_wallet {

std::variant<WalletEncryptedPayload, WalletPayloadError> WalletEncryptedPayload::fromPayload(
    const Value::Dictionary& payload) {
    // This order fixes the slots: decoded[0] to decoded[2] fill activationData, ephemeralPublicKey
    // and encryptedPassData in member order, so the array and the struct must change together.
    const char* order[] = {IOSEncryptPayload::activationData, IOSEncryptPayload::ephemeralPublicKey,
                           IOSEncryptPayload::encryptedPassData};
    std::optional<std::string> decoded[3];
    for (int i = 0; i < 3; ++i) {
        const Value* text = payload.find(order[i]);
        if (!text || !text->isString() || text->asString().empty())
            return WalletPayloadError{WalletPayloadError::Case::invalidData,
                                      "Required data fields are missing or invalid."};
    }
    for (int i = 0; i < 3; ++i) {
        decoded[i] =
            NSDataBase64::dataFromBase64IgnoringUnknownCharacters(payload.find(order[i])->asString());
        if (!decoded[i])
            return WalletPayloadError{WalletPayloadError::Case::invalidData,
                                      "Data encoding failed or data is corrupted."};
    }
    return WalletEncryptedPayload{decoded[0], decoded[1], decoded[2]};
}

}  // namespace react_native_wallet
