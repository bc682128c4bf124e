#pragma once

#include <string>

namespace react_native_wallet {

// Why card data could not become a CardInfo.
struct CardInfoError {
    enum class Case { invalidData };
    Case kind = Case::invalidData;
    std::string message() const { return "Required data fields are missing or invalid."; }
};

}  // namespace react_native_wallet
