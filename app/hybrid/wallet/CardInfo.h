#pragma once

#include <string>
#include <variant>

#include "app/hybrid/wallet/CardInfoError.h"
#include "platform/foundation/Value.h"

namespace react_native_wallet {

// The card the sheet is made for, checked: a known payment network and three non-empty texts.
struct CardInfo {
    std::string network;  // a payment network identifier of the wallet
    std::string cardHolderName;
    std::string lastDigits;
    std::string cardDescription;

    // From the card-data dictionary: "network" is visa, mastercard, amex or discover in any
    // letter case; the other keys are non-empty strings.
    static std::variant<CardInfo, CardInfoError> fromCardData(const Value::Dictionary& cardData);
};

}  // namespace react_native_wallet
