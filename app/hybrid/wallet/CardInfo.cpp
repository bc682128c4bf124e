/*
 * Turns a dictionary of card strings into a checked CardInfo, or into an error value that doesn't
 * tell which field failed. The network is checked first, then the three texts.
 */
#include "app/hybrid/wallet/CardInfo.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "app/hybrid/wallet/IOSCardData.h"
#include "platform/passkit/PKPaymentNetwork.h"

namespace react_native_wallet {

namespace {
// A missing key, a value of another type and an empty text all give null. The result points at the
// stored text, so it must not outlive the dictionary.
const std::string* nonEmptyString(const Value::Dictionary& data, const char* key) {
    const Value* value = data.find(key);
    return value && value->isString() && !value->asString().empty() ? &value->asString() : nullptr;
}
}  // namespace

std::variant<CardInfo, CardInfoError> CardInfo::fromCardData(const Value::Dictionary& cardData) {
    // The keys must be lower case, because the lookup uses the lowered name.
    static const std::map<std::string, const char*> networks = {{"visa", PKPaymentNetworkVisa},
                                                                {"mastercard", PKPaymentNetworkMasterCard},
                                                                {"amex", PKPaymentNetworkAmex},
                                                                {"discover", PKPaymentNetworkDiscover}};
    const std::string* network = nonEmptyString(cardData, IOSCardData::network);
    if (!network) return CardInfoError{};
    std::string lower = *network;
    // Goes through unsigned char because std::tolower is undefined for negative char values.
    // "VISA" becomes "visa" and finds its entry.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    auto known = networks.find(lower);
    if (known == networks.end()) return CardInfoError{};
    const std::string* holder = nonEmptyString(cardData, IOSCardData::cardHolderName);
    const std::string* digits = nonEmptyString(cardData, IOSCardData::lastDigits);
    const std::string* description = nonEmptyString(cardData, IOSCardData::cardDescription);
    if (!holder || !digits || !description) return CardInfoError{};
    return CardInfo{known->second, *holder, *digits, *description};
}

}  // namespace react_native_wallet
