#pragma once

#include <array>

namespace react_native_wallet {

// The card the scripts want in the wallet: the keys of the argument of
// IOSPresentAddPaymentPassView.
struct IOSCardData {
    static constexpr const char* network = "network";
    static constexpr const char* cardHolderName = "cardHolderName";
    static constexpr const char* lastDigits = "lastDigits";
    static constexpr const char* cardDescription = "cardDescription";
    static constexpr std::array<const char*, 4> keys = {network, cardHolderName, lastDigits, cardDescription};
};

}  // namespace react_native_wallet
