/*
 * A process-wide flag, read at each creation, decides between nullptr and a new configuration;
 * changing it leaves configurations already made untouched. The scheme's text plays no part in
 * that choice.
 */
#include "platform/passkit/PKAddPaymentPassRequestConfiguration.h"

#include <atomic>

namespace {
std::atomic<bool> creationFails{false};
}  // namespace

std::shared_ptr<PKAddPaymentPassRequestConfiguration>
PKAddPaymentPassRequestConfiguration::initWithEncryptionScheme(const std::string& encryptionScheme) {
    if (creationFails) return nullptr;
    return std::make_shared<PKAddPaymentPassRequestConfiguration>(encryptionScheme);
}

void PKAddPaymentPassRequestConfiguration::setCreationFails(bool fails) {
    creationFails = fails;
}

void PKAddPaymentPassRequestConfiguration::reset() {
    creationFails = false;
}
