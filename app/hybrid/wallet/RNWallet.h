#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/hybrid/wallet/OperationResult.h"
#include "app/hybrid/wallet/WalletDelegate.h"
#include "app/hybrid/wallet/WalletManager.h"
#include "platform/jshost/RCTEventEmitter.h"

namespace react_native_wallet {

// The new app's wallet module: puts a company card into the wallet through the add-payment-pass
// sheet, answers whether the device can and what state cards in the wallet are in, and emits
// "onCardActivated". Script calls arrive on the module's own queue; sheet steps hop to the main
// queue.
class RNWallet : public RCTEventEmitter, public WalletDelegate {
public:
    RNWallet();

    static std::vector<RCTMethod> methodsToExport();
    std::vector<std::string> supportedEvents() const override;
    void sendEventWithName(const std::string& name, const Value& result) override;

    Value checkWalletAvailability(const RCTMethodCall& call);
    Value IOSPresentAddPaymentPassView(const RCTMethodCall& call);
    Value IOSHandleAddPaymentPassResponse(const RCTMethodCall& call);
    Value getCardStatusBySuffix(const RCTMethodCall& call);
    Value getCardStatusByIdentifier(const RCTMethodCall& call);
    // The other platform's methods: rejected here, so that no promise waits forever.
    Value addCardToGoogleWallet(const RCTMethodCall& call);
    Value getSecureWalletInfo(const RCTMethodCall& call);
    Value ensureGoogleWalletInitialized(const RCTMethodCall& call);

    const std::shared_ptr<WalletManager>& walletManager() const { return walletManager_; }

    // The text of a script value, or "" for none.
    static std::string safeString(const Value* value);
    // Settles a promise from a manager outcome: fulfilled up to retry, rejected above it.
    static void handleWalletResponse(OperationResult result, const std::optional<Value>& data,
                                     const RCTPromiseResolveBlock& completedBlock,
                                     const std::string& errorPrefix, const std::string& defaultErrorMessage,
                                     const RCTPromiseRejectBlock& rejecter);
    static void rejectWithErrorType(const std::string& errorType, long code, const std::string& description,
                                    const RCTPromiseRejectBlock& rejecter);

private:
    // Gives the manager a delegate that expires with this module (the module itself is not
    // owned by a shared pointer it could hand out while it is being made).
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::shared_ptr<WalletManager> walletManager_;
};

}  // namespace react_native_wallet
