#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

inline constexpr const char* PKEncryptionSchemeECC_V2 = "ECC_v2";

// What the add-payment-pass sheet shows of the card being added and how the issuer's pass data
// is encrypted. Making one can fail (a device setting that drivers and tests turn on).
class PKAddPaymentPassRequestConfiguration : public NSObject {
public:
    // nullptr when the device refuses the configuration.
    static std::shared_ptr<PKAddPaymentPassRequestConfiguration> initWithEncryptionScheme(
        const std::string& encryptionScheme);

    const std::string& encryptionScheme() const { return encryptionScheme_; }
    std::string cardholderName;
    std::string primaryAccountSuffix;
    std::string localizedDescription;
    std::optional<std::string> paymentNetwork;

    // The device's setting (drivers and tests); reset makes configurations again.
    static void setCreationFails(bool fails);
    static void reset();

    explicit PKAddPaymentPassRequestConfiguration(std::string encryptionScheme)
        : encryptionScheme_(std::move(encryptionScheme)) {}

private:
    std::string encryptionScheme_;
};
