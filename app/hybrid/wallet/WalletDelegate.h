#pragma once

#include <string>

#include "platform/foundation/Value.h"

namespace react_native_wallet {

// Who hears the wallet manager's events.
class WalletDelegate {
public:
    virtual ~WalletDelegate() = default;
    virtual void sendEventWithName(const std::string& name, const Value& result) = 0;
};

}  // namespace react_native_wallet
