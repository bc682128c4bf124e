#pragma once

// The payment networks of a card the wallet can take.
inline constexpr const char* PKPaymentNetworkVisa = "Visa";
inline constexpr const char* PKPaymentNetworkMasterCard = "MasterCard";
inline constexpr const char* PKPaymentNetworkAmex = "AmEx";
inline constexpr const char* PKPaymentNetworkDiscover = "Discover";
