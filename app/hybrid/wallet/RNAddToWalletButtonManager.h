#pragma once

#include <memory>
#include <vector>

#include "platform/jshost/RCTViewManager.h"

namespace react_native_wallet {

// The add-to-wallet button component: one RNAddToWalletButtonView per component instance, with
// the properties buttonStyle (text, default "") and borderRadius (number, default 4). Set up on
// the main queue.
class RNAddToWalletButtonManager : public RCTViewManager {
public:
    static std::vector<RCTViewManagerProperty> propConfig();
    static bool requiresMainQueueSetup() { return true; }
    std::shared_ptr<UIView> view() override;
};

}  // namespace react_native_wallet
